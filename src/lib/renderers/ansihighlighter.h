#ifndef LEXORA_ANSIHIGHLIGHTER_H
#define LEXORA_ANSIHIGHLIGHTER_H

#include "abstracthighlighter.h"
#include "lexora_export.h"

#include <QFlags>
#include <QString>

#include <cstdio>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

namespace Lexora
{
class AnsiHighlighterPrivate;

/**
 * Copies a highlighted file to a terminal with ECMA-48 SGR escape sequences,
 * in 24-bit colour or in the nearest colours of the 256-colour palette.
 * The trace options draw, for definition authors, the format, context and
 * stack depth of every range and the folding regions of every line.
 */
class LEXORA_EXPORT AnsiHighlighter : public AbstractHighlighter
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

    void setOutputFile(const QString &fileName);
    /// Writes to a stdio stream; the handle stays the caller's and is never closed.
    void setOutputFile(FILE *fileHandle);

protected:
    void applyFormat(int offset, int length, const Format &format) override;

private:
    Q_DECLARE_PRIVATE(AnsiHighlighter)
};
}

Q_DECLARE_OPERATORS_FOR_FLAGS(Lexora::AnsiHighlighter::Options)

#endif
