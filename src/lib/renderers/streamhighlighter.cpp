/*
 * Drives a run that turns input lines into marked-up output, and manages the stream it goes to.
 * render() prepares a table of markup by format id, writes the header, and highlights line by
 * line; highlightLine() reports ranges through applyFormat(), which collects them in lineBuffer
 * until the line is written. Subclasses change the result through the virtual hooks, whose
 * defaults here write the plain text with the markup around it. A run to the named output releases
 * it afterwards, while a run to a string does not touch it.
 */
#include "streamhighlighter.h"
#include "definition.h"
#include "lexora_logging.h"
#include "state.h"
#include "streamhighlighter_p.h"

#include <QColor>
#include <QIODevice>

using namespace Lexora;

StreamHighlighterPrivate::StreamHighlighterPrivate() = default;
StreamHighlighterPrivate::~StreamHighlighterPrivate() = default;

// The new stream is made before the old one is destroyed, and the old one writes out what it still
// holds as it goes, so its device must still exist at this point.
void StreamHighlighterPrivate::useOutputDevice(QIODevice *device)
{
    out = std::make_unique<QTextStream>(device);
    out->setEncoding(QStringConverter::Utf8);
}

bool StreamHighlighterPrivate::openOutputFile(QFile &file)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(Log) << "Failed to open output file" << file.fileName() << ":" << file.errorString();
        return false;
    }
    return true;
}

void StreamHighlighterPrivate::releaseOutput()
{
    // The stream goes first because its destructor flushes to the device, which may be the file
    // released next.
    out.reset();
    file.reset();
}

QList<Format> StreamHighlighterPrivate::allFormats() const
{
    QList<Definition> definitions = m_definition.includedDefinitions();
    // The definition's own formats come last, after those of the definitions it includes.
    definitions.append(m_definition);
    QList<Format> formats;
    for (const auto &definition : std::as_const(definitions)) {
        formats += definition.formats();
    }
    return formats;
}

namespace
{
// Shared so that the lookups can return a reference even for an id without an entry.
const StreamHighlighterPrivate::Style noStyle;
}

// Never builds anything: a format still pending yields the empty markup that render() put in the
// table.
const StreamHighlighterPrivate::Style &StreamHighlighterPrivate::builtStyle(int formatId) const
{
    // A format outside the table (of no definition this one includes) is written without markup.
    return formatId >= 0 && std::size_t(formatId) < styleTable.size() ? styleTable[std::size_t(formatId)] : noStyle;
}

// Builds a pending entry on first use and returns the stored one afterwards. An id inside the
// table that no format has keeps its empty markup. The reference points into styleTable and is
// good only until render() refills or clears it.
const StreamHighlighterPrivate::Style &StreamHighlighterPrivate::style(int formatId)
{
    if (formatId < 0 || std::size_t(formatId) >= styleTable.size()) {
        return noStyle;
    }
    const auto id = std::size_t(formatId);
    if (styleStates[id] == StyleState::Pending) {
        styleTable[id] = rangeStyle(formatTable[id]);
        styleStates[id] = StyleState::Built;
    }
    return styleTable[id];
}

void StreamHighlighterPrivate::completeStyleTable()
{
    for (std::size_t id = 0; id < styleTable.size(); ++id) {
        style(int(id));
    }
}

// QColor can write alpha too, but puts it in front, while CSS expects it last; so the digits are
// set by hand. 0x80ff0000, a half-transparent red, becomes "#ff000080".
QString StreamHighlighterPrivate::colorText(QRgb rgba)
{
    if (qAlpha(rgba) == 255) {
        return QColor::fromRgba(rgba).name();
    }
    static const char digits[] = "0123456789abcdef";
    // Nine characters, all "#" at first; the loop overwrites positions 1 to 8 with two digits per
    // component and leaves the first.
    QString result(9, QLatin1Char('#'));
    const int components[] = {qRed(rgba), qGreen(rgba), qBlue(rgba), qAlpha(rgba)};
    for (int i = 0; i < 4; ++i) {
        result[1 + 2 * i] = QLatin1Char(digits[components[i] >> 4]);
        result[2 + 2 * i] = QLatin1Char(digits[components[i] & 0xf]);
    }
    return result;
}

void StreamHighlighterPrivate::prepareRun()
{
}

void StreamHighlighterPrivate::writeHeader(QTextStream &)
{
}

bool StreamHighlighterPrivate::writeOwnLines(QTextStream &, QTextStream &)
{
    return false;
}

bool StreamHighlighterPrivate::beginLine(int)
{
    return true;
}

// The text goes through the virtual appendText(), so a subclass can change how text is written and
// keep this bracketing.
void StreamHighlighterPrivate::appendRange(int formatId, QStringView text)
{
    const Style &style = this->style(formatId);
    lineBuffer += style.first;
    appendText(text);
    lineBuffer += style.second;
}

void StreamHighlighterPrivate::appendText(QStringView text)
{
    lineBuffer += text;
}

void StreamHighlighterPrivate::endLine()
{
    lineBuffer += QLatin1Char('\n');
}

void StreamHighlighterPrivate::writeLine(QTextStream &stream)
{
    stream << lineBuffer;
}

void StreamHighlighterPrivate::writeFooter(QTextStream &)
{
}

void StreamHighlighterPrivate::finishRun()
{
}

StreamHighlighter::StreamHighlighter(StreamHighlighterPrivate *dd)
    : AbstractHighlighter(dd)
{
}

StreamHighlighter::~StreamHighlighter() = default;

void StreamHighlighter::setOutputFile(const QString &fileName)
{
    Q_D(StreamHighlighter);
    // A stream writing to our previous file goes with it; one on a caller's handle or device stays until replaced.
    if (d->out && d->file && d->out->device() == d->file.get()) {
        d->out.reset();
    }
    d->file = std::make_unique<QFile>(fileName);
    // When opening fails no new stream is made. If the previous one belonged to our own file it is
    // already gone, and the next run finds no output and warns.
    if (d->openOutputFile(*d->file)) {
        d->useOutputDevice(d->file.get());
    }
}

// Replaces only the stream. A file opened earlier by name stays alive until the output is
// released, so the old stream can still flush to it here.
void StreamHighlighter::setOutputFile(FILE *fileHandle)
{
    Q_D(StreamHighlighter);
    d->out = std::make_unique<QTextStream>(fileHandle, QIODevice::WriteOnly);
    d->out->setEncoding(QStringConverter::Utf8);
}

void StreamHighlighter::setOutputDevice(QIODevice *device)
{
    Q_D(StreamHighlighter);
    if (!device || !device->isWritable()) {
        qCWarning(Log) << "Output device is not open for writing";
        // Dropping the earlier output as well keeps the next run from writing to a place the
        // caller meant to replace.
        d->releaseOutput();
        return;
    }
    d->useOutputDevice(device);
}

bool StreamHighlighter::openInput(QFile &file)
{
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(Log) << "Failed to open input file" << file.fileName() << ":" << file.errorString();
        return false;
    }
    return true;
}

void StreamHighlighter::renderToOutput(QIODevice *device)
{
    Q_D(StreamHighlighter);
    if (!d->out) {
        qCWarning(Log) << "No output stream defined!";
        return;
    }
    QTextStream in(device);
    render(in, *d->out);
    // Flushed while the stream still exists; the release that follows is why the output has to be
    // named again for another run.
    d->out->flush();
    d->releaseOutput();
}

QString StreamHighlighter::renderToString(const QString &text)
{
    // QTextStream takes a pointer to a string it may modify, so it reads from a copy.
    QString input = text;
    QTextStream in(&input, QIODevice::ReadOnly);
    QString result;
    QTextStream out(&result, QIODevice::WriteOnly);
    render(in, out);
    out.flush();
    return result;
}

// The steps depend on their order: prepareRun() resets the state of the run, the markup is built
// before the header, which may list what building it collected, and finishRun() comes while the
// tables are still filled.
void StreamHighlighter::render(QTextStream &in, QTextStream &out)
{
    Q_D(StreamHighlighter);
    d->prepareRun();
    const QList<Format> formats = d->allFormats();
    int maxId = 0;
    for (const auto &format : formats) {
        maxId = std::max(maxId, format.id());
    }
    // Indexed directly by format id: ids 3, 7 and 12 give 13 entries, of which the ten unused ones
    // stay empty with the state NoFormat. Without formats there is one such entry.
    d->styleTable.assign(std::size_t(maxId) + 1, {});
    d->formatTable.assign(std::size_t(maxId) + 1, Format());
    d->styleStates.assign(std::size_t(maxId) + 1, StreamHighlighterPrivate::StyleState::NoFormat);
    const bool onDemand = d->buildsStylesOnDemand();
    for (const auto &format : formats) {
        const auto id = std::size_t(format.id());
        if (onDemand) {
            // The format is kept so that style() can build its markup when a range first asks for
            // it.
            d->formatTable[id] = format;
            d->styleStates[id] = StreamHighlighterPrivate::StyleState::Pending;
        } else {
            // In the order of the formats: a renderer may number its colours as it meets them.
            d->styleTable[id] = d->rangeStyle(format);
            d->styleStates[id] = StreamHighlighterPrivate::StyleState::Built;
        }
    }

    d->writeHeader(out);
    if (!d->writeOwnLines(in, out)) {
        State state;
        int number = 0;
        while (in.readLineInto(&d->currentLine)) {
            // Empties the buffer but keeps its memory for the next line.
            d->lineBuffer.resize(0);
            d->lineShown = d->beginLine(++number);
            // A line left out is still highlighted, for the state the next lines start from.
            state = highlightLine(d->currentLine, state);
            if (d->lineShown) {
                d->endLine();
                d->writeLine(out);
            }
        }
    }
    d->writeFooter(out);
    d->finishRun();
    d->styleTable.clear();
    d->formatTable.clear();
    d->styleStates.clear();
    // If the last line was left out the flag would still be false, and applyFormat() would ignore
    // ranges until the next run sets it.
    d->lineShown = true;
}

void StreamHighlighter::applyFormat(int offset, int length, const Format &format)
{
    Q_D(StreamHighlighter);
    // Lines left out are dropped here, after the engine has done its work on them, and empty
    // ranges pass only where the renderer asks for them.
    if (!d->lineShown || (length == 0 && !d->marksEmptyRanges)) {
        return;
    }
    // The offset counts within currentLine, the string passed to highlightLine(): in "int x;",
    // offset 0 and length 3 give "int". The view copies nothing, so currentLine must not change
    // while the line is highlighted.
    d->appendRange(format.id(), QStringView(d->currentLine).mid(offset, length));
}
