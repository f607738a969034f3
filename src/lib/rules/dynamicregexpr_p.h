#ifndef LEXORA_DYNAMICREGEXPR_P_H
#define LEXORA_DYNAMICREGEXPR_P_H

#include "capturesubstitution_p.h"
#include "rule_p.h"

#include <QRegularExpression>

namespace Lexora
{
class PcreExpression;

/// A regular expression into which the captures of the current context are substituted before matching.
class DynamicRegExpr final : public Rule
{
public:
    DynamicRegExpr(const QString &pattern, QRegularExpression::PatternOptions options);
    ~DynamicRegExpr() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

private:
    CaptureSubstitution m_pattern;
    mutable QRegularExpression::PatternOptions m_options;
    mutable bool m_prepared = false;
    mutable bool m_limitWarned = false;
    // The expression of the last substitution, looked up once for all the positions that the rule
    // is tried at with the same captures: valid while the cache it came from has inserted nothing.
    mutable QString m_lastPattern;
    mutable const PcreExpression *m_lastExpression = nullptr;
    mutable quint64 m_lastGeneration = 0;
};
}

#endif
