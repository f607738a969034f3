/*
 * Scans digits, a point, more digits and then an exponent, beginning at a word start. The end of
 * the part before the exponent is remembered, so that the scan can fall back to it.
 */
#include "float_p.h"

using namespace Lexora;

namespace
{
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
}

Float::Float(const WordDelimiters &delimiters)
    : m_delimiters(delimiters)
{
    setStartCharacters(u"0123456789.");
}

Float::~Float() = default;

RuleMatch Float::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    if (!m_delimiters.isWordStart(text, offset)) {
        return RuleMatch(offset);
    }
    const int size = int(text.size());
    int pos = offset;
    while (pos < size && isDigit(text[pos])) {
        ++pos;
    }
    // The point is required: "12" and "1e5" are both no match here.
    if (pos == size || text[pos] != u'.') {
        return RuleMatch(offset);
    }
    const int digitsBeforePoint = pos - offset;
    ++pos;
    const int fractionStart = pos;
    while (pos < size && isDigit(text[pos])) {
        ++pos;
    }
    // One side of the point needs a digit: "1." and ".5" match, a lone "." does not.
    if (digitsBeforePoint == 0 && pos == fractionStart) {
        return RuleMatch(offset);
    }
    const int mantissaEnd = pos;
    if (pos == size || (text[pos] != u'e' && text[pos] != u'E')) {
        return RuleMatch(mantissaEnd);
    }
    ++pos;
    if (pos < size && (text[pos] == u'+' || text[pos] == u'-')) {
        ++pos;
    }
    // In "1.5e+x" pos is already behind the sign, but no digit follows, so the match ends after
    // "1.5".
    if (pos < size && isDigit(text[pos])) {
        while (pos < size && isDigit(text[pos])) {
            ++pos;
        }
        return RuleMatch(pos);
    }
    // An exponent marker without digits is not part of the number.
    return RuleMatch(mantissaEnd);
}
