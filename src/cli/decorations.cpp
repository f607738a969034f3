/*
 * Builds the bytes drawn around the text in a terminal. The constructor works out the gutter's
 * width and the colour sequences once, and the const methods then combine them with line numbers,
 * markers and file names. A file's output opens with fileStart(), has a gutter before its rows and
 * closes with fileEnd(). Gutters and horizontal lines share m_leftWidth, which is what keeps the
 * grid's bar and its junctions in the same column.
 */
#include "decorations.h"

#include <Lexora/Theme>

#include <cstdio>

using namespace Lexora;

namespace
{
// The two removal marks sit at the top or the bottom edge of the row, on the side where lines are
// gone. A line without a change still gets a space, so the column keeps its width.
const char *markerText(GitChanges::Marker marker)
{
    switch (marker) {
    case GitChanges::Marker::Added:
        return "+";
    case GitChanges::Marker::Modified:
        return "~";
    case GitChanges::Marker::RemovedAbove:
        return "\u203e";
    case GitChanges::Marker::RemovedBelow:
        return "_";
    case GitChanges::Marker::None:
        break;
    }
    return " ";
}

// Takes a string because the line characters are several bytes long in UTF-8; the count is in
// repetitions, not bytes, and zero gives an empty result.
QByteArray repeated(const char *text, int count)
{
    QByteArray result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}
}

Decorations::Decorations(DecorationStyle::Components components,
                         const Theme &theme,
                         std::optional<AnsiColors::Depth> depth,
                         bool paintBackground,
                         int columns,
                         int numberWidth)
    : m_components(components)
    , m_colors(depth.has_value())
    , m_columns(std::max(columns, 1))
    , m_numberWidth(numberWidth)
{
    if (components & DecorationStyle::Component::Numbers) {
        // The extra column is the space after the number. With a number width of 4 and change
        // markers, the left width is 4 + 1 + 2 = 7.
        m_leftWidth += numberWidth + 1;
    }
    if (components & DecorationStyle::Component::Changes) {
        m_leftWidth += 2;
    }
    // Without colours the sequences stay empty, and depth must not be dereferenced below.
    if (!depth) {
        return;
    }
    const QByteArray background = paintBackground ? ';' + AnsiColors::parameters(theme.editorColor(Theme::BackgroundColor), true, *depth) : QByteArray();
    auto sequence = [&](QRgb color) -> QByteArray {
        // The leading 0 resets earlier attributes, so one sequence can directly replace another. A
        // colour value of 0 adds no foreground parameter and leaves the terminal's default text
        // colour.
        return "\x1b[0" + (color ? ';' + AnsiColors::parameters(color, false, *depth) : QByteArray()) + background + 'm';
    };
    m_gutterColor = sequence(theme.editorColor(Theme::LineNumbers));
    // Left empty otherwise; fileStart() tests for that to decide whether to paint the rest of the
    // header line.
    if (paintBackground) {
        m_headerColor = sequence(theme.textColor(Theme::Normal));
    }
    m_addedColor = sequence(theme.editorColor(Theme::SavedLines));
    m_modifiedColor = sequence(theme.editorColor(Theme::ModifiedLines));
    m_removedColor = sequence(theme.editorColor(Theme::MarkError));
}

DecorationStyle::Components Decorations::components() const
{
    return m_components;
}

bool Decorations::hasGutter() const
{
    return gutterWidth() > 0;
}

int Decorations::gutterWidth() const
{
    // The bar and the space after it take two columns. A grid with neither numbers nor markers has
    // no bar, so hasGutter() is then false.
    const bool bar = (m_components & DecorationStyle::Component::Grid) && m_leftWidth > 0;
    return m_leftWidth + (bar ? 2 : 0);
}

QByteArray Decorations::colored(const QByteArray &sequence, QByteArrayView text) const
{
    if (!m_colors) {
        return text.toByteArray();
    }
    return sequence + text.toByteArray() + "\x1b[0m";
}

void Decorations::appendGutter(QByteArray &out, qint64 number, GitChanges::Marker marker) const
{
    if (!hasGutter()) {
        return;
    }
    if (m_colors) {
        out += m_gutterColor;
    }
    if (m_components & DecorationStyle::Component::Numbers) {
        char digits[24];
        // Right-aligned to the number width: 12 in a width of 4 gives two spaces, the digits and
        // the closing space.
        const int length = std::snprintf(digits, sizeof digits, "%*lld ", m_numberWidth, static_cast<long long>(number));
        out.append(digits, length);
    }
    if (m_components & DecorationStyle::Component::Changes) {
        const QByteArray *color = nullptr;
        switch (marker) {
        case GitChanges::Marker::Added:
            color = &m_addedColor;
            break;
        case GitChanges::Marker::Modified:
            color = &m_modifiedColor;
            break;
        case GitChanges::Marker::RemovedAbove:
        case GitChanges::Marker::RemovedBelow:
            color = &m_removedColor;
            break;
        case GitChanges::Marker::None:
            break;
        }
        if (m_colors && color) {
            // The marker's own colour ends with the marker; the gutter colour must be set again
            // for the space and the bar that follow.
            out += *color + markerText(marker) + m_gutterColor + ' ';
        } else {
            out += QByteArray(markerText(marker)) + ' ';
        }
    }
    if (m_components & DecorationStyle::Component::Grid) {
        out += "\u2502 ";
    }
    if (m_colors) {
        out += "\x1b[0m";
    }
}

void Decorations::appendContinuationGutter(QByteArray &out) const
{
    if (!hasGutter()) {
        return;
    }
    if (m_colors) {
        out += m_gutterColor;
    }
    // Blanks as wide as the numbers and markers put the bar under that of the row above.
    out += QByteArray(m_leftWidth, ' ');
    if (m_components & DecorationStyle::Component::Grid) {
        out += "\u2502 ";
    }
    if (m_colors) {
        out += "\x1b[0m";
    }
}

QByteArray Decorations::horizontalLine(const char *junction) const
{
    // With no left columns, or with so many that they fill the line, there is no place for a
    // junction and the line is drawn plain. Otherwise the parts add up to m_columns: 7 + 1 + 72
    // for a left width of 7 in 80 columns.
    if (m_leftWidth == 0 || m_leftWidth >= m_columns) {
        return colored(m_gutterColor, repeated("\u2500", m_columns)) + '\n';
    }
    const QByteArray line = repeated("\u2500", m_leftWidth) + junction + repeated("\u2500", m_columns - m_leftWidth - 1);
    return colored(m_gutterColor, line) + '\n';
}

QByteArray Decorations::fileStart(const QString &name, bool firstFile) const
{
    QByteArray result;
    const bool grid = m_components & DecorationStyle::Component::Grid;
    const bool header = m_components & DecorationStyle::Component::Header;
    // With a grid the rule is left out, since the grid's top line already separates the files.
    if (!firstFile && (m_components & DecorationStyle::Component::Rule) && !grid) {
        result += colored(m_gutterColor, repeated("\u2500", m_columns)) + '\n';
    }
    if (grid) {
        result += horizontalLine("\u252c");
    }
    if (header) {
        // The reverse of the plain-line test in horizontalLine(), so the header gets a bar exactly
        // when the lines above and below it have a junction.
        if (grid && m_leftWidth > 0 && m_leftWidth < m_columns) {
            const QByteArray bar = QByteArray(m_leftWidth, ' ') + "\u2502 ";
            result += colored(m_gutterColor, bar);
        }
        const QByteArray shown = name.toUtf8();
        if (m_colors) {
            // Painted to the end of the line, as the text lines are.
            result += m_headerColor + "File: \x1b[1m" + shown + (m_headerColor.isEmpty() ? "" : "\x1b[K") + "\x1b[0m\n";
        } else {
            result += "File: " + shown + '\n';
        }
        if (grid) {
            result += horizontalLine("\u253c");
        }
    }
    return result;
}

QByteArray Decorations::fileEnd() const
{
    return (m_components & DecorationStyle::Component::Grid) ? horizontalLine("\u2534") : QByteArray();
}
