#ifndef LEXORA_OUTPUTFORMAT_H
#define LEXORA_OUTPUTFORMAT_H

#include "ansicolors.h"

#include <QString>

/// The formats of -f: one entry each, looked up by name or by the suffix of the -o file.
class OutputFormat
{
public:
    enum class Kind {
        /// the text as it is
        Plain,
        /// the text with terminal colours
        Ansi,
        /// a self-contained HTML page
        Html,
        /// the pre element of an HTML page, to put into one's own
        HtmlFragment,
        Latex,
        Rtf,
        Svg,
    };

    const char *name;
    Kind kind;
    /// the colour depth of Ansi
    AnsiColors::Depth depth;
    /// file-name suffixes of -o that choose the format, separated by spaces
    const char *suffixes;
    const char *description;

    /// A format the library's document renderers write: HTML, LaTeX, RTF or SVG.
    bool isDocument() const;

    /// The format of a -f value (any case); null when there is none.
    static const OutputFormat *find(const QString &name);
    /// The format an -o file name asks for by its suffix; null when none does.
    static const OutputFormat *forFileName(const QString &fileName);
    /// The plain text and the ANSI formats that -f does not name.
    static const OutputFormat &plain();
    static const OutputFormat &ansi(AnsiColors::Depth depth);
    /// "ansi, ansi256, … or svg", for messages.
    static QString names();
    /// One line per format, for --help.
    static QString descriptions();
};

#endif
