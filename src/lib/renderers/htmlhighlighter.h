#ifndef LEXORA_HTMLHIGHLIGHTER_H
#define LEXORA_HTMLHIGHLIGHTER_H

#include "documenthighlighter.h"
#include "lexora_export.h"
#include "theme.h"

#include <QString>

namespace Lexora
{
class HtmlHighlighterPrivate;

/**
 * @brief Writes highlighted text as HTML.
 *
 * Writes a highlighted file as HTML: by default one self-contained page with
 * inline styles; on request only the pre element (setFragment()), CSS classes with
 * a style sheet instead of inline styles, line numbers and an anchor per line.
 *
 * Set a definition and a theme, name the output with setOutputFile() or
 * setOutputDevice(), then call highlightFile() or highlightData(); or take the
 * result of highlightToString(). Each run consumes the output.
 *
 * With CSS classes, for a page of one's own that carries the style sheet once:
 *
 * @code{.cpp}
 * Lexora::HtmlHighlighter html;
 * html.setDefinition(repository.definitionForName(QStringLiteral("C++")));
 * html.setTheme(repository.theme(QStringLiteral("Galeth Light")));
 * html.setFragment(true);        // the pre element only
 * html.setCssClasses(true);      // class="lx-keyword" … instead of inline styles
 * const QString fragment = html.highlightToString(code);
 * const QString css = Lexora::HtmlHighlighter::styleSheet(repository.theme(QStringLiteral("Galeth Light")),
 *                                                         repository.theme(QStringLiteral("Galeth Dark")));
 * @endcode
 */
class LEXORA_EXPORT HtmlHighlighter : public DocumentHighlighter
{
public:
    /// A highlighter that writes a page with inline styles; set a definition, a theme and an output.
    HtmlHighlighter();
    /// Destroys the highlighter; outputs given by the caller stay open.
    ~HtmlHighlighter() override;

    /// CSS classes instead of inline styles: the element that holds the text gets the class
    /// "lexora" and every range the class of its text style (cssClass()), with inline styles
    /// only for what the definition or the theme gives a format beyond its text style.
    /// A page carries the theme's style sheet, or links to styleSheetUrl(). Off by default.
    void setCssClasses(bool classes);
    /// Whether CSS classes are written instead of inline styles.
    bool hasCssClasses() const;

    /// An id for every line: @p prefix followed by the line's number, so that "#L12" reaches
    /// line 12 for the prefix "L". Empty (the default): no ids.
    void setLineAnchorPrefix(const QString &prefix);
    /// The prefix of the line ids; empty when lines get no ids.
    QString lineAnchorPrefix() const;

    /// With CSS classes, a page links to this style sheet instead of carrying one.
    void setStyleSheetUrl(const QString &url);
    /// The style sheet a page with CSS classes links to; empty when the page carries its own.
    QString styleSheetUrl() const;

    /// The class of a text style: "lx-" and the style's name in lower case, as "lx-keyword".
    static QString cssClass(Theme::TextStyle style);
    /// The style sheet for the classes: @p theme's colours, and those of @p darkTheme (when
    /// valid) for readers whose system prefers dark colours ("prefers-color-scheme").
    static QString styleSheet(const Theme &theme, const Theme &darkTheme = Theme());

private:
    Q_DECLARE_PRIVATE(HtmlHighlighter)
};
}

#endif
