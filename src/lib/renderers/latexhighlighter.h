#ifndef LEXORA_LATEXHIGHLIGHTER_H
#define LEXORA_LATEXHIGHLIGHTER_H

#include "documenthighlighter.h"
#include "lexora_export.h"

#include <QString>

namespace Lexora
{
class LatexHighlighterPrivate;

/**
 * @brief Writes highlighted text as LaTeX.
 *
 * Writes a highlighted file as LaTeX: a Verbatim environment of the fancyvrb
 * package in which every range is set with `\textcolor`, `\textbf`, `\textit`,
 * `\underline` and `\colorbox`. By default a standalone document for pdflatex; as a
 * fragment only the environment, whose document needs preamble() in its preamble.
 *
 * The output is UTF-8. The standalone document sets what the T1 encoding and
 * inputenc know (Latin scripts and common symbols); for other characters put a
 * fragment into a document for xelatex or lualatex with fonts that have them.
 * Tabs are expanded (to 8 columns unless a tab width is set), control characters
 * written in caret notation.
 *
 * @snippet render/main.cpp latex
 */
class LEXORA_EXPORT LatexHighlighter : public DocumentHighlighter
{
public:
    /// A highlighter that writes a standalone document; set a definition, a theme and an output.
    LatexHighlighter();
    /// Destroys the highlighter; outputs given by the caller stay open.
    ~LatexHighlighter() override;

    /// The packages and colour definitions a fragment of the current definition and theme needs.
    QString preamble() const;

private:
    Q_DECLARE_PRIVATE(LatexHighlighter)
};
}

#endif
