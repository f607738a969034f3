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
 * @brief Highlights a QTextDocument, such as that of a QPlainTextEdit.
 *
 * @snippet widgets/codeview.cpp highlighter
 *
 * Qt calls the highlighter block by block (one block per line) whenever the
 * document changes. Each block stores the highlighting state at its end and the
 * folding markers it leaves unmatched. When an edit changes that information, the
 * next block is highlighted again from the event loop, so a change runs down the
 * document only as far as it has an effect.
 *
 * Changing the definition re-highlights the document; changing the theme does
 * not: call rehighlight() afterwards to repaint everything in the new colours.
 * Only the text colours and font attributes of the formats are set; the editor's
 * own background and default text colour are the application's to choose, for
 * example from Theme::editorColor().
 *
 * startsFoldingRegion() and findFoldingRegionEnd() tell an editor which blocks can
 * be folded and where the fold ends.
 *
 * The highlighter lives on the thread of its document and uses the event loop
 * of that thread. As a QObject it belongs to its parent (the document, for the
 * second constructor); the definition's repository must outlive it.
 */
class LEXORA_EXPORT SyntaxHighlighter : public QSyntaxHighlighter, public AbstractHighlighter
{
    Q_OBJECT

public:
    /// A highlighter without a document, owned by @p parent; attach one with setDocument().
    explicit SyntaxHighlighter(QObject *parent = nullptr);
    /// A highlighter of @p document, which becomes its parent.
    explicit SyntaxHighlighter(QTextDocument *document);
    /// Detaches from the document.
    ~SyntaxHighlighter() override;

    /// Uses @p def and highlights the whole document again when it differs from the current definition.
    void setDefinition(const Definition &def) override;
    /// Paints with @p theme from the next highlighted block on; call rehighlight() to repaint everything.
    void setTheme(const Theme &theme) override;

    /// Whether @p startBlock opens a folding region that it does not close itself.
    bool startsFoldingRegion(const QTextBlock &startBlock) const;
    /**
     * The block that closes the last region opened in @p startBlock, with nested
     * regions of the same kind paired up; an invalid block when the region is
     * never closed or @p startBlock opens none. A fold hides the blocks after
     * @p startBlock up to and including the returned one.
     */
    QTextBlock findFoldingRegionEnd(const QTextBlock &startBlock) const;

protected:
    /// Highlights the current block of the document; called by Qt.
    void highlightBlock(const QString &text) override;
    /// Sets the character format of the range, converted from @p format with the theme.
    void applyFormat(int offset, int length, const Format &format) override;
    /// Collects the folding markers of the current block.
    void applyFolding(int offset, int length, FoldingRegion region) override;

private:
    Q_DECLARE_PRIVATE_D(AbstractHighlighter::d_ptr, SyntaxHighlighter)
};
}

#endif
