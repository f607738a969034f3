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
 * Copies a highlighted file to a terminal with ECMA-48 SGR escape sequences,
 * in 24-bit colour or in the nearest colours of the 256-colour palette.
 * The trace options draw, for definition authors, the format, context and
 * stack depth of every range and the folding regions of every line.
 *
 * The text is written as it is: a caller that shows untrusted text on a
 * terminal filters its control characters first.
 */
class LEXORA_EXPORT AnsiHighlighter : public StreamHighlighter
{
public:
    enum class AnsiFormat {
        /// 24-bit colours
        DirectColor,
        /// the nearest entries 16 to 255 of the 256-colour palette
        Palette256Color,
    };

    enum class Option {
        NoOptions = 0,
        /// paint the theme's editor background and default text colour
        EditorColors = 1 << 0,
        /// flush the output after every line
        FlushEachLine = 1 << 1,
        TraceFormats = 1 << 2,
        TraceRegions = 1 << 3,
        TraceContexts = 1 << 4,
        TraceStackSizes = 1 << 5,
        TraceAll = TraceFormats | TraceRegions | TraceContexts | TraceStackSizes,
    };
    Q_DECLARE_FLAGS(Options, Option)

    AnsiHighlighter();
    ~AnsiHighlighter() override;

    void highlightFile(const QString &fileName, AnsiFormat format = AnsiFormat::DirectColor, Options options = {});
    void highlightData(QIODevice *device, AnsiFormat format = AnsiFormat::DirectColor, Options options = {});
    /// The rendering of @p text; the output named for a run stays as it is.
    QString highlightToString(const QString &text, AnsiFormat format = AnsiFormat::DirectColor, Options options = {});

    /// Opens @p fileName for the next run. When it cannot be opened, a stream that wrote to the
    /// previous file keeps that file, closed, and the next run writes nothing.
    void setOutputFile(const QString &fileName);
    /// Writes to a stdio stream; the handle stays the caller's and is never closed.
    void setOutputFile(FILE *fileHandle);

private:
    Q_DECLARE_PRIVATE(AnsiHighlighter)
};
}

Q_DECLARE_OPERATORS_FOR_FLAGS(Lexora::AnsiHighlighter::Options)

#endif
