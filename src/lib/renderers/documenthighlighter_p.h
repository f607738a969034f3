#ifndef LEXORA_DOCUMENTHIGHLIGHTER_P_H
#define LEXORA_DOCUMENTHIGHLIGHTER_P_H

#include "documenthighlighter.h"
#include "streamhighlighter_p.h"
#include "textescaper_p.h"

namespace Lexora
{
/**
 * The layout of the lines of a document format. The format gives the escaping of its
 * text and the markup around a line (its number, a highlighted line); columns are
 * counted here, for tab stops and for formats that need the width of the text.
 */
class DocumentHighlighterPrivate : public StreamHighlighterPrivate
{
public:
    explicit DocumentHighlighterPrivate(const TextEscaper &escaper);

    static bool contains(const DocumentHighlighter::LineRanges &ranges, int line);
    /// The background of highlighted lines: the theme's search highlight, else its selection or current line; 0 for none.
    static QRgb highlightColor(const Theme &theme);
    /// "Lexora - Definition (…) - Theme (…)": the names as they are, for the format to escape.
    QString generatorText() const;

    void prepareRun() override;
    bool beginLine(int number) override;
    void appendText(QStringView text) override;

    /// Starts a line: @p number is the padded number with a space after it, or empty without numbers.
    virtual void appendLineStart(const QString &number, int lineNumber) = 0;

    const TextEscaper &escaper;
    /// The tab width for 0, in formats that cannot keep a tab.
    int defaultTabWidth = 0;

    // Options.
    bool fragment = false;
    bool lineNumbers = false;
    int firstLineNumber = 1;
    DocumentHighlighter::LineRanges shownLines;
    DocumentHighlighter::LineRanges highlightedLines;
    int tabWidth = 0;

    // One run.
    QString title;
    int numberWidth = 0;
    bool lineHighlighted = false;
    /// Columns of the current line's text so far (a character beyond the BMP counts once).
    int column = 0;
};
}

#endif
