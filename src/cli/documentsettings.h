#ifndef LEXORA_DOCUMENTSETTINGS_H
#define LEXORA_DOCUMENTSETTINGS_H

#include "lineranges.h"

#include <Lexora/DocumentHighlighter>

#include <QString>

#include <memory>

class CommandLine;
class OutputFormat;

/**
 * How the command's options lay out the document formats (HTML, LaTeX, RTF, SVG):
 * the renderer of the format with line numbers, lines shown and marked, tabs and
 * CSS classes set. One page of a site and a single document are made alike.
 */
class DocumentSettings
{
public:
    DocumentSettings() = default;
    /// The settings of @p options for @p format; @p numbers says whether lines are numbered.
    DocumentSettings(const CommandLine &options, const OutputFormat &format, bool numbers);

    /// A renderer for the format, set up; the caller gives it a definition, a theme and an output.
    std::unique_ptr<Lexora::DocumentHighlighter> create() const;

    const OutputFormat *format = nullptr;
    bool numbers = false;
    int firstNumber = 1;
    Lexora::DocumentHighlighter::LineRanges shownLines;
    Lexora::DocumentHighlighter::LineRanges highlightedLines;
    /// -1: the format's own choice.
    int tabWidth = -1;
    bool cssClasses = false;
    /// With CSS classes: the style sheet a page links to instead of carrying one.
    QString styleSheetUrl;
    /// HTML: the prefix of an id per line; empty for none.
    QString anchorPrefix;
};

#endif
