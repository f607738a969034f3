/*
 * Turns formatted ranges into text with SGR escape sequences. prepareRun() derives the default
 * colours that rangeStyle() and writeHeader() use; each format becomes a pair of opening and
 * closing sequences, and appendRange() puts text between them in the line buffer, which endLine()
 * and writeLine() complete and send. Colour strings keep a trailing ";" until finishSequence()
 * closes them. With a trace option writeOwnLines() hands the whole input to DebugSyntaxHighlighter
 * instead.
 */
#include "ansihighlighter.h"
#include "ansihighlighter_p.h"
#include "ansipalette_p.h"
#include "debugsyntaxhighlighter_p.h"
#include "definition.h"
#include "format.h"
#include "lexora_logging.h"
#include "state.h"
#include "theme.h"

#include <QFile>
#include <QIODevice>

#include <cstring>

using namespace Lexora;

namespace
{
// The terminating ";" of an assembled sequence becomes the final "m".
void finishSequence(QString &sequence)
{
    // The string must not be empty. "\x1b[1;4;" becomes "\x1b[1;4m".
    sequence[sequence.size() - 1] = QLatin1Char('m');
}
}

// The caller has already written "38;" for text or "48;" for background. In direct colour 0xff8000
// adds "2;255;128;0;"; alpha is not written.
void AnsiHighlighterPrivate::appendColorParameters(QString &out, QRgb color)
{
    if (ansiFormat == AnsiHighlighter::AnsiFormat::Palette256Color) {
        auto it = paletteCache.constFind(color);
        if (it == paletteCache.constEnd()) {
            it = paletteCache.insert(color, AnsiPalette::nearestColor(color));
        }
        out += QStringLiteral("5;") + QString::number(*it) + QLatin1Char(';');
        return;
    }
    out += QStringLiteral("2;") + QString::number(qRed(color)) + QLatin1Char(';') + QString::number(qGreen(color)) + QLatin1Char(';')
        + QString::number(qBlue(color)) + QLatin1Char(';');
}

void AnsiHighlighterPrivate::prepareRun()
{
    marksEmptyRanges = true;
    paletteCache.clear();
    defaultForeground.clear();
    backgroundSequence.clear();
    backgroundPart.clear();
    // Without EditorColors the three strings stay empty, so rangeStyle() adds no default text
    // colour.
    if (options.testFlag(AnsiHighlighter::Option::EditorColors)) {
        defaultForeground = QStringLiteral("38;");
        appendColorParameters(defaultForeground, m_theme.textColor(Theme::Normal));
        backgroundPart = QStringLiteral("48;");
        appendColorParameters(backgroundPart, m_theme.editorColor(Theme::BackgroundColor));
        // backgroundPart leaves out the introducer because rangeStyle() may have to put "0;"
        // between the two.
        backgroundSequence = QStringLiteral("\x1b[") + backgroundPart;
    }
}

AnsiHighlighterPrivate::Style AnsiHighlighterPrivate::rangeStyle(const Format &format)
{
    const bool editorColors = options.testFlag(AnsiHighlighter::Option::EditorColors);
    const Theme &theme = m_theme;
    QString buffer;
    buffer.reserve(128);
    buffer = QStringLiteral("\x1b[");
    const bool ownBackground = format.hasBackgroundColor(theme);
    if (format.hasTextColor(theme)) {
        buffer += QStringLiteral("38;");
        appendColorParameters(buffer, format.textColor(theme).rgb());
    } else {
        buffer += defaultForeground;
    }
    if (ownBackground) {
        buffer += QStringLiteral("48;");
        appendColorParameters(buffer, format.backgroundColor(theme).rgb());
    }
    const bool bold = format.isBold(theme);
    const bool italic = format.isItalic(theme);
    const bool underline = format.isUnderline(theme);
    const bool strikeThrough = format.isStrikeThrough(theme);
    if (bold) {
        buffer += QStringLiteral("1;");
    }
    if (italic) {
        buffer += QStringLiteral("3;");
    }
    if (underline) {
        buffer += QStringLiteral("4;");
    }
    if (strikeThrough) {
        buffer += QStringLiteral("9;");
    }
    // Only "\x1b[" was written: the format sets nothing. Finishing it would overwrite the bracket,
    // so both sequences stay empty. With EditorColors the default text colour rules this case out.
    if (buffer.size() == 2) {
        return {};
    }
    finishSequence(buffer);
    Style entry;
    entry.first = buffer;

    const bool anyAttribute = bold || italic || underline || strikeThrough;
    if (!editorColors) {
        entry.second = QStringLiteral("\x1b[0m");
    } else if (ownBackground) {
        // The editor background must come back after a range with its own. When attributes are
        // set, "0;" goes first, as a reset placed later would drop the background again.
        entry.second = (anyAttribute ? QStringLiteral("\x1b[0;") : QStringLiteral("\x1b[")) + backgroundPart;
        finishSequence(entry.second);
    } else if (anyAttribute) {
        // Undo only the attributes; the next range sets its own colours.
        QString closing = QStringLiteral("\x1b[");
        // SGR 22 ends bold, 23 italic, 24 underline and 29 strike-through; the editor background
        // stays in force.
        if (bold) {
            closing += QStringLiteral("22;");
        }
        if (italic) {
            closing += QStringLiteral("23;");
        }
        if (underline) {
            closing += QStringLiteral("24;");
        }
        if (strikeThrough) {
            closing += QStringLiteral("29;");
        }
        finishSequence(closing);
        entry.second = closing;
    }
    // Under EditorColors a range with a text colour alone has an empty closing: each opening there
    // sets a text colour, so the old one needs no undoing.
    return entry;
}

void AnsiHighlighterPrivate::writeHeader(QTextStream &stream)
{
    if (options.testFlag(AnsiHighlighter::Option::EditorColors)) {
        // The member stays unfinished; renderTrace() finishes its own copy of it too.
        QString background = backgroundSequence;
        finishSequence(background);
        stream << background;
    }
}

bool AnsiHighlighterPrivate::writeOwnLines(QTextStream &in, QTextStream &stream)
{
    // One trace bit is enough; testFlag(TraceAll) would ask for all four.
    if (!(options & AnsiHighlighter::Option::TraceAll)) {
        return false;
    }
    DebugSyntaxHighlighter::renderTrace(*this, in, stream, options);
    return true;
}

void AnsiHighlighterPrivate::endLine()
{
    // Erasing to the end of the line extends the editor background past the text, on terminals
    // that erase with the current background.
    lineBuffer += options.testFlag(AnsiHighlighter::Option::EditorColors) ? QLatin1String("\x1b[K\n") : QLatin1String("\n");
}

void AnsiHighlighterPrivate::appendRange(int formatId, QStringView text)
{
    // A line has a range every few characters: grow the buffer once and copy the three pieces,
    // rather than appending each (the text needs no escaping here).
    const Style &style = this->style(formatId);
    const qsizetype at = lineBuffer.size();
    lineBuffer.resize(at + style.first.size() + text.size() + style.second.size());
    // The pointer is taken after resize(), which may move the data; the old size marks where the
    // new pieces start.
    QChar *out = lineBuffer.data() + at;
    for (const QStringView piece : {QStringView(style.first), text, QStringView(style.second)}) {
        // An empty view may have a null pointer, which memcpy must not get even for zero bytes.
        if (!piece.isEmpty()) {
            std::memcpy(static_cast<void *>(out), piece.data(), size_t(piece.size()) * sizeof(QChar));
            out += piece.size();
        }
    }
}

void AnsiHighlighterPrivate::writeLine(QTextStream &stream)
{
    stream << lineBuffer;
    if (options.testFlag(AnsiHighlighter::Option::FlushEachLine)) {
        stream.flush();
    }
}

void AnsiHighlighterPrivate::writeFooter(QTextStream &stream)
{
    if (options.testFlag(AnsiHighlighter::Option::EditorColors)) {
        stream << "\x1b[0m";
    }
}

void AnsiHighlighterPrivate::finishRun()
{
    paletteCache.clear();
}

AnsiHighlighter::AnsiHighlighter()
    : StreamHighlighter(new AnsiHighlighterPrivate)
{
}

AnsiHighlighter::~AnsiHighlighter() = default;

void AnsiHighlighter::setOutputFile(const QString &fileName)
{
    Q_D(AnsiHighlighter);
    // One file object serves file names and handles: a stream that wrote to it keeps it even when
    // the new name cannot be opened, and then writes nothing.
    if (!d->file) {
        d->file = std::make_unique<QFile>();
    }
    // QFile takes a new name only while closed.
    d->file->close();
    d->file->setFileName(fileName);
    if (d->openOutputFile(*d->file)) {
        d->useOutputDevice(d->file.get());
    }
}

void AnsiHighlighter::setOutputFile(FILE *fileHandle)
{
    Q_D(AnsiHighlighter);
    // Closing first lets a handle replace an earlier output file.
    if (!d->file) {
        d->file = std::make_unique<QFile>();
    }
    d->file->close();
    // DontCloseHandle makes a later close() flush the handle but leave it open.
    d->file->open(fileHandle, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    d->useOutputDevice(d->file.get());
}

void AnsiHighlighter::highlightFile(const QString &fileName, AnsiFormat format, Options options)
{
    QFile file(fileName);
    // If the file cannot be opened, the format and options of the previous run stay set.
    if (openInput(file)) {
        highlightData(&file, format, options);
    }
}

void AnsiHighlighter::highlightData(QIODevice *device, AnsiFormat format, Options options)
{
    Q_D(AnsiHighlighter);
    // A value outside the enumeration falls back to direct colour. Both settings must be stored
    // before rendering starts, because prepareRun() and rangeStyle() read them.
    d->ansiFormat = format == AnsiFormat::Palette256Color ? AnsiFormat::Palette256Color : AnsiFormat::DirectColor;
    d->options = options;
    renderToOutput(device);
}

QString AnsiHighlighter::highlightToString(const QString &text, AnsiFormat format, Options options)
{
    Q_D(AnsiHighlighter);
    d->ansiFormat = format == AnsiFormat::Palette256Color ? AnsiFormat::Palette256Color : AnsiFormat::DirectColor;
    d->options = options;
    return renderToString(text);
}
