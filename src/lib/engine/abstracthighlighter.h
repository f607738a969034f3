#ifndef LEXORA_ABSTRACTHIGHLIGHTER_H
#define LEXORA_ABSTRACTHIGHLIGHTER_H

#include "definition.h"
#include "foldingregion.h"
#include "lexora_export.h"
#include "state.h"
#include "theme.h"

#include <QStringView>

namespace Lexora
{
class AbstractHighlighterPrivate;
class Format;

/**
 * @brief The base of every highlighter: runs the engine over lines of text.
 *
 * A highlighter holds a definition and a theme. A subclass calls highlightLine()
 * once per line, in document order, with the state returned for the previous line,
 * and receives the formatted ranges through applyFormat() and the folding markers
 * through applyFolding(). What a format means is up to the subclass: a character
 * format of a text document, an HTML span, terminal escape sequences.
 *
 * @snippet render/rangeprinter.h own highlighter
 *
 * For a non-empty line the ranges are contiguous, in increasing order, cover the
 * whole line, and neighbouring ranges of the same format come as one. An empty line
 * gets one call with length 0. Folding markers are reported when their rule
 * matches, before the matched text; for one match an end marker comes before a
 * begin marker.
 *
 * The definition is loaded on the first line highlighted with it. When the
 * repository reloads, the definition becomes invalid and the highlighter looks it
 * up again by name at its next line. A highlighter is used from the thread that
 * uses its repository.
 */
class LEXORA_EXPORT AbstractHighlighter
{
public:
    /// A highlighter without a definition (every line gets one invalid format) and with an invalid theme.
    AbstractHighlighter();
    /// Destroys the highlighter; the definition and theme stay with the repository.
    virtual ~AbstractHighlighter();
    AbstractHighlighter(const AbstractHighlighter &) = delete;
    AbstractHighlighter &operator=(const AbstractHighlighter &) = delete;

    /// The definition the highlighter uses.
    Definition definition() const;
    /// Uses @p def from the next line on; the definition is loaded on first use.
    virtual void setDefinition(const Definition &def);

    /// The theme the highlighter paints with.
    Theme theme() const;
    /**
     * Paints with @p theme from now on. The engine itself never reads the theme:
     * it is there for the subclass, which asks formats for their colours in it.
     */
    virtual void setTheme(const Theme &theme);

protected:
    /// For subclasses inside the library that bring an extended private object; takes ownership of @p dd.
    explicit AbstractHighlighter(AbstractHighlighterPrivate *dd);

    /**
     * Highlights one line, @p text without its line terminator, starting in @p state,
     * the state returned for the previous line (a default-constructed State for the
     * first line). Calls applyFormat() and applyFolding() for the line, then returns
     * the state after it.
     */
    State highlightLine(QStringView text, const State &state);

    /**
     * Receives one formatted range of the line being highlighted: @p length UTF-16
     * code units from @p offset, in @p format. The format is invalid when neither the
     * rule nor the context names one, and for every line when the highlighter has no
     * valid definition.
     */
    virtual void applyFormat(int offset, int length, const Format &format) = 0;
    /**
     * Receives a folding marker of the line being highlighted: the rule's match of
     * @p length code units at @p offset begins or ends @p region. Does nothing by default.
     */
    virtual void applyFolding(int offset, int length, FoldingRegion region);

    /// The private data, owned by the highlighter.
    AbstractHighlighterPrivate *d_ptr;

private:
    Q_DECLARE_PRIVATE(AbstractHighlighter)
};
}

#endif
