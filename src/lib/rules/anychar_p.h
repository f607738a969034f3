/*
 * Declares a rule that keeps its character set as a WordDelimiters, so that a try is a single
 * isDelimiter() lookup.
 */
#ifndef LEXORA_ANYCHAR_P_H
#define LEXORA_ANYCHAR_P_H

#include "rule_p.h"

namespace Lexora
{
/// Matches one character out of a set.
class AnyChar final : public Rule
{
public:
    explicit AnyChar(QStringView chars);
    ~AnyChar() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

private:
    WordDelimiters m_chars;
};
}

#endif
