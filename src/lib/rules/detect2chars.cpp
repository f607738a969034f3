/*
 * Compares two neighbouring characters with a fixed pair; returning offset itself means no match.
 */
#include "detect2chars_p.h"

using namespace Lexora;

Detect2Chars::Detect2Chars(QChar first, QChar second)
    : m_first(first)
    , m_second(second)
{
    setStartCharacters(QStringView(&m_first, 1));
}

Detect2Chars::~Detect2Chars() = default;

RuleMatch Detect2Chars::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    // The length is tested first, so that text[offset + 1] is not read past the end.
    if (text.size() - offset < 2 || text[offset] != m_first || text[offset + 1] != m_second) {
        return RuleMatch(offset);
    }
    return RuleMatch(offset + 2);
}
