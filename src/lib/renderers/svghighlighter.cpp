/*
 * Builds the picture in memory and writes it in writeFooter, because the root element's width and
 * height depend on the longest line and the number of lines. For each line, appendLineStart opens
 * a text element in lineBuffer, appendRange adds the ranges and puts their background rectangles
 * in lineRects, endLine closes the element, and writeLine adds both to body. All positions derive
 * from lineCount and column, so lineCount must stay the index of the current line until endLine
 * raises it.
 */
#include "svghighlighter.h"
#include "documenthighlighter_p.h"
#include "format.h"
#include "renderstyle_p.h"

#include <cmath>

using namespace Lexora;

namespace
{
// The metrics the picture is laid out with, in pixels: the advance of a monospaced font
// such as DejaVu Sans Mono at this size, the distance of the lines and the margin.
constexpr double fontSize = 14;
// 14 * 0.6021 makes 8.4294 pixels a column, so without a gutter column 10 starts at 8 + 84.294,
// written as 92.29.
constexpr double columnWidth = fontSize * 0.6021;
constexpr double lineHeight = 18;
// SVG places text by its baseline, not its top: the first line's top is at 8 and its text at y =
// 22.
constexpr double baseline = 14;
constexpr double margin = 8;

const TextEscaper textEscaper({{u'&', "&amp;"}, {u'<', "&lt;"}, {u'>', "&gt;"}, {u'"', "&quot;"}, {u'\'', "&apos;"}}, true);

// Two decimals at most, without trailing zeros.
QString number(double value)
{
    QString text = QString::number(value, 'f', 2);
    // The fixed format always has a decimal point here, so the loop cannot eat into the integer
    // part: 100.00 becomes "100" and 0.50 becomes "0.5".
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}

// fill="#rrggbb", with fill-opacity for a colour that is not opaque, as SVG 1.1 readers take it.
QString paint(QRgb color)
{
    // The colour is rebuilt as opaque first, so that its alpha shows up only in fill-opacity; an
    // alpha of 128 gives 0.5.
    QString text = QStringLiteral(" fill=\"") + StreamHighlighterPrivate::colorText(qRgb(qRed(color), qGreen(color), qBlue(color))) + QLatin1Char('"');
    if (qAlpha(color) != 255) {
        text += QStringLiteral(" fill-opacity=\"") + number(qAlpha(color) / 255.0) + QLatin1Char('"');
    }
    return text;
}

// A non-empty widthText replaces the number, for a width such as "100%" that must be written
// before the size of the picture is known.
QString rect(double x, double y, double width, QRgb color, const QString &widthText = QString())
{
    return QStringLiteral("<rect x=\"") + number(x) + QStringLiteral("\" y=\"") + number(y) + QStringLiteral("\" width=\"")
        + (widthText.isEmpty() ? number(width) : widthText) + QStringLiteral("\" height=\"") + number(lineHeight) + QLatin1Char('"') + paint(color)
        + QStringLiteral("/>\n");
}
}

class Lexora::SvgHighlighterPrivate : public DocumentHighlighterPrivate
{
public:
    SvgHighlighterPrivate()
        : DocumentHighlighterPrivate(textEscaper)
    {
        defaultTabWidth = 8;
    }

    // Holds for the current line only before endLine: with two lines finished, the third starts at
    // 8 + 2 * 18 = 44.
    double lineTop() const
    {
        return margin + lineCount * lineHeight;
    }
    // Columns count from the start of the text, after the gutter: with a gutter of 4 columns,
    // column 0 is at 8 + 4 * 8.4294, written as 41.72.
    double columnX(int column) const
    {
        return margin + (gutterColumns + column) * columnWidth;
    }

    void prepareRun() override;
    Style rangeStyle(const Format &format) override;
    void appendLineStart(const QString &number, int lineNumber) override;
    void appendRange(int formatId, QStringView text) override;
    void endLine() override;
    void writeLine(QTextStream &out) override;
    void writeFooter(QTextStream &out) override;

    // One run.
    std::vector<QRgb> backgrounds;
    QString body;
    // Kept apart from lineBuffer because a rectangle is found while its line's text element is
    // still open, and must come before that element.
    QString lineRects;
    int lineCount = 0;
    // In columns, without the gutter, which writeFooter adds.
    int widestLine = 0;
    int gutterColumns = 0;
};

void SvgHighlighterPrivate::prepareRun()
{
    DocumentHighlighterPrivate::prepareRun();
    backgrounds.clear();
    body.clear();
    lineCount = 0;
    widestLine = 0;
    gutterColumns = lineNumbers ? numberWidth + 1 : 0;
}

// Returns the opening and closing markup of a format and, as a side effect, records its background
// under the format's id for appendRange.
SvgHighlighterPrivate::Style SvgHighlighterPrivate::rangeStyle(const Format &format)
{
    const RenderStyle style = RenderStyle::ofFormat(format, m_theme);
    // Text has no background in SVG: a rectangle is drawn behind the range.
    const auto id = std::size_t(format.id());
    if (backgrounds.size() <= id) {
        backgrounds.resize(id + 1);
    }
    // 0 means no background, which is also what resize() puts in the slots of ids it skips.
    backgrounds[id] = style.hasBackground ? style.background : 0;

    QString attributes;
    if (style.hasColor) {
        attributes += paint(style.color);
    }
    if (style.bold) {
        attributes += QStringLiteral(" font-weight=\"bold\"");
    }
    if (style.italic) {
        attributes += QStringLiteral(" font-style=\"italic\"");
    }
    // Both decorations share one attribute, as XML forbids giving an attribute twice in an
    // element.
    if (style.underline || style.strikeThrough) {
        attributes += QStringLiteral(" text-decoration=\"") + QLatin1String(style.underline ? "underline" : "")
            + QLatin1String(style.underline && style.strikeThrough ? " " : "") + QLatin1String(style.strikeThrough ? "line-through" : "") + QLatin1Char('"');
    }
    // An empty pair keeps ranges without a style of their own free of a useless tspan.
    if (attributes.isEmpty()) {
        return {};
    }
    return {QStringLiteral("<tspan") + attributes + QLatin1Char('>'), QStringLiteral("</tspan>")};
}

void SvgHighlighterPrivate::appendLineStart(const QString &number, int)
{
    lineRects.clear();
    if (lineHighlighted && highlightColor(m_theme)) {
        // Added first, so the backgrounds of ranges are painted over the line's highlight.
        lineRects += rect(0, lineTop(), 0, highlightColor(m_theme), QStringLiteral("100%"));
    }
    // The parameter hides the helper of the same name, hence ::number. Without xml:space, runs of
    // spaces would collapse and the text would drift from its columns.
    lineBuffer += QStringLiteral("<text x=\"") + ::number(margin) + QStringLiteral("\" y=\"") + ::number(lineTop() + baseline)
        + QStringLiteral("\" xml:space=\"preserve\">");
    if (!number.isEmpty() && m_theme.editorColor(Theme::LineNumbers)) {
        lineBuffer += QStringLiteral("<tspan") + paint(m_theme.editorColor(Theme::LineNumbers)) + QLatin1Char('>') + number + QStringLiteral("</tspan>");
    } else {
        lineBuffer += number;
    }
}

void SvgHighlighterPrivate::appendRange(int formatId, QStringView text)
{
    // Saved before the text is appended, since the width of the rectangle is the distance column
    // has moved by then.
    const int startColumn = column;
    const QRgb background = formatId >= 0 && std::size_t(formatId) < backgrounds.size() ? backgrounds[std::size_t(formatId)] : 0;
    if (!background) {
        DocumentHighlighterPrivate::appendRange(formatId, text);
        return;
    }
    // The range starts where its rectangle does, whatever the font's advance.
    const Style &markup = style(formatId);
    // The outer tspan carries only the position, as the style's markup may be empty; the two are
    // closed in reverse order.
    lineBuffer += QStringLiteral("<tspan x=\"") + number(columnX(startColumn)) + QStringLiteral("\">") + markup.first;
    appendText(text);
    lineBuffer += markup.second + QStringLiteral("</tspan>");
    lineRects += rect(columnX(startColumn), lineTop(), (column - startColumn) * columnWidth, background);
}

void SvgHighlighterPrivate::endLine()
{
    lineBuffer += QStringLiteral("</text>\n");
    widestLine = std::max(widestLine, column);
    ++lineCount;
}

void SvgHighlighterPrivate::writeLine(QTextStream &)
{
    // SVG paints in document order, so the rectangles must precede the text or they would cover
    // it.
    body += lineRects;
    body += lineBuffer;
}

void SvgHighlighterPrivate::writeFooter(QTextStream &out)
{
    // Rounded up so that the last column is not clipped: 80 columns without a gutter need 16 +
    // 674.352 pixels, which gives 691.
    const QString width = number(std::ceil(2 * margin + (gutterColumns + widestLine) * columnWidth));
    const QString height = number(2 * margin + lineCount * lineHeight);
    // An XML declaration may stand only at the very start of a document, so a fragment meant for
    // embedding goes without.
    if (!fragment) {
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    }
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height << "\" viewBox=\"0 0 " << width << ' ' << height
        << "\" font-family=\"DejaVu Sans Mono, Liberation Mono, Menlo, Consolas, monospace\" font-size=\"" << number(fontSize) << "\">\n";
    if (!title.isEmpty()) {
        out << "<title>" << escaper.escaped(title) << "</title>\n";
    }
    out << "<desc>" << escaper.escaped(generatorText()) << "</desc>\n";
    out << "<rect width=\"100%\" height=\"100%\"" << paint(m_theme.editorColor(Theme::BackgroundColor)) << "/>\n";
    // Text without a fill of its own inherits this one; with no theme colour the attribute is left
    // out and SVG's default black applies.
    out << "<g" << (m_theme.textColor(Theme::Normal) ? paint(m_theme.textColor(Theme::Normal)) : QString()) << ">\n";
    out << body;
    out << "</g>\n</svg>\n";
    body.clear();
}

SvgHighlighter::SvgHighlighter()
    : DocumentHighlighter(new SvgHighlighterPrivate)
{
}

SvgHighlighter::~SvgHighlighter() = default;
