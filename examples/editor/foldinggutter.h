#ifndef LEXORA_EXAMPLE_FOLDINGGUTTER_H
#define LEXORA_EXAMPLE_FOLDINGGUTTER_H

#include <QWidget>

class CodeEditor;

/// The strip left of the text: line numbers and fold markers. The editor paints it and handles its clicks.
class FoldingGutter : public QWidget
{
    Q_OBJECT

public:
    explicit FoldingGutter(CodeEditor *editor);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    CodeEditor *m_editor;
};

#endif
