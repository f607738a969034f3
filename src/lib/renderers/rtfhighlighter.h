#ifndef LEXORA_RTFHIGHLIGHTER_H
#define LEXORA_RTFHIGHLIGHTER_H

#include "documenthighlighter.h"
#include "lexora_export.h"

namespace Lexora
{
class RtfHighlighterPrivate;

/**
 * @brief Writes highlighted text as an RTF document.
 *
 * Writes a highlighted file as an RTF document, which word processors open with
 * the theme's colours and font styles: one paragraph per line in a monospaced
 * font on the theme's background. The document is plain ASCII: characters
 * beyond it are written as `\u` escapes. Set a definition, a theme and an output
 * as for every DocumentHighlighter; RTF has no fragments.
 */
class LEXORA_EXPORT RtfHighlighter : public DocumentHighlighter
{
public:
    /// A highlighter without definition, theme or output.
    RtfHighlighter();
    /// Destroys the highlighter; outputs given by the caller stay open.
    ~RtfHighlighter() override;

private:
    Q_DECLARE_PRIVATE(RtfHighlighter)
};
}

#endif
