/*
 * Sets up the fixed-string rule and hands each attempt to matchString, ignoring captures and
 * cache.
 */
#include "stringdetect_p.h"

using namespace Lexora;

StringDetect::StringDetect(const QString &string, Qt::CaseSensitivity caseSensitivity)
    : m_string(string)
    , m_caseSensitivity(caseSensitivity)
{
    // Only the first character matters here; an empty string gives an empty view and thus no start
    // character.
    setStartCharacters(QStringView(m_string).left(1), caseSensitivity);
}

StringDetect::~StringDetect() = default;

RuleMatch StringDetect::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    return matchString(text, offset, m_string, m_caseSensitivity);
}
