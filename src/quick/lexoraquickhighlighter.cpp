/*
 * Connects a QML text edit to a SyntaxHighlighter and decides which definition and theme that
 * highlighter gets. A definition comes from the property, which marks it explicit, or from
 * chooseDefinitionForContent, which runs after a new text edit, a new file name or a replaced
 * text. Both routes end in useDefinition, which stores the definition, passes it on and signals
 * the change. Lookups go through lookupRepository, so a repository has to be set before the names
 * that should be found in it.
 */
#include "lexoraquickhighlighter.h"
#include "defaultrepository.h"

#include <Lexora/SyntaxHighlighter>

#include <QGuiApplication>
#include <QMetaType>
#include <QPalette>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>

using namespace Lexora;

namespace
{
// The value as a T: directly when it holds one, else through the meta-type conversions;
// a default T when there is none.
template<typename T>
T valueAs(const QVariant &value)
{
    const QMetaType target = QMetaType::fromType<T>();
    if (value.metaType() == target) {
        return value.value<T>();
    }
    T result{};
    if (value.isValid()) {
        QMetaType::convert(value.metaType(), value.constData(), target, &result);
    }
    return result;
}

// A number from QML may arrive as an integer or as a double, so both count; a string of digits
// does not.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}
}

LexoraQuickHighlighter::LexoraQuickHighlighter(QObject *parent)
    : QObject(parent)
    , m_highlighter(new SyntaxHighlighter(this))
{
}

LexoraQuickHighlighter::~LexoraQuickHighlighter() = default;

QObject *LexoraQuickHighlighter::textEdit() const
{
    return m_textEdit;
}

void LexoraQuickHighlighter::setTextEdit(QObject *textEdit)
{
    // m_textEdit is a QPointer and turns null by itself when the text edit is destroyed.
    if (m_textEdit == textEdit) {
        return;
    }
    m_textEdit = textEdit;

    QTextDocument *document = nullptr;
    if (textEdit) {
        // Reads the document through the property system, so no particular item class is needed.
        // An object without a usable textDocument leaves document null, which detaches the
        // highlighter.
        if (auto *quickDocument = valueAs<QQuickTextDocument *>(textEdit->property("textDocument"))) {
            document = quickDocument->textDocument();
        }
    }
    // Must run before setDocument, after which document() no longer returns the old one. Its
    // signal would otherwise keep reaching this object.
    if (QTextDocument *previous = m_highlighter->document()) {
        disconnect(previous, &QTextDocument::contentsChange, this, nullptr);
    }
    m_highlighter->setDocument(document);
    if (document) {
        connect(document, &QTextDocument::contentsChange, this, &LexoraQuickHighlighter::documentContentsChanged);
    }
    // Text that is already in the new document sends no change signal, so it has to be examined
    // here.
    chooseDefinitionForContent();
    Q_EMIT textEditChanged();
}

QVariant LexoraQuickHighlighter::definition() const
{
    return QVariant::fromValue(m_definition);
}

void LexoraQuickHighlighter::setDefinition(const QVariant &definition)
{
    Definition resolved;
    if (definition.typeId() == QMetaType::QString) {
        resolved = lookupRepository()->definitionForName(definition.toString());
    } else {
        // A value that is neither a name nor convertible ends as an invalid definition, just like
        // clearing the property.
        resolved = valueAs<Definition>(definition);
    }
    // Clearing the definition hands the choice back to the file name and the text.
    m_definitionIsExplicit = resolved.isValid();
    if (!m_definitionIsExplicit && !m_fileName.isEmpty()) {
        chooseDefinitionForContent();
        return;
    }
    // An invalid definition gets this far only when there is no file name to choose by.
    useDefinition(resolved);
}

// Without a theme of its own the palette's theme goes to the highlighter alone. m_theme stays
// invalid, so the palette is asked again at the next change of definition.
void LexoraQuickHighlighter::useDefinition(const Definition &resolved)
{
    if (!(m_definition != resolved)) {
        return;
    }
    m_definition = resolved;

    // The theme goes first, so that the re-highlighting the new definition causes already uses it.
    m_highlighter->setTheme(m_theme.isValid() ? m_theme : lookupRepository()->themeForPalette(QGuiApplication::palette()));
    m_highlighter->setDefinition(m_definition);
    Q_EMIT definitionChanged();
}

QVariant LexoraQuickHighlighter::theme() const
{
    return QVariant::fromValue(m_theme);
}

void LexoraQuickHighlighter::setTheme(const QVariant &theme)
{
    Theme resolved;
    if (theme.typeId() == QMetaType::QString) {
        resolved = lookupRepository()->theme(theme.toString());
    } else if (isNumber(theme)) {
        resolved = lookupRepository()->defaultTheme(Repository::DefaultTheme(theme.toInt()));
    } else {
        resolved = valueAs<Theme>(theme);
    }
    if (m_theme.name() == resolved.name()) {
        return;
    }
    m_theme = resolved;
    m_highlighter->setTheme(m_theme);
    // The highlighter itself repaints only blocks it highlights anyway.
    m_highlighter->rehighlight();
    Q_EMIT themeChanged();
}

QString LexoraQuickHighlighter::fileName() const
{
    return m_fileName;
}

void LexoraQuickHighlighter::setFileName(const QString &fileName)
{
    if (m_fileName == fileName) {
        return;
    }
    m_fileName = fileName;
    chooseDefinitionForContent();
    Q_EMIT fileNameChanged();
}

// Does nothing while a definition was set explicitly or no file name is known.
void LexoraQuickHighlighter::chooseDefinitionForContent()
{
    if (m_definitionIsExplicit || m_fileName.isEmpty()) {
        return;
    }
    // What the lookup reads: the first 8 KB and the last five lines of the text.
    QString content;
    if (const QTextDocument *document = m_highlighter->document()) {
        // The limit counts UTF-16 units and is tested before each block, so the block that crosses
        // it is still taken whole.
        for (QTextBlock block = document->firstBlock(); block.isValid() && content.size() < 8192; block = block.next()) {
            content += block.text() + QLatin1Char('\n');
        }
        QStringList last;
        for (QTextBlock block = document->lastBlock(); block.isValid() && last.size() < 5; block = block.previous()) {
            // Prepending while walking backwards keeps the lines in document order. In a short
            // text the two parts overlap: "a" and "b" on two lines give a, b, a, b.
            last.prepend(block.text());
        }
        content += last.join(QLatin1Char('\n'));
    }
    // Highlighting itself reports format changes as content changes; the same text decides the same.
    if (m_definition.isValid() && content == m_chosenFrom && m_fileName == m_chosenFor) {
        return;
    }
    // Both must be stored before useDefinition, because the highlighting it starts can lead back
    // here through contentsChange. The comparison above then ends that second call.
    m_chosenFrom = content;
    m_chosenFor = m_fileName;
    useDefinition(lookupRepository()->definitionForContent(m_fileName, content));
}

void LexoraQuickHighlighter::documentContentsChanged(int position, int removed, int added)
{
    Q_UNUSED(removed)
    // Only a new text as a whole (a file loaded, "text" assigned) is looked at again, not editing.
    const QTextDocument *document = m_highlighter->document();
    // characterCount includes the final paragraph separator, so "abc" counts 4 and a replacement
    // has to add at least 3. Typing "x" in front of it adds 1 where 4 are needed and is ignored.
    // The first character typed into an empty document does pass.
    if (position == 0 && document && added >= document->characterCount() - 1) {
        chooseDefinitionForContent();
    }
}

Repository *LexoraQuickHighlighter::repository() const
{
    return m_repository;
}

void LexoraQuickHighlighter::setRepository(Repository *repository)
{
    if (m_repository == repository) {
        return;
    }
    m_repository = repository;
    Q_EMIT repositoryChanged();
}

Repository *LexoraQuickHighlighter::lookupRepository() const
{
    // The QPointer becomes null when the repository is destroyed, and lookups then fall back to
    // the shared one.
    return m_repository ? m_repository.data() : lexoraDefaultRepository();
}
