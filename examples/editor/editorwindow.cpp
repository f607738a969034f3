/*
 * Keeps an editor and two combo boxes, for definition and theme, in step in both directions. A
 * choice by the user goes through the repository to the editor; a change made in code goes to the
 * editor first, and syncChoosers() then reads the result back into the boxes. Each entry shows a
 * translated name but carries the plain name as its data, and lookups use that.
 */
#include "editorwindow.h"
#include "codeeditor.h"

#include <Lexora/Definition>
#include <Lexora/Repository>
#include <Lexora/Theme>

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolBar>

using namespace Lexora;

EditorWindow::EditorWindow(Repository *repository, QWidget *parent)
    : QMainWindow(parent)
    , m_repository(repository)
    , m_editor(new CodeEditor(repository, this))
    , m_definitions(new QComboBox(this))
    , m_themes(new QComboBox(this))
{
    setCentralWidget(m_editor);

    // "None" first, then every definition meant for users, by section and name as the repository sorts them.
    m_definitions->addItem(tr("None"), QString());
    const auto definitions = m_repository->definitions();
    for (const auto &definition : definitions) {
        if (definition.isValid() && !definition.isHidden()) {
            m_definitions->addItem(definition.translatedSection() + QStringLiteral(" / ") + definition.translatedName(), definition.name());
        }
    }
    const auto themes = m_repository->themes();
    for (const auto &theme : themes) {
        m_themes->addItem(theme.translatedName(), theme.name());
    }

    auto *bar = addToolBar(tr("Highlighting"));
    bar->setMovable(false);
    bar->addWidget(new QLabel(tr("Syntax:"), bar));
    bar->addWidget(m_definitions);
    bar->addSeparator();
    bar->addWidget(new QLabel(tr("Theme:"), bar));
    bar->addWidget(m_themes);

    // Connected only after the boxes are filled: the first item added to an empty combo box
    // becomes current and emits this signal, which would replace the theme the editor has already
    // chosen.
    connect(m_definitions, &QComboBox::currentIndexChanged, this, [this] {
        m_editor->setDefinition(m_repository->definitionForName(m_definitions->currentData().toString()));
    });
    connect(m_themes, &QComboBox::currentIndexChanged, this, [this] {
        m_editor->setTheme(m_repository->theme(m_themes->currentData().toString()));
    });
    syncChoosers();
    resize(900, 640);
}

CodeEditor *EditorWindow::editor() const
{
    return m_editor;
}

bool EditorWindow::openFile(const QString &fileName)
{
    if (!m_editor->openFile(fileName)) {
        return false;
    }
    setWindowTitle(tr("%1 - Lexora editor").arg(QFileInfo(fileName).fileName()));
    syncChoosers();
    return true;
}

bool EditorWindow::selectDefinition(const QString &name)
{
    const Definition definition = m_repository->definitionForName(name);
    if (!definition.isValid()) {
        return false;
    }
    m_editor->setDefinition(definition);
    syncChoosers();
    return true;
}

bool EditorWindow::selectTheme(const QString &name)
{
    const Theme theme = m_repository->theme(name);
    if (!theme.isValid()) {
        return false;
    }
    m_editor->setTheme(theme);
    syncChoosers();
    return true;
}

void EditorWindow::syncChoosers()
{
    // Without the blockers, setting an index would run the handlers above. A hidden definition set
    // by selectDefinition() has no entry, so the box falls back to "None", and that signal would
    // replace the definition just set.
    const QSignalBlocker definitionsBlocker(m_definitions);
    const QSignalBlocker themesBlocker(m_themes);
    const Definition definition = m_editor->definition();
    // findData() gives -1 for a name that is not listed, and qMax turns it into 0, the "None"
    // entry.
    m_definitions->setCurrentIndex(qMax(0, m_definitions->findData(definition.isValid() ? definition.name() : QString())));
    m_themes->setCurrentIndex(m_themes->findData(m_editor->theme().name()));
}
