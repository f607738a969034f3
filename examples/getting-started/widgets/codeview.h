// A QPlainTextEdit that highlights what it shows and folds regions: the widget of
// docs/getting-started.md.
#ifndef CODEVIEW_H
#define CODEVIEW_H

#include <QPlainTextEdit>

namespace Lexora
{
class Repository;
class SyntaxHighlighter;
class Theme;
}

class CodeView : public QPlainTextEdit
{
    Q_OBJECT

public:
    /// @p repository must outlive the view.
    explicit CodeView(Lexora::Repository *repository, QWidget *parent = nullptr);

    /// Shows the file, highlighted in the language its name and content choose.
    bool openFile(const QString &fileName);
    /// Paints the text and the editor in @p theme.
    void useTheme(const Lexora::Theme &theme);
    /// Hides or shows again the lines of the region that starts in the line @p blockNumber.
    bool toggleFold(int blockNumber);

    Lexora::SyntaxHighlighter *highlighter() const;

private:
    Lexora::Repository *m_repository;
    Lexora::SyntaxHighlighter *m_highlighter;
};

#endif
