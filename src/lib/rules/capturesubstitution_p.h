#ifndef LEXORA_CAPTURESUBSTITUTION_P_H
#define LEXORA_CAPTURESUBSTITUTION_P_H

#include "rule_p.h"

#include <QString>
#include <QStringList>

namespace Lexora
{
/**
 * A text with %1, %2, ... placeholders and the result of the last substitution: a context is
 * usually tried at many positions with the same captures, and substituting costs allocations.
 */
class CaptureSubstitution
{
public:
    CaptureSubstitution(const QString &text, bool escape)
        : m_text(text)
        , m_escape(escape)
    {
    }

    const QString &text() const
    {
        return m_text;
    }
    /// The text with @p captures substituted (escaped for patterns when so made).
    const QString &apply(const QStringList &captures) const
    {
        if (!m_substituted || captures != m_captures) {
            m_result = substituteCaptures(m_text, captures, m_escape);
            m_captures = captures;
            m_substituted = true;
        } else if (captures.constData() != m_captures.constData()) {
            // Equal captures of another list: share it, so that the next call with it compares no text.
            m_captures = captures;
        }
        return m_result;
    }

private:
    QString m_text;
    bool m_escape;
    // Scratch of the line loop, which runs on one thread at a time per definition.
    mutable QStringList m_captures;
    mutable QString m_result;
    mutable bool m_substituted = false;
};
}

#endif
