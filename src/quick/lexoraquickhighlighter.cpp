#include "lexoraquickhighlighter.h"
#include "defaultrepository.h"

#include <Lexora/SyntaxHighlighter>

#include <QGuiApplication>
#include <QMetaType>
#include <QPalette>
#include <QQuickTextDocument>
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
    if (m_textEdit == textEdit) {
        return;
    }
    m_textEdit = textEdit;

    QTextDocument *document = nullptr;
    if (textEdit) {
        if (auto *quickDocument = valueAs<QQuickTextDocument *>(textEdit->property("textDocument"))) {
            document = quickDocument->textDocument();
        }
    }
    m_highlighter->setDocument(document);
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
        resolved = valueAs<Definition>(definition);
    }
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
    return m_repository ? m_repository.data() : lexoraDefaultRepository();
}
