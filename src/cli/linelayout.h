#ifndef LEXORA_LINELAYOUT_H
#define LEXORA_LINELAYOUT_H

#include "ansicolors.h"
#include "sgrstate.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

/**
 * Lays a rendered line out for the terminal: expands tabs, breaks it into rows of
 * a given width, counting columns as the terminal does (escape sequences take
 * none, wide characters two), and follows the SGR sequences in it, so that the
 * colours can be put back after a decoration and a row ends with them reset.
 */
class LineLayout
{
public:
    struct Settings {
        /// Tab stops every this many columns; 0 leaves tabs alone.
        int tabWidth = 0;
        /// The columns of a row; 0 never breaks.
        int width = 0;
        /// The line holds SGR sequences (ANSI output).
        bool sequences = false;
        /// Move every colour of the sequences to the sixteen-colour palette.
        bool toPalette16 = false;
        AnsiColors::Depth depth = AnsiColors::Depth::Direct;
    };

    explicit LineLayout(const Settings &settings);

    /// True when a line without tabs comes out exactly as it went in.
    bool keepsLinesWithoutTabs() const;

    /// Appends @p line to @p out; before every further row, @p startRow appends what it begins with.
    void append(QByteArrayView line, QByteArray &out, const std::function<void(QByteArray &)> &startRow);
    /// Follows the sequences of a line that is not shown.
    void skip(QByteArrayView line);

    /// A sequence that brings the colours back after a decoration; empty when none are set.
    QByteArray restore() const;
    /// Forgets the colours, as at the start of a file.
    void reset();

private:
    // Length of the escape sequence at p (at least 1); applies it when it is an SGR sequence.
    qsizetype takeSequence(const char *p, const char *end, QByteArray *out);

    Settings m_settings;
    SgrState m_state;
};

#endif
