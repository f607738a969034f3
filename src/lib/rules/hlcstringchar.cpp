/*
 * Finds the end of one C escape sequence. The work is in matchEscape, which is static so that
 * HlCChar can call it without a rule object, while tryMatch only wraps its result.
 */
#include "hlcstringchar_p.h"

using namespace Lexora;

namespace
{
bool isOctalDigit(QChar c)
{
    return c >= u'0' && c <= u'7';
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
}

HlCStringChar::HlCStringChar()
{
    setStartCharacters(u"\\");
}

HlCStringChar::~HlCStringChar() = default;

int HlCStringChar::matchEscape(QStringView text, int position)
{
    const int size = int(text.size());
    if (size - position < 2 || text[position] != u'\\') {
        return position;
    }
    const QChar c = text[position + 1];
    if (isOctalDigit(c)) {
        int end = position + 2;
        // One octal digit is already taken, so two more make the maximum of three: "\1012" ends
        // after "\101".
        for (int extra = 0; extra < 2 && end < size && isOctalDigit(text[end]); ++extra) {
            ++end;
        }
        return end;
    }
    switch (c.unicode()) {
    case u'"':
    case u'\'':
    case u'?':
    case u'\\':
    case u'a':
    case u'b':
    case u'e':
    case u'f':
    case u'n':
    case u'r':
    case u't':
    case u'v':
        return position + 2;
    case u'x': {
        int end = position + 2;
        // Takes at most two hex digits: "\x414" ends after "\x41".
        for (int digits = 0; digits < 2 && end < size && isHexDigit(text[end]); ++digits) {
            ++end;
        }
        // An \x without a hex digit is no escape, so the position is returned unchanged.
        return end == position + 2 ? position : end;
    }
    default:
        return position;
    }
}

RuleMatch HlCStringChar::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    return RuleMatch(matchEscape(text, offset));
}
