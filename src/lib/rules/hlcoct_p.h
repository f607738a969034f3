#ifndef LEXORA_HLCOCT_P_H
#define LEXORA_HLCOCT_P_H

#include "rule_p.h"

namespace Lexora
{
/// Matches an octal literal with a leading 0 that starts a word.
class HlCOct final : public Rule
{
public:
    explicit HlCOct(const WordDelimiters &delimiters);
    ~HlCOct() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

private:
    WordDelimiters m_delimiters;
};
}

#endif
