#ifndef LEXORA_LINECONTINUE_P_H
#define LEXORA_LINECONTINUE_P_H

#include "rule_p.h"

namespace Lexora
{
/// Matches its character (a backslash by default) as the last character of the line.
class LineContinue final : public Rule
{
public:
    explicit LineContinue(QChar c);
    ~LineContinue() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

private:
    QChar m_char;
};
}

#endif
