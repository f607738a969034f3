/*
 * Fills the captures into a string, unescaped because it is compared literally, and leaves the
 * comparison to StringDetect::matchString.
 */
#include "dynamicstringdetect_p.h"
#include "stringdetect_p.h"

using namespace Lexora;

DynamicStringDetect::DynamicStringDetect(const QString &string, Qt::CaseSensitivity caseSensitivity)
    : m_string(string, false)
    , m_caseSensitivity(caseSensitivity)
{

    m_dynamic = true;
}

DynamicStringDetect::~DynamicStringDetect() = default;

RuleMatch DynamicStringDetect::tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &) const
{
    // Without captures the text is used as it stands, so a %1 in it is compared as those two
    // characters.
    if (captures.isEmpty()) {
        return StringDetect::matchString(text, offset, m_string.text(), m_caseSensitivity);
    }
    return StringDetect::matchString(text, offset, m_string.apply(captures), m_caseSensitivity);
}
