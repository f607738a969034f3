#ifndef LEXORA_DEFINITION_H
#define LEXORA_DEFINITION_H

#include "lexora_export.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

namespace Lexora
{
class DefinitionData;
class Format;

/// Where the single-line comment marker of a definition goes.
enum CommentMarkerPosition {
    /// at the very start of the line
    AtLineStart = 0,
    /// after the line's leading white space
    AfterLeadingWhitespace = 1,
};

/**
 * A syntax definition: the metadata of one language, and on first use of a
 * content accessor its keyword lists, formats and contexts.
 *
 * Definitions are cheap, implicitly shared handles obtained from a Repository.
 * A definition becomes invalid when its repository reloads or is destroyed;
 * its name stays, so it can be looked up again.
 */
class LEXORA_EXPORT Definition
{
    Q_GADGET
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString translatedName READ translatedName)
    Q_PROPERTY(QString section READ section)
    Q_PROPERTY(QString translatedSection READ translatedSection)
    Q_PROPERTY(QString author READ author)
    Q_PROPERTY(QString license READ license)

public:
    /// An invalid definition named "None" with data of its own.
    Definition();
    Definition(const Definition &other);
    Definition(Definition &&other) noexcept;
    ~Definition();
    Definition &operator=(const Definition &other);
    Definition &operator=(Definition &&other) noexcept;

    /// Equal when the file paths are equal.
    bool operator==(const Definition &other) const;
    bool operator!=(const Definition &other) const;

    /// Has a repository, a file path and a name.
    bool isValid() const;

    QString filePath() const;
    QString name() const;
    QStringList alternativeNames() const;
    /// The name translated in the context "Language".
    QString translatedName() const;
    QString section() const;
    /// The section translated in the context "Language Section".
    QString translatedSection() const;
    QList<QString> mimeTypes() const;
    QList<QString> extensions() const;
    /// The programs a "#!" line names for this language (base names without version suffixes).
    QStringList interpreters() const;
    int version() const;
    int priority() const;
    bool isHidden() const;
    QString style() const;
    QString indenter() const;
    QString author() const;
    QString license() const;

    bool isWordDelimiter(QChar c) const;
    bool isWordWrapDelimiter(QChar c) const;
    /// Whether this definition or one it includes has folding regions or indentation-based folding.
    bool foldingEnabled() const;
    bool indentationBasedFoldingEnabled() const;
    QStringList foldingIgnoreList() const;

    QStringList keywordLists() const;
    QStringList keywordList(const QString &name) const;
    /// Replaces the keywords of an existing list; false when there is no list of that name.
    bool setKeywordList(const QString &name, const QStringList &content);

    /// All formats, by ascending id.
    QList<Format> formats() const;
    /// Every other definition reachable through "##" references, each once.
    QList<Definition> includedDefinitions() const;

    QString singleLineCommentMarker() const;
    CommentMarkerPosition singleLineCommentPosition() const;
    QPair<QString, QString> multiLineCommentMarker() const;
    QList<QPair<QChar, QString>> characterEncodings() const;

private:
    friend class DefinitionData;
    friend class DefinitionWeakRef;
    explicit Definition(std::shared_ptr<DefinitionData> &&data);
    std::shared_ptr<DefinitionData> d;
};
}

Q_DECLARE_TYPEINFO(Lexora::Definition, Q_RELOCATABLE_TYPE);

#endif
