/*
 * Turns highlighted ranges into LaTeX commands inside a fancyvrb Verbatim environment. Colours are
 * declared once in the preamble under names made from their values, and the header, line starts
 * and ranges refer to them by name alone, so preamble() has to gather whatever colour the other
 * methods may use. rangeStyle() gives the opening and closing markup of a format,
 * appendLineStart() and endLine() bracket a line in lineBuffer, and writeHeader() and
 * writeFooter() put a document around the environment unless a fragment is wanted.
 */
#include "latexhighlighter.h"
#include "documenthighlighter_p.h"
#include "format.h"
#include "renderstyle_p.h"

using namespace Lexora;

namespace
{
// Inside Verbatim with commandchars=\\\{\}, only the backslash and the braces are not taken as they
// are; the quotes would come out curly.
const TextEscaper textEscaper({{u'\\', "\\textbackslash{}"}, {u'{', "\\{"}, {u'}', "\\}"}, {u'\'', "\\textquotesingle{}"}, {u'`', "\\textasciigrave{}"}},
                              true);

// Colours are named by their value, so that fragments of any definition in one theme share them.
QString colorName(QRgb color)
{
    // The alpha byte is masked off and the digits are padded to six: 0xff00a0ff gives a0ff, then
    // 00a0ff, and so the name lx00a0ff.
    return QStringLiteral("lx") + QString::number(color & 0xffffff, 16).rightJustified(6, QLatin1Char('0'));
}

// Text in a comment line, which ends at the first line break.
QString commentText(const QString &text)
{
    QString result = text;
    // The line and paragraph separators have Unicode categories of their own, so the control
    // category, which covers line feeds, carriage returns and tabs, does not catch them. "a\nb"
    // becomes "a b"; with the break left in, "b" would be set as document text.
    for (QChar &c : result) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            c = QLatin1Char(' ');
        }
    }
    return result;
}
}

class Lexora::LatexHighlighterPrivate : public DocumentHighlighterPrivate
{
public:
    LatexHighlighterPrivate()
        : DocumentHighlighterPrivate(textEscaper)
    {
        defaultTabWidth = 8;
    }

    QString preamble() const;
    Style rangeStyle(const Format &format) override;
    void writeHeader(QTextStream &out) override;
    void appendLineStart(const QString &number, int lineNumber) override;
    void endLine() override;
    void writeFooter(QTextStream &out) override;
};

// Works from the current theme and definition alone, so it can be called without a run, and its
// result goes stale when either of them changes.
QString LatexHighlighterPrivate::preamble() const
{
    QList<QRgb> colors;
    // Colours the theme does not set are left out, and so is what would be painted with them.
    for (const QRgb color : {m_theme.editorColor(Theme::BackgroundColor), m_theme.textColor(Theme::Normal), m_theme.editorColor(Theme::LineNumbers),
                             highlightColor(m_theme)}) {
        if (color) {
            colors << color;
        }
    }
    // Formats of included definitions count too, since a range may carry any of them and
    // rangeStyle() would then name a colour that has no definition.
    for (const auto &format : allFormats()) {
        const RenderStyle style = RenderStyle::ofFormat(format, m_theme);
        if (style.hasColor) {
            colors << style.color;
        }
        if (style.hasBackground) {
            colors << style.background;
        }
    }
    QString text = QStringLiteral("\\usepackage{xcolor}\n\\usepackage{fancyvrb}\n");
    QList<QRgb> defined;
    for (const QRgb color : std::as_const(colors)) {
        const QRgb rgb = color & 0xffffff;
        // Compared without alpha, as the names are: 0xff112233 and 0x80112233 share lx112233,
        // which is defined once.
        if (!defined.contains(rgb)) {
            defined << rgb;
            text += QStringLiteral("\\definecolor{%1}{HTML}{%2}\n").arg(colorName(rgb), QString::number(rgb, 16).rightJustified(6, QLatin1Char('0')).toUpper());
        }
    }
    // Struck-out text without a package of its own: a rule across the box of the text.
    text += QStringLiteral("\\providecommand{\\lexorastrikeout}[1]{\\setbox0\\hbox{#1}\\rlap{\\rule[0.6ex]{\\wd0}{0.4pt}}\\box0}\n");
    return text;
}

// Nests the commands with the background outermost and closes as many braces as it opens. Bold
// text in 0xff0000 without a background gets "\textcolor{lxff0000}{\textbf{" before it and "}}"
// after it; a plain format gets two empty strings.
LatexHighlighterPrivate::Style LatexHighlighterPrivate::rangeStyle(const Format &format)
{
    const RenderStyle style = RenderStyle::ofFormat(format, m_theme);
    Style markup;
    const auto wrap = [&markup](const QString &command) {
        markup.first += command + QLatin1Char('{');
        markup.second += QLatin1Char('}');
    };
    if (style.hasBackground) {
        wrap(QStringLiteral("\\colorbox{") + colorName(style.background) + QLatin1Char('}'));
    }
    if (style.hasColor) {
        wrap(QStringLiteral("\\textcolor{") + colorName(style.color) + QLatin1Char('}'));
    }
    if (style.bold) {
        wrap(QStringLiteral("\\textbf"));
    }
    if (style.italic) {
        wrap(QStringLiteral("\\textit"));
    }
    if (style.underline) {
        wrap(QStringLiteral("\\underline"));
    }
    if (style.strikeThrough) {
        wrap(QStringLiteral("\\lexorastrikeout"));
    }
    return markup;
}

void LatexHighlighterPrivate::writeHeader(QTextStream &out)
{
    // A fragment skips all of this, the colour definitions included, and starts directly with the
    // Verbatim environment.
    if (!fragment) {
        out << "% " << commentText(generatorText()) << '\n';
        if (!title.isEmpty()) {
            out << "% " << commentText(title) << '\n';
        }
        out << "\\documentclass{article}\n"
               "\\usepackage[T1]{fontenc}\n"
               "\\usepackage[utf8]{inputenc}\n"
               "\\usepackage{lmodern}\n"
            << preamble();
        if (m_theme.editorColor(Theme::BackgroundColor)) {
            out << "\\pagecolor{" << colorName(m_theme.editorColor(Theme::BackgroundColor)) << "}\n";
        }
        out << "\\pagestyle{empty}\n\\begin{document}\n";
    }
    out << "\\begin{Verbatim}[commandchars=\\\\\\{\\},formatcom={";
    if (m_theme.textColor(Theme::Normal)) {
        out << "\\color{" << colorName(m_theme.textColor(Theme::Normal)) << '}';
    }
    // With no \fboxsep, \colorbox adds no padding, so text with a background keeps its place in
    // the columns. The setting is part of formatcom and therefore also holds in a fragment.
    out << "\\setlength{\\fboxsep}{0pt}}]\n";
}

void LatexHighlighterPrivate::appendLineStart(const QString &number, int)
{
    // Opens a box that endLine() closes; the line number, when there is one, lies inside it. A
    // colour of 0 means the theme sets none, and then the line gets no box.
    if (lineHighlighted && highlightColor(m_theme)) {
        lineBuffer += QStringLiteral("\\colorbox{") + colorName(highlightColor(m_theme)) + QStringLiteral("}{");
    }
    if (!number.isEmpty()) {
        if (const QRgb color = m_theme.editorColor(Theme::LineNumbers)) {
            lineBuffer += QStringLiteral("\\textcolor{") + colorName(color) + QStringLiteral("}{") + number + QLatin1Char('}');
        } else {
            lineBuffer += number;
        }
    }
}

void LatexHighlighterPrivate::endLine()
{
    // The condition has to match the one in appendLineStart(), or the braces of the line no longer
    // balance. The box closes before the line break because Verbatim reads and sets its content
    // line by line.
    if (lineHighlighted && highlightColor(m_theme)) {
        lineBuffer += QLatin1Char('}');
    }
    lineBuffer += QLatin1Char('\n');
}

void LatexHighlighterPrivate::writeFooter(QTextStream &out)
{
    out << "\\end{Verbatim}\n";
    // Closes the document only where writeHeader() began one.
    if (!fragment) {
        out << "\\end{document}\n";
    }
}

LatexHighlighter::LatexHighlighter()
    : DocumentHighlighter(new LatexHighlighterPrivate)
{
}

LatexHighlighter::~LatexHighlighter() = default;

QString LatexHighlighter::preamble() const
{
    Q_D(const LatexHighlighter);
    return d->preamble();
}
