/*
 * Matches one character only at the end of the text; elsewhere it returns the offset unchanged,
 * meaning no match.
 */
#include "linecontinue_p.h"

using namespace Lexora;

LineContinue::LineContinue(QChar c)
    : m_char(c)
{
    setStartCharacters(QStringView(&m_char, 1));
}

LineContinue::~LineContinue() = default;

RuleMatch LineContinue::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    return RuleMatch(offset + 1 == text.size() && text[offset] == m_char ? offset + 1 : offset);
}
