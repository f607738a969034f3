#ifndef LEXORA_STREAMHIGHLIGHTER_H
#define LEXORA_STREAMHIGHLIGHTER_H

#include "abstracthighlighter.h"
#include "lexora_export.h"

#include <QString>

#include <cstdio>

QT_BEGIN_NAMESPACE
class QFile;
class QIODevice;
class QTextStream;
QT_END_NAMESPACE

namespace Lexora
{
class StreamHighlighterPrivate;

/**
 * @brief The base of the highlighters that render a whole text to an output.
 *
 * AnsiHighlighter and the document formats of DocumentHighlighter render a line
 * at a time. Name the output with setOutputFile() or setOutputDevice(), then run
 * the subclass's highlightFile() or highlightData(). A run consumes the output, so
 * every run needs it named again. highlightToString() renders into a string
 * instead and leaves the output alone. Output is UTF-8.
 *
 * @code{.cpp}
 * QBuffer buffer;
 * buffer.open(QIODevice::WriteOnly);
 * html.setOutputDevice(&buffer);
 * html.highlightFile(QStringLiteral("main.c"));
 * @endcode
 *
 * A stream highlighter is used from one thread at a time, like its repository.
 */
class LEXORA_EXPORT StreamHighlighter : public AbstractHighlighter
{
public:
    /// Destroys the highlighter; outputs given by the caller stay open.
    ~StreamHighlighter() override;

    /// Creates or truncates @p fileName for the next run; warns when it cannot be opened.
    void setOutputFile(const QString &fileName);
    /// The next run writes to the stdio stream @p fileHandle; the handle stays the caller's and is never closed.
    void setOutputFile(FILE *fileHandle);
    /// The next run writes to @p device, which must be open for writing; it stays the caller's.
    void setOutputDevice(QIODevice *device);

protected:
    /// For the subclasses inside the library, which bring an extended private object; takes ownership of @p dd.
    explicit StreamHighlighter(StreamHighlighterPrivate *dd);

    /// Opens @p file for reading; warns and returns false when it cannot.
    static bool openInput(QFile &file);
    /// Renders the lines of @p device to the output, then releases the output; warns when there is none.
    void renderToOutput(QIODevice *device);
    /// Renders the lines of @p text into the result; the output stays as it is.
    QString renderToString(const QString &text);

    /// Writes one range in the subclass's format.
    void applyFormat(int offset, int length, const Format &format) override;

private:
    void render(QTextStream &in, QTextStream &out);

    Q_DECLARE_PRIVATE(StreamHighlighter)
};
}

#endif
