#ifndef LEXORA_QUICK_LEXORAQUICKHIGHLIGHTER_H
#define LEXORA_QUICK_LEXORAQUICKHIGHLIGHTER_H

#include <Lexora/Definition>
#include <Lexora/Repository>
#include <Lexora/Theme>

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Lexora
{
class SyntaxHighlighter;
}

/**
 * The QML element SyntaxHighlighter: highlights the text document of a TextEdit.
 *
 * definition takes a Definition or a definition name; theme takes a Theme, a theme
 * name, or 0 / 1 for the default light / dark theme. Names are looked up in
 * repository, or in the shared default repository when it is not set. Without a
 * theme of its own the element highlights with the theme that fits the
 * application palette.
 */
class LexoraQuickHighlighter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *textEdit READ textEdit WRITE setTextEdit NOTIFY textEditChanged)
    Q_PROPERTY(QVariant definition READ definition WRITE setDefinition NOTIFY definitionChanged)
    Q_PROPERTY(QVariant theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(Lexora::Repository *repository READ repository WRITE setRepository NOTIFY repositoryChanged)

public:
    explicit LexoraQuickHighlighter(QObject *parent = nullptr);
    ~LexoraQuickHighlighter() override;

    QObject *textEdit() const;
    void setTextEdit(QObject *textEdit);

    QVariant definition() const;
    void setDefinition(const QVariant &definition);

    QVariant theme() const;
    void setTheme(const QVariant &theme);

    Lexora::Repository *repository() const;
    /// Affects later lookups only; the definition and theme in use stay.
    void setRepository(Lexora::Repository *repository);

Q_SIGNALS:
    void textEditChanged();
    void definitionChanged();
    void themeChanged();
    void repositoryChanged();

private:
    Lexora::Repository *lookupRepository() const;

    QPointer<QObject> m_textEdit;
    Lexora::Definition m_definition;
    Lexora::Theme m_theme;
    QPointer<Lexora::Repository> m_repository;
    Lexora::SyntaxHighlighter *m_highlighter;
};

#endif
