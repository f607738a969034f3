/*
 * Hands painting, width and left clicks of the strip beside the text to the editor, so the gutter
 * keeps no line or fold state of its own.
 */
#include "foldinggutter.h"
#include "codeeditor.h"

#include <QMouseEvent>

FoldingGutter::FoldingGutter(CodeEditor *editor)
    : QWidget(editor)
    , m_editor(editor)
{
    setCursor(Qt::PointingHandCursor);
}

QSize FoldingGutter::sizeHint() const
{
    return QSize(m_editor->gutterWidth(), 0);
}

void FoldingGutter::paintEvent(QPaintEvent *event)
{
    m_editor->paintGutter(event);
}

void FoldingGutter::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_editor->gutterClicked(event->position().toPoint());
    }
}
