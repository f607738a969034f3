#ifndef LEXORA_EXAMPLE_CODEEDITOR_H
#define LEXORA_EXAMPLE_CODEEDITOR_H

#include <Lexora/Definition>
#include <Lexora/Theme>

#include <QPlainTextEdit>
#include <QTextBlock>

namespace Lexora
{
class Repository;
class SyntaxHighlighter;
}

class FoldingGutter;

/**
 * A plain-text editor with syntax highlighting, line numbers and code folding.
 * The gutter shows a marker on every line that opens a region; a click on it
 * hides the lines up to the one that closes the region, or shows them again.
 */
class CodeEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CodeEditor(Lexora::Repository *repository, QWidget *parent = nullptr);

    /// Loads the file and picks the definition for its name; false when it cannot be read.
    bool openFile(const QString &fileName);

    Lexora::Definition definition() const;
    void setDefinition(const Lexora::Definition &definition);
    Lexora::Theme theme() const;
    void setTheme(const Lexora::Theme &theme);

    /// Folds or unfolds the region that the block opens; false when it opens none.
    bool toggleFold(const QTextBlock &startBlock);

    int gutterWidth() const;
    void paintGutter(QPaintEvent *event);
    void gutterClicked(const QPoint &position);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool isFolded(const QTextBlock &startBlock) const;
    QTextBlock blockAt(int y) const;
    void updateGutterWidth();
    void updateGutterArea(const QRect &rect, int dy);
    void highlightCurrentLine();

    Lexora::Repository *m_repository;
    Lexora::SyntaxHighlighter *m_highlighter;
    FoldingGutter *m_gutter;
};

#endif
