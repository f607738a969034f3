/*
 * Lays out the lines of a document format: picks the input lines that are written, pads their
 * numbers, and expands tabs while escaped text goes into the line buffer. The public methods store
 * options in the private object and start a run, to the output for a file or device and to a
 * string for highlightToString(). prepareRun() has to come before the first beginLine(), which
 * uses the number width computed there. beginLine() in turn resets the column that appendText()
 * advances.
 */
#include "documenthighlighter.h"
#include "definition.h"
#include "documenthighlighter_p.h"
#include "theme.h"

#include <QFile>
#include <QFileInfo>

#include <climits>

using namespace Lexora;

namespace
{
constexpr int minimumNumberWidth = 4;
}

DocumentHighlighterPrivate::DocumentHighlighterPrivate(const TextEscaper &textEscaper)
    : escaper(textEscaper)
{
}

bool DocumentHighlighterPrivate::contains(const DocumentHighlighter::LineRanges &ranges, int line)
{
    // Ranges may overlap or come in any order; one whose end lies before its start, such as 5 to
    // 3, matches no line.
    for (const auto &range : ranges) {
        if (line >= range.first && line <= range.second) {
            return true;
        }
    }
    return false;
}

QRgb DocumentHighlighterPrivate::highlightColor(const Theme &theme)
{
    // The order is the preference. A colour of 0 counts as unset, so the next role is tried.
    for (const auto role : {Theme::SearchHighlight, Theme::TextSelection, Theme::CurrentLine}) {
        if (const QRgb color = theme.editorColor(role)) {
            return color;
        }
    }
    return 0;
}

QString DocumentHighlighterPrivate::generatorText() const
{
    return QStringLiteral("Lexora - Definition (") + m_definition.name() + QStringLiteral(") - Theme (") + m_theme.name() + QLatin1Char(')');
}

void DocumentHighlighterPrivate::prepareRun()
{
    // Numbers are as wide as the last one shown, when the shown lines end, and at least four digits.
    bool bounded = !shownLines.isEmpty();
    // 64 bits, so that adding firstLineNumber below cannot overflow an int.
    qint64 lastShown = 0;
    for (const auto &range : std::as_const(shownLines)) {
        // An end of INT_MAX stands for an open range; one such range is enough to keep the minimum
        // width.
        bounded = bounded && range.second != INT_MAX;
        lastShown = std::max(lastShown, qint64(range.second));
    }
    numberWidth = minimumNumberWidth;
    if (bounded) {
        numberWidth = std::max(numberWidth, int(QString::number(lastShown + firstLineNumber - 1).size()));
    }
}

bool DocumentHighlighterPrivate::beginLine(int number)
{
    // An empty list shows every line. A line left out returns here, before the buffer or the line
    // state changes.
    if (!shownLines.isEmpty() && !contains(shownLines, number)) {
        return false;
    }
    // Set before appendLineStart(), because the format's markup for the line start depends on it.
    lineHighlighted = contains(highlightedLines, number);
    // The number is not counted, so tab stops are measured from the start of the text.
    column = 0;
    QString numberText;
    if (lineNumbers) {
        // Pads on the left and never cuts: 7 at width 4 becomes three spaces, the digit and the
        // separating space, while a longer number just takes more room.
        numberText = QString::number(qint64(number) + firstLineNumber - 1).rightJustified(numberWidth) + QLatin1Char(' ');
    }
    appendLineStart(numberText, number);
    return true;
}

void DocumentHighlighterPrivate::appendText(QStringView text)
{
    // When both widths are 0, tabs stay in the text and count as one column.
    const int width = tabWidth > 0 ? tabWidth : defaultTabWidth;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\t' && width > 0) {
            escaper.append(lineBuffer, text.mid(runStart, i - runStart));
            // Fills up to the next stop: at width 4, a tab in column 2 gives 2 spaces and one in
            // column 4 gives 4. As the column lives on between calls, stops stay right when a line
            // arrives in several pieces.
            const int spaces = width - column % width;
            lineBuffer += QString(spaces, QLatin1Char(' '));
            column += spaces;
            runStart = i + 1;
        } else if (!c.isLowSurrogate()) {
            // A surrogate pair is counted once, through its high half.
            ++column;
        }
    }
    // Writes what follows the last tab, or the whole text when no tab was expanded.
    escaper.append(lineBuffer, text.mid(runStart));
}

DocumentHighlighter::DocumentHighlighter(DocumentHighlighterPrivate *dd)
    : StreamHighlighter(dd)
{
}

DocumentHighlighter::~DocumentHighlighter() = default;

void DocumentHighlighter::highlightFile(const QString &fileName, const QString &title)
{
    QFile file(fileName);
    // When the input cannot be opened, nothing is rendered and the stored title stays as it was.
    if (openInput(file)) {
        highlightData(&file, title.isEmpty() ? QFileInfo(fileName).fileName() : title);
    }
}

void DocumentHighlighter::highlightData(QIODevice *device, const QString &title)
{
    Q_D(DocumentHighlighter);
    d->title = title;
    renderToOutput(device);
}

QString DocumentHighlighter::highlightToString(const QString &text, const QString &title)
{
    Q_D(DocumentHighlighter);
    d->title = title;
    return renderToString(text);
}

void DocumentHighlighter::setFragment(bool fragment)
{
    Q_D(DocumentHighlighter);
    d->fragment = fragment;
}

bool DocumentHighlighter::isFragment() const
{
    Q_D(const DocumentHighlighter);
    return d->fragment;
}

void DocumentHighlighter::setLineNumbers(bool numbers)
{
    Q_D(DocumentHighlighter);
    d->lineNumbers = numbers;
}

bool DocumentHighlighter::hasLineNumbers() const
{
    Q_D(const DocumentHighlighter);
    return d->lineNumbers;
}

void DocumentHighlighter::setFirstLineNumber(int number)
{
    Q_D(DocumentHighlighter);
    d->firstLineNumber = number;
}

int DocumentHighlighter::firstLineNumber() const
{
    Q_D(const DocumentHighlighter);
    return d->firstLineNumber;
}

void DocumentHighlighter::setShownLines(const LineRanges &ranges)
{
    Q_D(DocumentHighlighter);
    d->shownLines = ranges;
}

DocumentHighlighter::LineRanges DocumentHighlighter::shownLines() const
{
    Q_D(const DocumentHighlighter);
    return d->shownLines;
}

void DocumentHighlighter::setHighlightedLines(const LineRanges &ranges)
{
    Q_D(DocumentHighlighter);
    d->highlightedLines = ranges;
}

DocumentHighlighter::LineRanges DocumentHighlighter::highlightedLines() const
{
    Q_D(const DocumentHighlighter);
    return d->highlightedLines;
}

void DocumentHighlighter::setTabWidth(int width)
{
    Q_D(DocumentHighlighter);
    // A negative width becomes 0, the value for the format's own choice.
    d->tabWidth = std::max(0, width);
}

int DocumentHighlighter::tabWidth() const
{
    Q_D(const DocumentHighlighter);
    return d->tabWidth;
}
