/*
 * Checks ranges while they are reported: highlight() resets the per-line counters, the callbacks
 * compare each range or marker with them, and the totals are judged once highlightLine() has
 * returned. A problem is never cleared, so an instance that found one keeps reporting it.
 */
#include "checkinghighlighter.h"
#include "fuzzsupport.h"

#include <Lexora/Format>

using namespace Lexora;

namespace LexoraFuzz
{
QString CheckingHighlighter::highlightLines(const QStringList &lines)
{
    State state;
    for (const QString &line : lines) {
        state = highlight(line, state);
        if (!m_problem.isEmpty()) {
            break;
        }
    }
    return m_problem;
}

State CheckingHighlighter::highlight(QStringView line, const State &state)
{
    m_lineLength = int(line.size());
    m_nextOffset = 0;
    m_calls = 0;
    // The guard flag is shared by the whole process; clearing it here ties a later guardFired() to
    // this line.
    resetGuard();
    const State result = highlightLine(line, state);
    if (m_lineLength == 0 && m_calls != 1) {
        fail(QStringLiteral("an empty line got %1 ranges").arg(m_calls));
    } else if (m_nextOffset != m_lineLength && !guardFired()) {
        fail(QStringLiteral("the ranges of a line of %1 end at %2").arg(m_lineLength).arg(m_nextOffset));
    }
    return result;
}

void CheckingHighlighter::applyFormat(int offset, int length, const Format &format)
{
    ++m_calls;
    m_ranges.push_back({offset, length, format.id()});
    if (m_lineLength == 0) {
        if (offset != 0 || length != 0) {
            fail(QStringLiteral("an empty line got the range %1+%2").arg(offset).arg(length));
        }
        return;
    }
    if (length <= 0) {
        fail(QStringLiteral("a range of length %1 at %2").arg(length).arg(offset));
    } else if (offset != m_nextOffset) {
        fail(QStringLiteral("a range at %1 where %2 was expected").arg(offset).arg(m_nextOffset));
    } else if (offset + length > m_lineLength) {
        fail(QStringLiteral("the range %1+%2 ends after the line of %3").arg(offset).arg(length).arg(m_lineLength));
    }
    // Moves on even after a bad range, so the next one is measured from the last reported end. In
    // a line of 10, 0+4 and 4+6 end at 10 and pass; 0+4 and 5+5 fail, as 4 was expected.
    m_nextOffset = offset + length;
}

void CheckingHighlighter::applyFolding(int offset, int length, FoldingRegion region)
{
    if (offset < 0 || length < 0 || offset + length > m_lineLength) {
        fail(QStringLiteral("a folding marker %1+%2 outside the line of %3").arg(offset).arg(length).arg(m_lineLength));
    }
    if (!region.isValid()) {
        fail(QStringLiteral("an invalid folding marker at %1").arg(offset));
    }
}

void CheckingHighlighter::fail(const QString &what)
{
    if (m_problem.isEmpty()) {
        m_problem = what;
    }
}
}
