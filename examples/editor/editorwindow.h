#ifndef LEXORA_EXAMPLE_EDITORWINDOW_H
#define LEXORA_EXAMPLE_EDITORWINDOW_H

#include <QMainWindow>

QT_BEGIN_NAMESPACE
class QComboBox;
QT_END_NAMESPACE

namespace Lexora
{
class Repository;
}

class CodeEditor;

/// The editor with two choosers above it: the definition and the theme.
class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit EditorWindow(Lexora::Repository *repository, QWidget *parent = nullptr);

    CodeEditor *editor() const;

    bool openFile(const QString &fileName);
    /// By name; false when the repository has no definition or theme of that name.
    bool selectDefinition(const QString &name);
    bool selectTheme(const QString &name);

private:
    void syncChoosers();

    Lexora::Repository *m_repository;
    CodeEditor *m_editor;
    QComboBox *m_definitions;
    QComboBox *m_themes;
};

#endif
