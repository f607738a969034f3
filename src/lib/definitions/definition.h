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

/**
 * Where the single-line comment marker of a definition goes, as the definition's
 * `comment` element says (Definition::singleLineCommentPosition()).
 */
enum CommentMarkerPosition {
    /// At the very start of the line.
    AtLineStart = 0,
    /// After the line's leading white space.
    AfterLeadingWhitespace = 1,
};

/**
 * @brief A syntax definition: the description of one language.
 *
 * A definition is a cheap, implicitly shared handle to the data of one
 * definition file. Obtain it from a Repository, by name, file name, MIME type
 * or content, and hand it to a highlighter:
 *
 * @code{.cpp}
 * Lexora::Repository repository;
 * const Lexora::Definition cpp = repository.definitionForName(QStringLiteral("C++"));
 * highlighter->setDefinition(cpp);
 * @endcode
 *
 * Discovery reads only the metadata of a definition (its name, section, file
 * patterns and the other attributes of the `language` element); the accessors of
 * the metadata return at once. The first call of an accessor of the content
 * (keyword lists, formats, folding, comment markers, word delimiters), or the first
 * line a highlighter highlights with it, loads the whole file, together with every
 * definition it refers to.
 *
 * A definition becomes invalid when its repository reloads or is destroyed; its
 * name stays, so that it can be looked up again (highlighters do that by
 * themselves). The default-constructed definition is an invalid one named "None".
 *
 * Definitions, like their repository, are used from one thread at a time:
 * loading writes into the shared data behind the const accessors.
 */
class LEXORA_EXPORT Definition
{
    Q_GADGET
    /// The name of the definition, as name() returns it.
    Q_PROPERTY(QString name READ name)
    /// The name in the application's language, as translatedName() returns it.
    Q_PROPERTY(QString translatedName READ translatedName)
    /// The section (category) of the definition, as section() returns it.
    Q_PROPERTY(QString section READ section)
    /// The section in the application's language, as translatedSection() returns it.
    Q_PROPERTY(QString translatedSection READ translatedSection)
    /// The author of the definition file, as author() returns it.
    Q_PROPERTY(QString author READ author)
    /// The licence of the definition file, as license() returns it.
    Q_PROPERTY(QString license READ license)

public:
    /// Creates an invalid definition named "None", with data of its own.
    Definition();
    /// Creates a handle that shares the data of @p other.
    Definition(const Definition &other);
    /// Takes over the data of @p other, which may afterwards only be assigned to or destroyed.
    Definition(Definition &&other) noexcept;
    /// Releases this handle's share of the data.
    ~Definition();
    /// Makes this handle share the data of @p other.
    Definition &operator=(const Definition &other);
    /// Takes over the data of @p other, which may afterwards only be assigned to or destroyed.
    Definition &operator=(Definition &&other) noexcept;

    /**
     * Whether both handles stand for the same definition file: true when the file
     * paths are equal, so two invalid definitions without a file are equal too.
     */
    bool operator==(const Definition &other) const;
    /// The opposite of operator==().
    bool operator!=(const Definition &other) const;

    /**
     * Whether the definition can highlight: it belongs to a repository and has a
     * file path and a name. False for the default-constructed definition, for the
     * result of a lookup that found nothing, and after the repository reloaded.
     */
    bool isValid() const;

    /// The path of the definition file: a file-system path or a Qt resource path (":/…").
    QString filePath() const;
    /// The unique name (the `name` attribute), used for lookups and for "##Name" references.
    QString name() const;
    /// Further names that Repository::definitionForName() accepts (`alternativeNames`).
    QStringList alternativeNames() const;
    /// The name translated in the translation context "Language"; the name itself without a translation.
    QString translatedName() const;
    /// The category of the definition, such as "Sources" or "Markup" (`section`).
    QString section() const;
    /// The section translated in the translation context "Language Section".
    QString translatedSection() const;
    /// The MIME types that select this definition (`mimetype`).
    QList<QString> mimeTypes() const;
    /// The file-name patterns that select this definition, such as "*.c" (`extensions`).
    QList<QString> extensions() const;
    /// The programs a "#!" line names for this language (`interpreters`): base names without version suffixes.
    QStringList interpreters() const;
    /// The version of the definition file; of two files with the same name, the higher version wins.
    int version() const;
    /// The preference among definitions that match the same file name or MIME type; higher wins.
    int priority() const;
    /// Whether the definition is meant only for inclusion by others and should not be offered to users.
    bool isHidden() const;
    /// The `style` attribute, as written (a hint for editors, such as "C++").
    QString style() const;
    /// The `indenter` attribute, as written (a hint for editors).
    QString indenter() const;
    /// The `author` attribute, as written.
    QString author() const;
    /// The `license` attribute, as written.
    QString license() const;

    /// Whether @p c ends a word for the keyword and number rules of this definition; loads the definition.
    bool isWordDelimiter(QChar c) const;
    /// Whether a line may be wrapped at @p c; loads the definition.
    bool isWordWrapDelimiter(QChar c) const;
    /// Whether this definition or one it includes has folding regions or indentation-based folding; loads the definition.
    bool foldingEnabled() const;
    /// Whether the definition folds by indentation (`folding indentationsensitive`); loads the definition.
    bool indentationBasedFoldingEnabled() const;
    /// The patterns of lines that indentation-based folding ignores (`emptyLine` elements); loads the definition.
    QStringList foldingIgnoreList() const;

    /// The names of all keyword lists, in no particular order; loads the keyword lists.
    QStringList keywordLists() const;
    /// The keywords of the list @p name, with those it includes; empty for an unknown list.
    QStringList keywordList(const QString &name) const;
    /**
     * Replaces the keywords of the existing list @p name with @p content, for
     * example with the names an application knows of (its own functions, the
     * tables of a database). The change lasts until the repository reloads.
     * Returns false, and changes nothing, when there is no list of that name.
     */
    bool setKeywordList(const QString &name, const QStringList &content);

    /// All formats of the definition (its `itemData` elements), by ascending Format::id(); loads the definition.
    QList<Format> formats() const;
    /// Every other definition reachable through "##" references, each once; loads them all.
    QList<Definition> includedDefinitions() const;

    /// The single-line comment marker, such as "//"; empty when the definition names none.
    QString singleLineCommentMarker() const;
    /// Where the single-line comment marker goes.
    CommentMarkerPosition singleLineCommentPosition() const;
    /// The start and end markers of a multi-line comment, such as "/*" and "*/"; empty strings when there are none.
    QPair<QString, QString> multiLineCommentMarker() const;
    /// The characters that the language writes in an encoded form, with that form (for spell checkers).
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
