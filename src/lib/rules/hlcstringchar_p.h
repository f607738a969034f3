#ifndef LEXORA_HLCSTRINGCHAR_P_H
#define LEXORA_HLCSTRINGCHAR_P_H

#include "rule_p.h"

namespace Lexora
{
/// Matches a C escape sequence such as \n, \x41 or \101.
class HlCStringChar final : public Rule
{
public:
    HlCStringChar();
    ~HlCStringChar() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

    /// The position after a C escape at @p position, or @p position when there is none.
    static int matchEscape(QStringView text, int position);
};
}

#endif
