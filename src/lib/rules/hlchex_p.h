#ifndef LEXORA_HLCHEX_P_H
#define LEXORA_HLCHEX_P_H

#include "rule_p.h"

namespace Lexora
{
/// Matches a hexadecimal literal with a 0x prefix that starts a word.
class HlCHex final : public Rule
{
public:
    explicit HlCHex(const WordDelimiters &delimiters);
    ~HlCHex() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

private:
    WordDelimiters m_delimiters;
};
}

#endif
