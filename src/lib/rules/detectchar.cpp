/*
 * Matches one character that is either fixed or looked up in the captures through a one-digit
 * index.
 */
#include "detectchar_p.h"

using namespace Lexora;

DetectChar::DetectChar(QChar c, bool dynamic)
    : m_char(c)
{
    if (dynamic) {
        m_dynamic = true;
        // The digit counts captures from 1, the list from 0: '1' gives index 0, while '0' and
        // non-digits give a negative index, which tryMatch rejects.
        m_captureIndex = c.digitValue() - 1;
    } else {
        setStartCharacters(QStringView(&m_char, 1));
    }
}

DetectChar::~DetectChar() = default;

RuleMatch DetectChar::tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &) const
{
    if (m_dynamic) {
        if (m_captureIndex < 0 || m_captureIndex >= captures.size()) {
            return RuleMatch(offset);
        }
        const QString &capture = captures.at(m_captureIndex);
        return RuleMatch(!capture.isEmpty() && capture.at(0) == text[offset] ? offset + 1 : offset);
    }
    return RuleMatch(text[offset] == m_char ? offset + 1 : offset);
}
