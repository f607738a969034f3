/*
 * Turns range texts into pairs of first and last line, where a last line of 0 stands for an open
 * end. parse() adds to the ranges already held, and they are kept as given, neither sorted nor
 * merged, so the queries look at the ranges one by one.
 */
#include "lineranges.h"

#include <algorithm>
#include <climits>

namespace
{
bool parseNumber(const QString &text, qint64 &number)
{
    bool ok = false;
    number = text.toLongLong(&ok);
    // toLongLong() takes a leading plus sign, which is refused here; a number too large for it
    // clears ok.
    return ok && number >= 1 && !text.startsWith(QLatin1Char('+'));
}
}

bool LineRanges::parse(const QStringList &values, QString &error)
{
    for (const QString &given : values) {
        const QString value = given.trimmed();
        const qsizetype colon = value.indexOf(QLatin1Char(':'));
        const QString firstText = colon < 0 ? value : value.left(colon);
        const QString lastText = colon < 0 ? value : value.mid(colon + 1);
        // The defaults serve the side left empty: ":20" keeps 1 as its first line and "100:" keeps
        // 0 as its last. "7" has the same text on both sides and becomes 7 to 7, while a lone ":"
        // is refused.
        Range range{1, 0};
        bool ok = !value.isEmpty() && (colon != 0 || !lastText.isEmpty());
        if (ok && !firstText.isEmpty()) {
            ok = parseNumber(firstText, range.first);
        }
        if (ok && !lastText.isEmpty()) {
            ok = parseNumber(lastText, range.last);
        }
        if (!ok) {
            error = QStringLiteral("bad line range \"%1\": use FIRST:LAST, FIRST:, :LAST or LINE, with lines counted from 1").arg(given);
            return false;
        }
        if (range.last != 0 && range.last < range.first) {
            error = QStringLiteral("bad line range \"%1\": it ends before it starts").arg(given);
            return false;
        }
        m_ranges.push_back(range);
    }
    return true;
}

bool LineRanges::isEmpty() const
{
    return m_ranges.empty();
}

bool LineRanges::contains(qint64 line) const
{
    if (m_ranges.empty()) {
        return true;
    }
    return std::any_of(m_ranges.begin(), m_ranges.end(), [line](const Range &range) {
        return line >= range.first && (range.last == 0 || line <= range.last);
    });
}

qint64 LineRanges::lastLine() const
{
    qint64 last = 0;
    for (const Range &range : m_ranges) {
        // One open range opens the whole set; "10:40" with "7" gives 40.
        if (range.last == 0) {
            return 0;
        }
        last = std::max(last, range.last);
    }
    return last;
}

Lexora::DocumentHighlighter::LineRanges LineRanges::toDocumentRanges() const
{
    Lexora::DocumentHighlighter::LineRanges ranges;
    const auto clamp = [](qint64 line) {
        return int(std::min<qint64>(line, INT_MAX));
    };
    for (const Range &range : m_ranges) {
        ranges.append({clamp(range.first), range.last == 0 ? INT_MAX : clamp(range.last)});
    }
    return ranges;
}
