#ifndef LEXORA_DOCUMENTHIGHLIGHTER_H
#define LEXORA_DOCUMENTHIGHLIGHTER_H

#include "lexora_export.h"
#include "streamhighlighter.h"

#include <QList>
#include <QPair>
#include <QString>

namespace Lexora
{
class DocumentHighlighterPrivate;

/**
 * @brief The base of the highlighters that write a document format.
 *
 * HtmlHighlighter, LatexHighlighter, RtfHighlighter and SvgHighlighter share,
 * besides the output of StreamHighlighter, how the lines are laid out: line
 * numbers, lines left out, lines marked with the theme's highlight colour and tab
 * stops. Each writes a standalone document by default, or on request only the
 * block to embed in a document of one's own (setFragment()).
 *
 * @snippet render/main.cpp html
 *
 * Every text that comes from the input, a definition, a theme or the caller (the
 * title, an anchor prefix) is escaped for the format.
 */
class LEXORA_EXPORT DocumentHighlighter : public StreamHighlighter
{
public:
    /// Inclusive ranges of line numbers, counted from 1 for the first line of the input.
    using LineRanges = QList<QPair<int, int>>;

    /// Destroys the highlighter; outputs given by the caller stay open.
    ~DocumentHighlighter() override;

    /// Renders a file; an empty @p title stands for the file's name without its folder.
    void highlightFile(const QString &fileName, const QString &title = QString());
    /// Renders the lines read from @p device, which must be open for reading, with the document title @p title.
    void highlightData(QIODevice *device, const QString &title = QString());
    /// The rendering of @p text; the output named for a run stays as it is.
    QString highlightToString(const QString &text, const QString &title = QString());

    /// Only the highlighted block, to embed in a document of one's own: for HTML the pre
    /// element, for LaTeX the Verbatim environment, for SVG the svg element without the XML
    /// declaration. RTF has no fragments and always writes a document. Off by default.
    void setFragment(bool fragment);
    /// Whether only the highlighted block is written.
    bool isFragment() const;

    /// Numbers in front of every line, in the theme's colour for line numbers. Off by default.
    void setLineNumbers(bool numbers);
    /// Whether lines are numbered.
    bool hasLineNumbers() const;
    /// The number shown for the first line of the input; 1 by default.
    void setFirstLineNumber(int number);
    /// The number shown for the first line of the input.
    int firstLineNumber() const;

    /// Writes only these lines (all when empty, the default). The others are still
    /// highlighted, so that the lines written keep their colours.
    void setShownLines(const LineRanges &ranges);
    /// The lines written; empty for all.
    LineRanges shownLines() const;
    /// Lines painted in the theme's search-highlight colour, which themes make readable under every
    /// text style (else in its selection or current-line colour).
    void setHighlightedLines(const LineRanges &ranges);
    /// The lines painted in the highlight colour.
    LineRanges highlightedLines() const;

    /// Expands tabs to stops every @p width columns; 0 (the default) keeps them where the format
    /// can show a tab (HTML, RTF) and expands them to 8 columns in LaTeX and SVG.
    void setTabWidth(int width);
    /// The distance of the tab stops; 0 for the format's own choice.
    int tabWidth() const;

protected:
    /// For the subclasses inside the library, which bring an extended private object; takes ownership of @p dd.
    explicit DocumentHighlighter(DocumentHighlighterPrivate *dd);

private:
    Q_DECLARE_PRIVATE(DocumentHighlighter)
};
}

#endif
