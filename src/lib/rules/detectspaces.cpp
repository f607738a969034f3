/*
 * Advances over white space; with none at offset, end stays there, which means no match.
 */
#include "detectspaces_p.h"

using namespace Lexora;

DetectSpaces::DetectSpaces()
{
    setStartCharacters(u"\t\n\v\f\r ");
    // isSpace() also accepts characters outside ASCII, such as U+00A0.
    m_nonAsciiStart = true;
}

DetectSpaces::~DetectSpaces() = default;

RuleMatch DetectSpaces::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    const int size = int(text.size());
    int end = offset;
    while (end < size && text[end].isSpace()) {
        ++end;
    }
    return RuleMatch(end);
}
