#include "codeview.h"

#include <Lexora/Definition>
#include <Lexora/Repository>
#include <Lexora/SyntaxHighlighter>
#include <Lexora/Theme>

#include <QFile>
#include <QFontDatabase>
#include <QTextBlock>

//! [highlighter]
CodeView::CodeView(Lexora::Repository *repository, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_repository(repository)
    , m_highlighter(new Lexora::SyntaxHighlighter(document()))
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    useTheme(m_repository->themeForPalette(palette()));
}

bool CodeView::openFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    // The definition first, so that the text is highlighted once, as it arrives.
    m_highlighter->setDefinition(m_repository->definitionForContent(fileName, text));
    setPlainText(text);
    return true;
}
//! [highlighter]

//! [palette]
void CodeView::useTheme(const Lexora::Theme &theme)
{
    m_highlighter->setTheme(theme);
    // The highlighter colours the text; the background and the selection are the widget's.
    QPalette colors = palette();
    colors.setColor(QPalette::Base, QColor::fromRgba(theme.editorColor(Lexora::Theme::BackgroundColor)));
    colors.setColor(QPalette::Text, QColor::fromRgba(theme.textColor(Lexora::Theme::Normal)));
    colors.setColor(QPalette::Highlight, QColor::fromRgba(theme.editorColor(Lexora::Theme::TextSelection)));
    setPalette(colors);
    m_highlighter->rehighlight();
}
//! [palette]

//! [folding]
bool CodeView::toggleFold(int blockNumber)
{
    const QTextBlock start = document()->findBlockByNumber(blockNumber);
    if (!m_highlighter->startsFoldingRegion(start)) {
        return false;
    }
    // The line that closes the region stays visible; a region that is never closed runs to the end.
    const QTextBlock end = m_highlighter->findFoldingRegionEnd(start);
    const bool fold = start.next().isVisible();
    for (QTextBlock block = start.next(); block.isValid() && block != end; block = block.next()) {
        block.setVisible(!fold);
    }
    const int endPosition = end.isValid() ? end.position() : document()->characterCount();
    document()->markContentsDirty(start.position(), endPosition - start.position());
    viewport()->update();
    return true;
}
//! [folding]

Lexora::SyntaxHighlighter *CodeView::highlighter() const
{
    return m_highlighter;
}
