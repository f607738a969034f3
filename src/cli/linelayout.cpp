/*
 * Rewrites a line into rows while counting columns, and carries the SGR state from line to line.
 * append() for shown lines and skip() for hidden ones both pass escape sequences to
 * takeSequence(), so that restore() can give the colours in force at that point. Lines have to
 * come in the order of the text, since a sequence in one line colours those after it, until
 * reset() clears the state.
 */
#include "linelayout.h"

#include "displaywidth.h"
#include "utf8.h"

#include <cstring>

LineLayout::LineLayout(const Settings &settings)
    : m_settings(settings)
{
}

bool LineLayout::keepsLinesWithoutTabs() const
{
    return m_settings.width == 0 && !m_settings.toPalette16;
}

// A null out follows the state without copying anything. An escape that does not start a CSI
// sequence counts as one byte, and the bytes after it are treated as text.
qsizetype LineLayout::takeSequence(const char *p, const char *end, QByteArray *out)
{
    // A CSI sequence: ESC [, parameter and intermediate bytes, one final byte.
    if (p + 1 >= end || p[1] != '[') {
        if (out) {
            out->append(*p);
        }
        return 1;
    }
    const char *q = p + 2;
    while (q < end && !(static_cast<unsigned char>(*q) >= 0x40 && static_cast<unsigned char>(*q) <= 0x7e)) {
        ++q;
    }
    // Cut off by the end of the line: the rest is taken as it is and leaves the state alone.
    if (q == end) {
        if (out) {
            out->append(p, end - p);
        }
        return end - p;
    }
    const QByteArrayView parameters(p + 2, q - (p + 2));
    if (*q == 'm') {
        m_state.apply(parameters);
        if (out && m_settings.toPalette16) {
            *out += "\x1b[" + SgrState::toPalette16(parameters) + 'm';
            return q + 1 - p;
        }
    }
    if (out) {
        out->append(p, q + 1 - p);
    }
    return q + 1 - p;
}

void LineLayout::skip(QByteArrayView line)
{
    if (!m_settings.sequences) {
        return;
    }
    const char *p = line.data();
    const char *const end = p + line.size();
    while (p < end) {
        const char *escape = static_cast<const char *>(std::memchr(p, 0x1b, size_t(end - p)));
        if (!escape) {
            break;
        }
        p = escape + takeSequence(escape, end, nullptr);
    }
}

void LineLayout::append(QByteArrayView line, QByteArray &out, const std::function<void(QByteArray &)> &startRow)
{
    // Nothing to change in the line: follow its sequences and take it whole.
    if (keepsLinesWithoutTabs() && (m_settings.tabWidth == 0 || !std::memchr(line.data(), '\t', size_t(line.size())))) {
        skip(line);
        out.append(line.data(), line.size());
        return;
    }
    const char *p = line.data();
    const char *const end = p + line.size();
    const int width = m_settings.width;
    int column = 0; // in the row
    int lineColumn = 0; // in the whole line, for the tab stops
    // Starts a new row when the needed columns do not fit. Colours are reset before the line feed
    // and restored after startRow, so they do not run into what it writes. The test for column > 0
    // lets a character wider than the row stand on it rather than leave an empty row before it.
    auto makeRoom = [&](int needed) {
        if (width > 0 && column > 0 && column + needed > width) {
            if (m_settings.sequences && !m_state.isDefault()) {
                out += "\x1b[0m";
            }
            out += '\n';
            startRow(out);
            out += restore();
            column = 0;
        }
    };
    while (p < end) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte >= 0x20 && byte < 0x7f) {
            // A run of printable ASCII: one column each.
            const char *runEnd = p + 1;
            while (runEnd < end && static_cast<unsigned char>(*runEnd) >= 0x20 && static_cast<unsigned char>(*runEnd) < 0x7f) {
                ++runEnd;
            }
            while (p < runEnd) {
                makeRoom(1);
                qsizetype count = runEnd - p;
                if (width > 0) {
                    // At least 1, as makeRoom(1) has just run. With a width of 80 and column 75, a
                    // run of 20 is written as 5, then 15 in the next row.
                    count = std::min<qsizetype>(count, width - column);
                }
                out.append(p, count);
                p += count;
                column += int(count);
                lineColumn += int(count);
            }
            continue;
        }
        if (byte == 0x1b && m_settings.sequences) {
            p += takeSequence(p, end, &out);
            continue;
        }
        if (byte == '\t' && m_settings.tabWidth > 0) {
            // At line column 10 with tab stops every 8, this gives 6 spaces, up to column 16.
            // Counting from the start of the line keeps the stops in place when a row breaks.
            const int spaces = m_settings.tabWidth - lineColumn % m_settings.tabWidth;
            for (int i = 0; i < spaces; ++i) {
                makeRoom(1);
                out += ' ';
                ++column;
                ++lineColumn;
            }
            ++p;
            continue;
        }
        char32_t codePoint = byte;
        int length = Utf8::decode(p, end, codePoint);
        if (length <= 0) {
            // A byte that does not decode is copied alone, so that the loop moves on.
            length = 1;
        }
        // Control characters reach here only when the output is not for the terminal; they take no room.
        const int columns = codePoint < 0x20 ? 0 : DisplayWidth::of(codePoint);
        makeRoom(columns);
        out.append(p, length);
        p += length;
        column += columns;
        lineColumn += columns;
    }
}

QByteArray LineLayout::restore() const
{
    if (!m_settings.sequences || m_state.isDefault()) {
        return QByteArray();
    }
    // The state was fed the original parameters, so the reduction to sixteen colours has to be
    // asked for here as well.
    return m_state.sequence(m_settings.toPalette16 ? AnsiColors::Depth::Palette16 : m_settings.depth);
}

void LineLayout::reset()
{
    m_state.reset();
}
