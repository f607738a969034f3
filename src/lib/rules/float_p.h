#ifndef LEXORA_FLOAT_P_H
#define LEXORA_FLOAT_P_H

#include "rule_p.h"

namespace Lexora
{
/// Matches a decimal number with a point and an optional exponent that starts a word.
class Float final : public Rule
{
public:
    explicit Float(const WordDelimiters &delimiters);
    ~Float() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

private:
    WordDelimiters m_delimiters;
};
}

#endif
