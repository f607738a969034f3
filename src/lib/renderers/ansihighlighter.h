#ifndef LEXORA_ANSIHIGHLIGHTER_H
#define LEXORA_ANSIHIGHLIGHTER_H

#include "lexora_export.h"
#include "streamhighlighter.h"

#include <QFlags>
#include <QString>

#include <cstdio>

namespace Lexora
{
class AnsiHighlighterPrivate;

/**
 * @brief Writes highlighted text for a terminal, with ECMA-48 escape sequences.
 *
 * Every range is written with SGR sequences in 24-bit colour or in the nearest
 * colours of the 256-colour palette (AnsiFormat). The trace options draw, for
 * definition authors, the format, context and stack depth of every range and the
 * folding regions of every line (what `lexora --trace` shows).
 *
 * @snippet render/main.cpp ansi
 *
 * The text is written as it is: a caller that shows untrusted text on a
 * terminal filters its control characters first.
 */
class LEXORA_EXPORT AnsiHighlighter : public StreamHighlighter
{
public:
    /// The colours of the escape sequences.
    enum class AnsiFormat {
        /// 24-bit colours, for terminals that set COLORTERM to truecolor or 24bit.
        DirectColor,
        /// The nearest entries 16 to 255 of the 256-colour palette.
        Palette256Color,
    };

    /// What is written besides the highlighted text; combine them with "|".
    enum class Option {
        /// Only the highlighted text.
        NoOptions = 0,
        /// Paint the theme's editor background and default text colour behind every line.
        EditorColors = 1 << 0,
        /// Flush the output after every line, for input that comes slowly (a pipe from tail -f).
        FlushEachLine = 1 << 1,
        /// Under every line, the name of the format of each range.
        TraceFormats = 1 << 2,
        /// Under every line, where folding regions begin and end.
        TraceRegions = 1 << 3,
        /// Under every line, the context each range was matched in.
        TraceContexts = 1 << 4,
        /// Under every line, the depth of the context stack of each range.
        TraceStackSizes = 1 << 5,
        /// All four traces.
        TraceAll = TraceFormats | TraceRegions | TraceContexts | TraceStackSizes,
    };
    /// A combination of Option values.
    Q_DECLARE_FLAGS(Options, Option)

    /// A highlighter without definition, theme or output.
    AnsiHighlighter();
    /// Destroys the highlighter; an output stream given by the caller stays open.
    ~AnsiHighlighter() override;

    /// Renders the file @p fileName to the output, in @p format, with @p options; warns when the file cannot be read.
    void highlightFile(const QString &fileName, AnsiFormat format = AnsiFormat::DirectColor, Options options = {});
    /// Renders the lines read from @p device, which must be open for reading, to the output.
    void highlightData(QIODevice *device, AnsiFormat format = AnsiFormat::DirectColor, Options options = {});
    /// The rendering of @p text; the output named for a run stays as it is.
    QString highlightToString(const QString &text, AnsiFormat format = AnsiFormat::DirectColor, Options options = {});

    /// Opens @p fileName for the next run. When it cannot be opened, a stream that wrote to the
    /// previous file keeps that file, closed, and the next run writes nothing.
    void setOutputFile(const QString &fileName);
    /// Writes to the stdio stream @p fileHandle, such as stdout; the handle stays the caller's and is never closed.
    void setOutputFile(FILE *fileHandle);

private:
    Q_DECLARE_PRIVATE(AnsiHighlighter)
};
}

Q_DECLARE_OPERATORS_FOR_FLAGS(Lexora::AnsiHighlighter::Options)

#endif
