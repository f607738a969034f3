/*
 * Turns highlighted lines into HTML, as a whole page or a single pre element. prepareRun() builds
 * the attribute strings that stay the same for a run, rangeStyle() makes the span for a format,
 * and appendLineStart() and endLine() put the optional wrapper around a line. Colours are written
 * either inline or as classes, and the style sheet is generated from the same style helpers and
 * class names as the spans, so the two must change together.
 */
#include "htmlhighlighter.h"
#include "renderstyle_p.h"
#include "documenthighlighter_p.h"
#include "format.h"

#include <QMetaEnum>

using namespace Lexora;

namespace
{
const QString containerClass = QStringLiteral("lexora");
const QString lineNumberClass = QStringLiteral("lx-line-number");
const QString highlightedClass = QStringLiteral("lx-highlighted");
// A highlighted line is painted across the whole block, not only behind its text.
const QString highlightedLayout = QStringLiteral("display:inline-block;min-width:100%");
const QString numberLayout = QStringLiteral("user-select:none");

// Enough for text between tags, where quotes and the greater-than sign may stand as they are.
// Values inside attributes go through toHtmlEscaped() instead, which also escapes quotes. The base
// class keeps a reference to this object, so it has to outlive every highlighter.
const TextEscaper textEscaper({{u'&', "&amp;"}, {u'<', "&lt;"}});

// The theme's editor background and normal text colour, for the element that holds the text.
QString containerDeclarations(const Theme &theme)
{
    QString declarations = QStringLiteral("background-color:") + StreamHighlighterPrivate::colorText(theme.editorColor(Theme::BackgroundColor));
    // A text colour of 0 means the theme sets none, and the declaration is left out.
    if (theme.textColor(Theme::Normal)) {
        declarations += QStringLiteral(";color:") + StreamHighlighterPrivate::colorText(theme.textColor(Theme::Normal));
    }
    return declarations;
}

RenderStyle lineNumberStyle(const Theme &theme)
{
    RenderStyle style;
    style.color = theme.editorColor(Theme::LineNumbers);
    // A colour of 0 is taken as unset, so that it does not come out as black.
    style.hasColor = style.color != 0;
    return style;
}

RenderStyle highlightedStyle(const Theme &theme)
{
    RenderStyle style;
    style.background = DocumentHighlighterPrivate::highlightColor(theme);
    style.hasBackground = style.background != 0;
    return style;
}

QString rule(const QString &selector, const QString &declarations)
{
    return selector + QLatin1Char('{') + declarations + QStringLiteral("}\n");
}

QString nestedSelector(const QString &cssClass)
{
    // A descendant selector such as ".lexora .lx-keyword", which keeps the rules from touching
    // elements outside the container.
    return QLatin1Char('.') + containerClass + QStringLiteral(" .") + cssClass;
}

// The rules of one theme; with @p reference, only what differs from that theme's rules.
QString themeRules(const Theme &theme, const Theme *reference)
{
    QString sheet;
    // The container's declarations are compared as one text: if either colour differs, the rule is
    // written again with all that the theme sets.
    if (!reference || containerDeclarations(theme) != containerDeclarations(*reference)) {
        QString declarations = containerDeclarations(theme);
        // The reference rule may have set a text colour, which would still apply where this theme
        // has none; inherit cancels it.
        if (reference && !theme.textColor(Theme::Normal)) {
            declarations += QStringLiteral(";color:inherit");
        }
        sheet += rule(QLatin1Char('.') + containerClass, declarations);
    }
    const auto add = [&](const QString &cssClass, const RenderStyle &style, const RenderStyle &referenceStyle, const QString &layout) {
        QString declarations = style.cssDeclarations(reference ? &referenceStyle : nullptr);
        // The layout does not depend on the theme, so it appears only in the base rules and still
        // applies beneath the rules of a second theme.
        if (!reference && !layout.isEmpty()) {
            declarations = declarations.isEmpty() ? layout : layout + QLatin1Char(';') + declarations;
        }
        // A style with nothing to declare, or nothing that differs from the reference, gets no
        // rule.
        if (!declarations.isEmpty()) {
            sheet += rule(nestedSelector(cssClass), declarations);
        }
    };
    // Counts through the enum values, so the styles from Keyword to Others have to stay
    // consecutive. Normal text is given no class by rangeStyle(); its colour comes from the
    // container.
    for (int i = Theme::Keyword; i <= Theme::Others; ++i) {
        const auto style = Theme::TextStyle(i);
        // Without a reference, the empty RenderStyle only fills the parameter; add() then passes a
        // null pointer for the comparison.
        add(HtmlHighlighter::cssClass(style), RenderStyle::ofTextStyle(theme, style), reference ? RenderStyle::ofTextStyle(*reference, style) : RenderStyle(), QString());
    }
    add(lineNumberClass, lineNumberStyle(theme), reference ? lineNumberStyle(*reference) : RenderStyle(), numberLayout);
    add(highlightedClass, highlightedStyle(theme), reference ? highlightedStyle(*reference) : RenderStyle(), highlightedLayout);
    return sheet;
}
}

// Adds the HTML options and markup to the shared line layout. The options last from run to run,
// while the strings for a run are rebuilt by prepareRun() and must not be used before it.
class Lexora::HtmlHighlighterPrivate : public DocumentHighlighterPrivate
{
public:
    HtmlHighlighterPrivate()
        : DocumentHighlighterPrivate(textEscaper)
    {
    }

    void prepareRun() override;
    Style rangeStyle(const Format &format) override;
    bool buildsStylesOnDemand() const override
    {
        return true;
    }
    void writeHeader(QTextStream &out) override;
    void appendLineStart(const QString &number, int lineNumber) override;
    void endLine() override;
    void writeFooter(QTextStream &out) override;

    QString containerAttribute() const;

    bool cssClasses = false;
    QString anchorPrefix;
    QString styleSheetUrl;

    // One run.
    QString numberStart;
    QString highlightedAttribute;
    QString escapedAnchorPrefix;
    // Carries from appendLineStart() to endLine() whether a span is open for the line.
    bool lineWrapped = false;
};

void HtmlHighlighterPrivate::prepareRun()
{
    // The base computes the width of the line numbers; without this call they would not line up.
    DocumentHighlighterPrivate::prepareRun();
    // With classes, the colours and the layout come from the style sheet, so the attributes only
    // name the class.
    if (cssClasses) {
        numberStart = QStringLiteral("<span class=\"") + lineNumberClass + QStringLiteral("\">");
        highlightedAttribute = QStringLiteral(" class=\"") + highlightedClass + QLatin1Char('"');
    } else {
        // Numbers that a reader's selection leaves out, so that copied code comes without them.
        const QString color = lineNumberStyle(m_theme).cssDeclarations();
        numberStart = QStringLiteral("<span style=\"") + (color.isEmpty() ? numberLayout : color + QLatin1Char(';') + numberLayout) + QStringLiteral("\">");
        const QString background = highlightedStyle(m_theme).cssDeclarations();
        // The layout is written even when the theme has no highlight colour; only the background
        // is then left out.
        highlightedAttribute = QStringLiteral(" style=\"") + highlightedLayout + (background.isEmpty() ? QString() : QLatin1Char(';') + background) + QLatin1Char('"');
    }
    // Escaped once here, because it is repeated in the id of every line written.
    escapedAnchorPrefix = anchorPrefix.toHtmlEscaped();
}

HtmlHighlighterPrivate::Style HtmlHighlighterPrivate::rangeStyle(const Format &format)
{
    const RenderStyle style = RenderStyle::ofFormat(format, m_theme);
    QString attributes;
    if (cssClasses) {
        // The class carries the text style; what the format has beyond it goes inline.
        const Theme::TextStyle textStyle = format.textStyle();
        QString declarations;
        // Normal text has no class to rely on, so its whole style goes inline.
        if (textStyle == Theme::Normal) {
            declarations = style.cssDeclarations();
        } else {
            const RenderStyle classStyle = RenderStyle::ofTextStyle(m_theme, textStyle);
            // Only the difference from the class is kept: a keyword format with a colour of its
            // own gets the keyword class plus an inline colour, and one that matches its class
            // gets the class alone.
            declarations = style.cssDeclarations(&classStyle);
            attributes = QStringLiteral(" class=\"") + HtmlHighlighter::cssClass(textStyle) + QLatin1Char('"');
        }
        if (!declarations.isEmpty()) {
            attributes += QStringLiteral(" style=\"") + declarations + QLatin1Char('"');
        }
    } else {
        const QString declarations = style.cssDeclarations();
        if (!declarations.isEmpty()) {
            attributes = QStringLiteral(" style=\"") + declarations + QLatin1Char('"');
        }
    }
    // Nothing to declare leaves both the opening and the closing text empty, which avoids a span
    // without attributes.
    if (attributes.isEmpty()) {
        return {};
    }
    return {QStringLiteral("<span") + attributes + QLatin1Char('>'), QStringLiteral("</span>")};
}

QString HtmlHighlighterPrivate::containerAttribute() const
{
    if (cssClasses) {
        return QStringLiteral(" class=\"") + containerClass + QLatin1Char('"');
    }
    return QStringLiteral(" style=\"") + containerDeclarations(m_theme) + QLatin1Char('"');
}

void HtmlHighlighterPrivate::writeHeader(QTextStream &out)
{
    // A fragment has no head and so carries no style sheet, even with classes; the page around it
    // has to supply one. HTML parsers drop a line break directly after the pre tag, so the one
    // written here adds no blank line.
    if (fragment) {
        out << "<pre" << containerAttribute() << ">\n";
        return;
    }
    out << "<!DOCTYPE html>\n";
    out << "<html><head>\n";
    out << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\n";
    out << "<title>" << (title.isEmpty() ? QStringLiteral("LexoraHighlighter") : title.toHtmlEscaped()) << "</title>\n";
    out << "<meta name=\"generator\" content=\"" << generatorText().toHtmlEscaped() << "\"/>\n";
    if (cssClasses) {
        // The embedded sheet covers the current theme only, without rules for a dark one.
        if (styleSheetUrl.isEmpty()) {
            out << "<style>\n" << HtmlHighlighter::styleSheet(m_theme) << "</style>\n";
        } else {
            out << "<link rel=\"stylesheet\" href=\"" << styleSheetUrl.toHtmlEscaped() << "\"/>\n";
        }
    }
    // On a page the body is the container, so the background fills the page and not just the block
    // of text.
    out << "</head><body" << containerAttribute() << "><pre>\n";
}

void HtmlHighlighterPrivate::appendLineStart(const QString &number, int lineNumber)
{
    // Lines with neither an anchor nor a highlight need no wrapper, which keeps the output
    // smaller.
    lineWrapped = !anchorPrefix.isEmpty() || lineHighlighted;
    if (lineWrapped) {
        lineBuffer += QStringLiteral("<span");
        if (!anchorPrefix.isEmpty()) {
            lineBuffer += QStringLiteral(" id=\"") + escapedAnchorPrefix + QString::number(qint64(lineNumber) + firstLineNumber - 1) + QLatin1Char('"');
        }
        if (lineHighlighted) {
            lineBuffer += highlightedAttribute;
        }
        lineBuffer += QLatin1Char('>');
    }
    // The number goes inside the wrapper, so a highlighted line is painted behind its number too.
    // It holds just an integer and spaces and needs no escaping.
    if (!number.isEmpty()) {
        lineBuffer += numberStart + number + QStringLiteral("</span>");
    }
}

void HtmlHighlighterPrivate::endLine()
{
    // Closed before the line break, which stays outside the inline block and separates it from the
    // next line.
    if (lineWrapped) {
        lineBuffer += QStringLiteral("</span>");
    }
    lineBuffer += QLatin1Char('\n');
}

void HtmlHighlighterPrivate::writeFooter(QTextStream &out)
{
    // Has to close what writeHeader() opened, so both must branch on the same option.
    out << (fragment ? "</pre>\n" : "</pre></body></html>\n");
}

HtmlHighlighter::HtmlHighlighter()
    : DocumentHighlighter(new HtmlHighlighterPrivate)
{
}

HtmlHighlighter::~HtmlHighlighter() = default;

void HtmlHighlighter::setCssClasses(bool classes)
{
    Q_D(HtmlHighlighter);
    d->cssClasses = classes;
}

bool HtmlHighlighter::hasCssClasses() const
{
    Q_D(const HtmlHighlighter);
    return d->cssClasses;
}

void HtmlHighlighter::setLineAnchorPrefix(const QString &prefix)
{
    Q_D(HtmlHighlighter);
    d->anchorPrefix = prefix;
}

QString HtmlHighlighter::lineAnchorPrefix() const
{
    Q_D(const HtmlHighlighter);
    return d->anchorPrefix;
}

void HtmlHighlighter::setStyleSheetUrl(const QString &url)
{
    Q_D(HtmlHighlighter);
    d->styleSheetUrl = url;
}

QString HtmlHighlighter::styleSheetUrl() const
{
    Q_D(const HtmlHighlighter);
    return d->styleSheetUrl;
}

QString HtmlHighlighter::cssClass(Theme::TextStyle style)
{
    // The class name follows the enum key, so renaming a style also changes the sheet and the
    // markup. A value without a key yields just "lx-".
    return QStringLiteral("lx-") + QString::fromLatin1(QMetaEnum::fromType<Theme::TextStyle>().valueToKey(style)).toLower();
}

QString HtmlHighlighter::styleSheet(const Theme &theme, const Theme &darkTheme)
{
    QString sheet = themeRules(theme, nullptr);
    if (darkTheme.isValid()) {
        // The dark rules use the same selectors as the base rules, and a media query adds no
        // specificity, so they win only by coming later. That is also why the differences from the
        // first theme are enough here.
        sheet += QStringLiteral("@media (prefers-color-scheme: dark) {\n") + themeRules(darkTheme, &theme) + QStringLiteral("}\n");
    }
    return sheet;
}
