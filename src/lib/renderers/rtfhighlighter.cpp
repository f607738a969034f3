/*
 * Writes each line as a shaded RTF paragraph and each styled range as a group that refers to
 * colours by their index in the document's colour table. The table is filled while prepareRun()
 * and rangeStyle() run and is written out by writeHeader(), so a colour has to be registered
 * through colorIndex() before the header; an index handed out later would point past the written
 * table. The text escaper keeps the output ASCII, and the line hooks add their markup to
 * lineBuffer.
 */
#include "rtfhighlighter.h"
#include "documenthighlighter_p.h"
#include "format.h"
#include "renderstyle_p.h"

using namespace Lexora;

namespace
{
// \uN takes a signed 16-bit number; the "?" after it is what a reader without Unicode shows.
void appendUnicode(QString &out, char16_t unit)
{
    out += QStringLiteral("\\u") + QString::number(qint16(unit)) + QLatin1Char('?');
}

// The space after \tab ends the control word and is not shown; without it, letters that follow
// would be read as part of the word.
const TextEscaper textEscaper({{u'\\', "\\\\"}, {u'{', "\\{"}, {u'}', "\\}"}, {u'\t', "\\tab "}}, true, &appendUnicode);
}

class Lexora::RtfHighlighterPrivate : public DocumentHighlighterPrivate
{
public:
    RtfHighlighterPrivate()
        : DocumentHighlighterPrivate(textEscaper)
    {
    }

    /// The entry of @p color in the colour table (from 1; 0 is the reader's automatic colour).
    int colorIndex(QRgb color);

    void prepareRun() override;
    Style rangeStyle(const Format &format) override;
    void writeHeader(QTextStream &out) override;
    void appendLineStart(const QString &number, int lineNumber) override;
    void endLine() override;
    void writeFooter(QTextStream &out) override;

    // One run.
    QList<QRgb> colorTable;
    int background = 0;
    int highlight = 0;
    int lineNumberColor = 0;
};

// Looks the colour up without its alpha and appends it when it is new. The first colour lands at
// position 0 and gets index 1, and asking for it again returns 1 without a second entry.
int RtfHighlighterPrivate::colorIndex(QRgb color)
{
    const QRgb rgb = color & 0xffffff;
    qsizetype index = colorTable.indexOf(rgb);
    if (index < 0) {
        index = colorTable.size();
        colorTable << rgb;
    }
    return int(index) + 1;
}

void RtfHighlighterPrivate::prepareRun()
{
    DocumentHighlighterPrivate::prepareRun();
    // Indices belong to one run; entries kept from an earlier theme would only swell the table.
    colorTable.clear();
    background = colorIndex(m_theme.editorColor(Theme::BackgroundColor));
    // Without a highlight colour, highlighted lines are shaded like the others.
    highlight = highlightColor(m_theme) ? colorIndex(highlightColor(m_theme)) : background;
    lineNumberColor = m_theme.editorColor(Theme::LineNumbers) ? colorIndex(m_theme.editorColor(Theme::LineNumbers)) : 0;
    // Registered here for its place in the table, not for the index: writeHeader() asks for it
    // after the table has been written, when a new entry would come too late.
    colorIndex(m_theme.textColor(Theme::Normal));
}

// Adds colours to the table as a side effect, so it has to see the formats before writeHeader()
// runs and cannot wait until a range needs it.
RtfHighlighterPrivate::Style RtfHighlighterPrivate::rangeStyle(const Format &format)
{
    const RenderStyle style = RenderStyle::ofFormat(format, m_theme);
    QString words;
    if (style.hasColor) {
        words += QStringLiteral("\\cf") + QString::number(colorIndex(style.color));
    }
    if (style.hasBackground) {
        // Character shading for current word processors, \cb for older readers.
        const QString index = QString::number(colorIndex(style.background));
        words += QStringLiteral("\\chshdng0\\chcbpat") + index + QStringLiteral("\\cb") + index;
    }
    if (style.bold) {
        words += QStringLiteral("\\b");
    }
    if (style.italic) {
        words += QStringLiteral("\\i");
    }
    if (style.underline) {
        words += QStringLiteral("\\ul");
    }
    if (style.strikeThrough) {
        words += QStringLiteral("\\strike");
    }
    if (words.isEmpty()) {
        return {};
    }
    // The group confines the formatting to the range, and the space ends the last control word.
    // Bold text with colour index 4 becomes "{\cf4\b " and "}".
    return {QLatin1Char('{') + words + QLatin1Char(' '), QStringLiteral("}")};
}

void RtfHighlighterPrivate::writeHeader(QTextStream &out)
{
    out << "{\\rtf1\\ansi\\deff0\\uc1\n";
    out << "{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\n";
    // The semicolon right after \colortbl is the empty entry 0, which makes the indices of
    // colorIndex() start at 1.
    out << "{\\colortbl;";
    for (const QRgb color : std::as_const(colorTable)) {
        out << "\\red" << qRed(color) << "\\green" << qGreen(color) << "\\blue" << qBlue(color) << ';';
    }
    out << "}\n";
    out << "{\\info";
    if (!title.isEmpty()) {
        // Escaped, since a brace in the title would otherwise end the group early.
        out << "{\\title " << escaper.escaped(title) << '}';
    }
    out << "{\\doccomm " << escaper.escaped(generatorText()) << "}}\n";
    // Half-inch margins: code wants the width of the page.
    out << "\\margl720\\margr720\\margt720\\margb720\n";
    // \fs counts half-points, so 20 is a 10-point font.
    out << "\\f0\\fs20";
    if (m_theme.textColor(Theme::Normal)) {
        out << "\\cf" << colorIndex(m_theme.textColor(Theme::Normal));
    }
    out << '\n';
}

// \pard resets the paragraph properties first, so the shading of a highlighted line does not run
// on into the next one. A number without a colour of its own is added bare, and an empty one adds
// nothing.
void RtfHighlighterPrivate::appendLineStart(const QString &number, int)
{
    // A paragraph per line, shaded with the background, or with the highlight colour.
    lineBuffer += QStringLiteral("\\pard\\shading0\\cbpat") + QString::number(lineHighlighted ? highlight : background) + QLatin1Char(' ');
    if (!number.isEmpty() && lineNumberColor) {
        lineBuffer += QStringLiteral("{\\cf") + QString::number(lineNumberColor) + QLatin1Char(' ') + number + QLatin1Char('}');
    } else {
        lineBuffer += number;
    }
}

void RtfHighlighterPrivate::endLine()
{
    lineBuffer += QStringLiteral("\\par\n");
}

void RtfHighlighterPrivate::writeFooter(QTextStream &out)
{
    out << "}\n";
}

RtfHighlighter::RtfHighlighter()
    : DocumentHighlighter(new RtfHighlighterPrivate)
{
}

RtfHighlighter::~RtfHighlighter() = default;
