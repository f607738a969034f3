#ifndef LEXORA_SVGHIGHLIGHTER_H
#define LEXORA_SVGHIGHLIGHTER_H

#include "documenthighlighter.h"
#include "lexora_export.h"

namespace Lexora
{
class SvgHighlighterPrivate;

/**
 * @brief Writes highlighted text as an SVG picture.
 *
 * Writes a highlighted file as an SVG picture: the theme's background, then one
 * text element per line in a monospaced font, sized to the longest line. The
 * whole picture is held until the last line, since its size comes first.
 *
 * Tabs are expanded (to 8 columns unless a tab width is set); control characters,
 * which XML cannot hold, are written in caret notation.
 */
class LEXORA_EXPORT SvgHighlighter : public DocumentHighlighter
{
public:
    /// A highlighter that writes a standalone picture; set a definition, a theme and an output.
    SvgHighlighter();
    /// Destroys the highlighter; outputs given by the caller stay open.
    ~SvgHighlighter() override;

private:
    Q_DECLARE_PRIVATE(SvgHighlighter)
};
}

#endif
