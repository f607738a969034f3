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
 *
 * fileName names the file the text edit shows: while no definition is set, the element
 * chooses one from that name and the text (Repository::definitionForContent), again
 * whenever the whole text is replaced.
 */
class LexoraQuickHighlighter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *textEdit READ textEdit WRITE setTextEdit NOTIFY textEditChanged)
    Q_PROPERTY(QVariant definition READ definition WRITE setDefinition NOTIFY definitionChanged)
    Q_PROPERTY(QVariant theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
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

    QString fileName() const;
    void setFileName(const QString &fileName);

    Lexora::Repository *repository() const;
    /// Affects later lookups only; the definition and theme in use stay.
    void setRepository(Lexora::Repository *repository);

Q_SIGNALS:
    void textEditChanged();
    void definitionChanged();
    void themeChanged();
    void fileNameChanged();
    void repositoryChanged();

private:
    Lexora::Repository *lookupRepository() const;
    void useDefinition(const Lexora::Definition &definition);
    void chooseDefinitionForContent();
    void documentContentsChanged(int position, int removed, int added);

    QPointer<QObject> m_textEdit;
    Lexora::Definition m_definition;
    Lexora::Theme m_theme;
    QPointer<Lexora::Repository> m_repository;
    QString m_fileName;
    // Set through the definition property: the file name and the text no longer choose.
    bool m_definitionIsExplicit = false;
    // The file name and text the definition was last chosen from.
    QString m_chosenFor;
    QString m_chosenFrom;
    Lexora::SyntaxHighlighter *m_highlighter;
};

#endif
