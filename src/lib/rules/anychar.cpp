/*
 * Looks up the one character at offset in a set; a hit returns offset + 1, anything else returns
 * offset.
 */
#include "anychar_p.h"

using namespace Lexora;

AnyChar::AnyChar(QStringView chars)
    : m_chars(chars)
{
    setStartCharacters(chars);
}

AnyChar::~AnyChar() = default;

RuleMatch AnyChar::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    return RuleMatch(m_chars.isDelimiter(text[offset]) ? offset + 1 : offset);
}
