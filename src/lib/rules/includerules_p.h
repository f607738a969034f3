#ifndef LEXORA_INCLUDERULES_P_H
#define LEXORA_INCLUDERULES_P_H

#include "rule_p.h"

namespace Lexora
{
/// Placeholder for the rules of another context; replaced when the definition loads.
class IncludeRules final : public Rule
{
public:
    IncludeRules(const QString &contextName, bool includeAttribute);
    ~IncludeRules() override;
    /// An include that could not be resolved stays in its context and never matches.
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

    const QString &contextName() const
    {
        return m_contextName;
    }
    bool includeAttribute() const
    {
        return m_includeAttribute;
    }

private:
    QString m_contextName;
    bool m_includeAttribute;
};
}

#endif
