#ifndef LEXORA_INT_P_H
#define LEXORA_INT_P_H

#include "rule_p.h"

namespace Lexora
{
/// Matches a decimal integer that starts a word.
class Int final : public Rule
{
public:
    explicit Int(const WordDelimiters &delimiters);
    ~Int() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

private:
    WordDelimiters m_delimiters;
};
}

#endif
