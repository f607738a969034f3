/*
 * Carries the command's layout options over to a document renderer. The constructor copies the
 * option values but keeps a pointer to the format, which must therefore outlive the settings.
 * create() changes nothing in them, so it can be called repeatedly, and each call hands the caller
 * a new renderer to own.
 */
#include "documentsettings.h"

#include "commandline.h"
#include "outputformat.h"

#include <Lexora/HtmlHighlighter>
#include <Lexora/LatexHighlighter>
#include <Lexora/RtfHighlighter>
#include <Lexora/SvgHighlighter>

#include <climits>

using namespace Lexora;

DocumentSettings::DocumentSettings(const CommandLine &options, const OutputFormat &documentFormat, bool numbered)
    : format(&documentFormat)
    , numbers(numbered)
    , firstNumber(int(std::min<qint64>(options.firstNumber, INT_MAX)))
    , shownLines(options.ranges.toDocumentRanges())
    , highlightedLines(options.highlightedLines.toDocumentRanges())
    , tabWidth(options.tabWidth)
    , cssClasses(options.htmlClasses)
{
}

std::unique_ptr<DocumentHighlighter> DocumentSettings::create() const
{
    std::unique_ptr<DocumentHighlighter> highlighter;
    // The format must be set by now; a default-constructed object holds a null pointer.
    switch (format->kind) {
    case OutputFormat::Kind::Latex:
        highlighter = std::make_unique<LatexHighlighter>();
        break;
    case OutputFormat::Kind::Rtf:
        highlighter = std::make_unique<RtfHighlighter>();
        break;
    case OutputFormat::Kind::Svg:
        highlighter = std::make_unique<SvgHighlighter>();
        break;
    default: {
        // Held by its own type until the HTML settings are made, then moved into the general
        // pointer for the settings shared by the formats.
        auto html = std::make_unique<HtmlHighlighter>();
        html->setFragment(format->kind == OutputFormat::Kind::HtmlFragment);
        html->setCssClasses(cssClasses);
        html->setStyleSheetUrl(styleSheetUrl);
        html->setLineAnchorPrefix(anchorPrefix);
        highlighter = std::move(html);
        break;
    }
    }
    highlighter->setLineNumbers(numbers);
    highlighter->setFirstLineNumber(firstNumber);
    highlighter->setShownLines(shownLines);
    highlighter->setHighlightedLines(highlightedLines);
    // Zero is passed on as a width; a negative value leaves the renderer's default.
    if (tabWidth >= 0) {
        highlighter->setTabWidth(tabWidth);
    }
    return highlighter;
}
