/*
 * Shows a text document with syntax colours, line numbers and foldable regions. The highlighter
 * holds the current definition and theme and tells where regions start and end; the editor reads
 * them back from it and keeps no copy. Folding lives in the visibility of the text blocks, which
 * painting, click lookup and toggling all consult. The gutter widget passes its paint events and
 * clicks here and lies in the left viewport margin, so both take their width from gutterWidth().
 */
#include "codeeditor.h"
#include "foldinggutter.h"

#include <Lexora/Repository>
#include <Lexora/SyntaxHighlighter>

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QTextStream>

using namespace Lexora;

namespace
{
QColor editorColor(const Theme &theme, Theme::EditorColorRole role)
{
    return QColor::fromRgba(theme.editorColor(role));
}
}

CodeEditor::CodeEditor(Repository *repository, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_repository(repository)
    , m_highlighter(new SyntaxHighlighter(document()))
    , m_gutter(new FoldingGutter(this))
{
    // The font is set before updateGutterWidth(), since gutterWidth() measures with it. setTheme()
    // uses the highlighter and the gutter, so both must exist by now.
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTheme(m_repository->themeForPalette(palette()));

    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeEditor::updateGutterWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeEditor::updateGutterArea);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditor::highlightCurrentLine);
    updateGutterWidth();
    highlightCurrentLine();
}

bool CodeEditor::openFile(const QString &fileName)
{
    // The whole text is read before anything changes, so a file that cannot be opened leaves the
    // present document alone.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    const QString text = QTextStream(&file).readAll();
    // Clear first, so that the new text is highlighted once, with the new definition; the name,
    // a mode line or a "#!" line of the text choose it.
    clear();
    setDefinition(m_repository->definitionForContent(fileName, text));
    setPlainText(text);
    return true;
}

Definition CodeEditor::definition() const
{
    return m_highlighter->definition();
}

void CodeEditor::setDefinition(const Definition &definition)
{
    m_highlighter->setDefinition(definition);
    m_gutter->update();
}

Theme CodeEditor::theme() const
{
    return m_highlighter->theme();
}

void CodeEditor::setTheme(const Theme &theme)
{
    QPalette colors = palette();
    if (theme.isValid()) {
        colors.setColor(QPalette::Base, editorColor(theme, Theme::BackgroundColor));
        colors.setColor(QPalette::Text, QColor::fromRgba(theme.textColor(Theme::Normal)));
        colors.setColor(QPalette::Highlight, editorColor(theme, Theme::TextSelection));
    }
    setPalette(colors);
    m_highlighter->setTheme(theme);
    // The highlighter paints new colours only into the blocks it highlights again.
    m_highlighter->rehighlight();
    highlightCurrentLine();
    m_gutter->update();
}

bool CodeEditor::isFolded(const QTextBlock &startBlock) const
{
    // A region counts as folded when the line after its start is hidden; the last line of the
    // document has none and gives false.
    const QTextBlock next = startBlock.next();
    return next.isValid() && !next.isVisible();
}

bool CodeEditor::toggleFold(const QTextBlock &startBlock)
{
    if (!m_highlighter->startsFoldingRegion(startBlock)) {
        return false;
    }
    // The line that closes the region stays visible; a region that is never closed runs to the end.
    const QTextBlock end = m_highlighter->findFoldingRegionEnd(startBlock);
    // Read before the loop, which changes the visibility that isFolded() looks at. Unfolding shows
    // the whole region, so folds nested in it open too.
    const bool show = isFolded(startBlock);
    for (QTextBlock block = startBlock.next(); block.isValid() && block != end; block = block.next()) {
        block.setVisible(show);
    }
    if (!show) {
        // Keep the cursor out of the hidden lines.
        const QTextBlock cursorBlock = textCursor().block();
        // With a region from block 3 to block 7, a cursor in block 5 moves to the end of block 3,
        // while one in block 7 stays, as that line remains visible.
        if (cursorBlock.blockNumber() > startBlock.blockNumber() && (!end.isValid() || cursorBlock.blockNumber() < end.blockNumber())) {
            QTextCursor cursor(startBlock);
            cursor.movePosition(QTextCursor::EndOfBlock);
            setTextCursor(cursor);
        }
    }
    const int endPosition = end.isValid() ? end.position() : document()->characterCount();
    // setVisible() does not lay the text out again by itself; marking the range from the start
    // line on as dirty does.
    document()->markContentsDirty(startBlock.position(), endPosition - startBlock.position());
    viewport()->update();
    m_gutter->update();
    return true;
}

int CodeEditor::gutterWidth() const
{
    // Counts decimal digits by division: 250 lines go 250, 25, 2 and give 3, so the width is four
    // nines, one of them padding, plus one font height.
    int digits = 1;
    for (int lines = qMax(1, blockCount()); lines >= 10; lines /= 10) {
        ++digits;
    }
    const int em = fontMetrics().height();
    // Line numbers, then room for the fold marker.
    return fontMetrics().horizontalAdvance(QLatin1Char('9')) * (digits + 1) + em;
}

void CodeEditor::paintGutter(QPaintEvent *event)
{
    const Theme theme = m_highlighter->theme();
    QPainter painter(m_gutter);
    painter.fillRect(event->rect(), editorColor(theme, Theme::IconBorder));

    const int em = fontMetrics().height();
    const int numberWidth = m_gutter->width() - em;
    const int current = textCursor().blockNumber();
    painter.setRenderHint(QPainter::Antialiasing);

    // Blocks come in order from top to bottom, so the first one below the area to paint ends the
    // walk, while those above it are only skipped.
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (!block.isVisible()) {
            continue;
        }
        const QRectF bounds = blockBoundingGeometry(block).translated(contentOffset());
        if (bounds.top() > event->rect().bottom()) {
            break;
        }
        const int top = int(bounds.top());
        const int height = fontMetrics().height();
        if (bounds.bottom() < event->rect().top()) {
            continue;
        }

        painter.setPen(editorColor(theme, block.blockNumber() == current ? Theme::CurrentLineNumber : Theme::LineNumbers));
        painter.drawText(0, top, numberWidth - 2, height, Qt::AlignRight | Qt::AlignVCenter, QString::number(block.blockNumber() + 1));

        // With a font height of 16 the marker box is 8 by 8, starting 4 to the right of the number
        // column and 4 below the top of the line.
        if (m_highlighter->startsFoldingRegion(block)) {
            // A triangle pointing right for a folded region, down for an open one.
            const QRectF box(numberWidth + em * 0.25, top + height * 0.25, em * 0.5, height * 0.5);
            QPainterPath triangle;
            if (isFolded(block)) {
                triangle.moveTo(box.topLeft());
                triangle.lineTo(box.right(), box.center().y());
                triangle.lineTo(box.bottomLeft());
            } else {
                triangle.moveTo(box.topLeft());
                triangle.lineTo(box.topRight());
                triangle.lineTo(box.center().x(), box.bottom());
            }
            triangle.closeSubpath();
            painter.fillPath(triangle, editorColor(theme, Theme::LineNumbers));
        }
    }
}

void CodeEditor::gutterClicked(const QPoint &position)
{
    const QTextBlock block = blockAt(position.y());
    if (block.isValid()) {
        toggleFold(block);
    }
}

// A line owns its top edge but not its bottom: with lines at 0 to 16 and 16 to 32, y = 16 finds
// the second. Below the last line the result is an invalid block.
QTextBlock CodeEditor::blockAt(int y) const
{
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (!block.isVisible()) {
            continue;
        }
        const QRectF bounds = blockBoundingGeometry(block).translated(contentOffset());
        if (y < bounds.top()) {
            break;
        }
        if (y < bounds.bottom()) {
            return block;
        }
    }
    return QTextBlock();
}

void CodeEditor::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    m_gutter->setGeometry(QRect(area.left(), area.top(), gutterWidth(), area.height()));
}

void CodeEditor::updateGutterWidth()
{
    setViewportMargins(gutterWidth(), 0, 0, 0);
}

void CodeEditor::updateGutterArea(const QRect &rect, int dy)
{
    // A non-zero dy means the text scrolled, so the painted strip is shifted along with it;
    // otherwise the rows of the changed rect are redrawn over the full gutter width.
    if (dy) {
        m_gutter->scroll(0, dy);
    } else {
        m_gutter->update(0, rect.y(), m_gutter->width(), rect.height());
    }
    if (rect.contains(viewport()->rect())) {
        updateGutterWidth();
    }
}

void CodeEditor::highlightCurrentLine()
{
    QTextEdit::ExtraSelection line;
    line.format.setBackground(editorColor(m_highlighter->theme(), Theme::CurrentLine));
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = textCursor();
    // Clears the selection of a copy, so the user's own selection stays. Setting the list replaces
    // the old one and its line background.
    line.cursor.clearSelection();
    setExtraSelections({line});
    m_gutter->update();
}
