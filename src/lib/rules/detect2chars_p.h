/*
 * Declares a rule that holds its two characters by value; their order counts, as m_first must
 * stand directly before m_second in the text.
 */
#ifndef LEXORA_DETECT2CHARS_P_H
#define LEXORA_DETECT2CHARS_P_H

#include "rule_p.h"

namespace Lexora
{
/// Matches two given characters in a row.
class Detect2Chars final : public Rule
{
public:
    Detect2Chars(QChar first, QChar second);
    ~Detect2Chars() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

private:
    QChar m_first;
    QChar m_second;
};
}

#endif
