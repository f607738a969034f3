/*
 * Tests the first character separately, since a digit can continue an identifier but not start
 * one, then runs to the first character that does not fit.
 */
#include "detectidentifier_p.h"

using namespace Lexora;

DetectIdentifier::DetectIdentifier()
{
    setStartCharacters(u"_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // isLetter() also accepts letters outside ASCII, such as é, which the list above does not
    // contain.
    m_nonAsciiStart = true;
}

DetectIdentifier::~DetectIdentifier() = default;

RuleMatch DetectIdentifier::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    const QChar first = text[offset];
    if (!first.isLetter() && first != u'_') {
        return RuleMatch(offset);
    }
    int end = offset + 1;
    const int size = int(text.size());
    while (end < size) {
        const QChar c = text[end];
        if (!(c.isLetterOrNumber() || c == u'_')) {
            break;
        }
        ++end;
    }
    return RuleMatch(end);
}
