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
 * Base class of every highlighter. Subclasses call highlightLine() once per
 * line, in document order, with the state returned for the previous line, and
 * receive the formatted ranges through applyFormat() and the folding markers
 * through applyFolding().
 *
 * For a non-empty line the ranges are contiguous, in increasing order, cover
 * the whole line, and neighbouring ranges of the same format come as one. An
 * empty line gets one call with length 0. Folding markers are reported when
 * their rule matches, before the matched text; an end marker before a begin
 * marker of the same match.
 */
class LEXORA_EXPORT AbstractHighlighter
{
public:
    AbstractHighlighter();
    virtual ~AbstractHighlighter();
    AbstractHighlighter(const AbstractHighlighter &) = delete;
    AbstractHighlighter &operator=(const AbstractHighlighter &) = delete;

    Definition definition() const;
    /// Takes effect at the next line; the definition is loaded on first use.
    virtual void setDefinition(const Definition &def);

    Theme theme() const;
    virtual void setTheme(const Theme &theme);

protected:
    /// For subclasses that bring an extended private object; takes ownership of @p dd.
    explicit AbstractHighlighter(AbstractHighlighterPrivate *dd);

    /// Highlights one line (without its terminator) and returns the state after it.
    State highlightLine(QStringView text, const State &state);

    virtual void applyFormat(int offset, int length, const Format &format) = 0;
    virtual void applyFolding(int offset, int length, FoldingRegion region);

    AbstractHighlighterPrivate *d_ptr;

private:
    Q_DECLARE_PRIVATE(AbstractHighlighter)
};
}

#endif
