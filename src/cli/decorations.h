#ifndef LEXORA_DECORATIONS_H
#define LEXORA_DECORATIONS_H

#include "ansicolors.h"
#include "decorationstyle.h"
#include "gitchanges.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Lexora
{
class Theme;
}

/**
 * Draws what surrounds the text: the gutter with line numbers and change markers,
 * the grid, the file header and the rule between files, in the theme's colours
 * for line numbers and changed lines (or without colours).
 */
class Decorations
{
public:
    /// @p depth is absent for output without colours; @p columns is the width of the lines drawn across.
    Decorations(DecorationStyle::Components components,
                const Lexora::Theme &theme,
                std::optional<AnsiColors::Depth> depth,
                bool paintBackground,
                int columns,
                int numberWidth);

    DecorationStyle::Components components() const;
    bool hasGutter() const;
    /// The columns the gutter takes before the text.
    int gutterWidth() const;

    /// The gutter of a line; it ends with the colours reset.
    void appendGutter(QByteArray &out, qint64 number, GitChanges::Marker marker) const;
    /// The gutter of a row that continues a wrapped line.
    void appendContinuationGutter(QByteArray &out) const;

    /// The lines before a file: the rule (unless it is the first), the grid and the header.
    QByteArray fileStart(const QString &name, bool firstFile) const;
    /// The lines after a file: the grid's bottom line.
    QByteArray fileEnd() const;

private:
    QByteArray colored(const QByteArray &sequence, QByteArrayView text) const;
    QByteArray horizontalLine(const char *junction) const;

    DecorationStyle::Components m_components;
    bool m_colors;
    int m_columns;
    int m_numberWidth;
    // Columns before the grid's bar: the numbers and the change markers.
    int m_leftWidth = 0;
    QByteArray m_gutterColor;
    // The theme's background for the header, with --background; else empty.
    QByteArray m_headerColor;
    QByteArray m_addedColor;
    QByteArray m_modifiedColor;
    QByteArray m_removedColor;
};

#endif
