/*
 * Recognises a 0 followed by at least one digit from 0 to 7, at a word start; a lone 0 does not
 * match.
 */
#include "hlcoct_p.h"

using namespace Lexora;

namespace
{
bool isOctalDigit(QChar c)
{
    return c >= u'0' && c <= u'7';
}
}

HlCOct::HlCOct(const WordDelimiters &delimiters)
    : m_delimiters(delimiters)
{
    setStartCharacters(u"0");
}

HlCOct::~HlCOct() = default;

RuleMatch HlCOct::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    if (!m_delimiters.isWordStart(text, offset)) {
        return RuleMatch(offset);
    }
    const int size = int(text.size());
    if (size - offset < 2 || text[offset] != u'0' || !isOctalDigit(text[offset + 1])) {
        return RuleMatch(offset);
    }
    int end = offset + 2;
    // The run ends at the first other character: "0178" matches as "017".
    while (end < size && isOctalDigit(text[end])) {
        ++end;
    }
    return RuleMatch(end);
}
