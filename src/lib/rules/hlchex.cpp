/*
 * Recognises a hexadecimal number at a word start and takes the whole run of digits after the
 * prefix.
 */
#include "hlchex_p.h"

using namespace Lexora;

namespace
{
bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
}

HlCHex::HlCHex(const WordDelimiters &delimiters)
    : m_delimiters(delimiters)
{
    setStartCharacters(u"0");
}

HlCHex::~HlCHex() = default;

RuleMatch HlCHex::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    if (!m_delimiters.isWordStart(text, offset)) {
        return RuleMatch(offset);
    }
    const int size = int(text.size());
    // The length test guards the reads at offset + 1 and offset + 2, so "0x" alone does not match.
    if (size - offset < 3 || text[offset] != u'0' || (text[offset + 1] != u'x' && text[offset + 1] != u'X') || !isHexDigit(text[offset + 2])) {
        return RuleMatch(offset);
    }
    int end = offset + 3;
    // What follows the digits is not tested: "0x1Fz" matches its first four characters.
    while (end < size && isHexDigit(text[end])) {
        ++end;
    }
    return RuleMatch(end);
}
