/*
 * Takes the run of digits at a word start; without a digit at offset, end stays there and nothing
 * matches.
 */
#include "int_p.h"

using namespace Lexora;

Int::Int(const WordDelimiters &delimiters)
    : m_delimiters(delimiters)
{
    setStartCharacters(u"0123456789");
}

Int::~Int() = default;

RuleMatch Int::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    if (!m_delimiters.isWordStart(text, offset)) {
        return RuleMatch(offset);
    }
    const int size = int(text.size());
    int end = offset;
    // The explicit range leaves out digits of other scripts, which QChar::isDigit() accepts.
    while (end < size && text[end] >= u'0' && text[end] <= u'9') {
        ++end;
    }
    return RuleMatch(end);
}
