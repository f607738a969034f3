#ifndef LEXORA_DYNAMICSTRINGDETECT_P_H
#define LEXORA_DYNAMICSTRINGDETECT_P_H

#include "capturesubstitution_p.h"
#include "rule_p.h"

namespace Lexora
{
/// Matches a string into which the captures of the current context (%1, %2, ...) are substituted.
class DynamicStringDetect final : public Rule
{
public:
    DynamicStringDetect(const QString &string, Qt::CaseSensitivity caseSensitivity);
    ~DynamicStringDetect() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

private:
    CaptureSubstitution m_string;
    Qt::CaseSensitivity m_caseSensitivity;
};
}

#endif
