#ifndef LEXORA_HLCCHAR_P_H
#define LEXORA_HLCCHAR_P_H

#include "rule_p.h"

namespace Lexora
{
/// Matches a C character literal such as 'a' or '\n'.
class HlCChar final : public Rule
{
public:
    HlCChar();
    ~HlCChar() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;
};
}

#endif
