#ifndef LEXORA_SYNTAXHIGHLIGHTER_H
#define LEXORA_SYNTAXHIGHLIGHTER_H

#include "abstracthighlighter.h"
#include "lexora_export.h"

#include <QSyntaxHighlighter>
#include <QTextBlock>

QT_BEGIN_NAMESPACE
class QTextDocument;
QT_END_NAMESPACE

namespace Lexora
{
class SyntaxHighlighterPrivate;

/**
 * Highlights a QTextDocument with a definition and a theme.
 *
 * Each block stores the highlighting state at its end and the folding markers it
 * leaves unmatched. When an edit changes that information, the next block is
 * highlighted again from the event loop, so a change runs down the document only
 * as far as it has an effect.
 *
 * Changing the definition re-highlights the document; changing the theme does
 * not: call rehighlight() afterwards to repaint everything in the new colours.
 */
class LEXORA_EXPORT SyntaxHighlighter : public QSyntaxHighlighter, public AbstractHighlighter
{
    Q_OBJECT

public:
    explicit SyntaxHighlighter(QObject *parent = nullptr);
    explicit SyntaxHighlighter(QTextDocument *document);
    ~SyntaxHighlighter() override;

    void setDefinition(const Definition &def) override;
    void setTheme(const Theme &theme) override;

    /// Whether @p startBlock opens a folding region that it does not close itself.
    bool startsFoldingRegion(const QTextBlock &startBlock) const;
    /**
     * The block that closes the last region opened in @p startBlock, with nested
     * regions of the same kind paired up; an invalid block when the region is
     * never closed or @p startBlock opens none.
     */
    QTextBlock findFoldingRegionEnd(const QTextBlock &startBlock) const;

protected:
    void highlightBlock(const QString &text) override;
    void applyFormat(int offset, int length, const Format &format) override;
    void applyFolding(int offset, int length, FoldingRegion region) override;

private:
    Q_DECLARE_PRIVATE_D(AbstractHighlighter::d_ptr, SyntaxHighlighter)
};
}

#endif
