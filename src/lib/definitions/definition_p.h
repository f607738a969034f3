#ifndef LEXORA_DEFINITION_P_H
#define LEXORA_DEFINITION_P_H

#include "context_p.h"
#include "contextdata_p.h"
#include "definition.h"
#include "definitionref_p.h"
#include "format.h"
#include "keywordlist_p.h"
#include "knownstates_p.h"
#include "state.h"
#include "worddelimiters_p.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QIODevice;
class QXmlStreamReader;
QT_END_NAMESPACE

namespace Lexora
{
class Repository;
struct DefinitionIndexEntry;

/**
 * The shared data of a definition: metadata from discovery, then on demand the
 * keyword lists, formats, general settings and contexts of the file.
 */
class LEXORA_EXPORT DefinitionData : public std::enable_shared_from_this<DefinitionData>
{
public:
    enum class LoadScope {
        Everything,
        KeywordListsOnly,
    };

    DefinitionData();
    ~DefinitionData();
    DefinitionData(const DefinitionData &) = delete;
    DefinitionData &operator=(const DefinitionData &) = delete;

    static DefinitionData *get(const Definition &def)
    {
        return def.d.get();
    }
    /// A handle sharing this data.
    Definition definition();

    bool readHeaderFromFile(const QString &path);
    /// The header as readHeaderFromFile() reads it, from an open device; filePath is left as it is.
    bool readHeader(QIODevice *device);
    bool readHeaderFromIndexEntry(const QString &path, const DefinitionIndexEntry &entry);

    bool ensureLoaded(LoadScope scope = LoadScope::Everything);
    void unload();

    bool hasContexts() const
    {
        return !contexts.empty();
    }
    Context *firstContext()
    {
        return contexts.empty() ? nullptr : &contexts.front();
    }
    Context *findContext(QStringView name);
    Format findFormat(const QString &name) const;
    KeywordList *findKeywordList(const QString &name);
    quint16 registerFoldingRegion(const QString &regionName);

    /// The most rules that includes may copy into the contexts of one definition, and the most
    /// keywords that includes may copy into its lists: hostile definitions cannot make loading explode.
    static constexpr std::size_t maxIncludedRules = 1 << 18;
    static constexpr std::size_t maxIncludedKeywords = 1 << 18;
    /// Whether includes may copy @p count more rules; warns once when the bound is reached.
    bool admitIncludedRules(std::size_t count);
    /// Whether includes may copy @p count more keywords; warns once when the bound is reached.
    bool admitIncludedKeywords(std::size_t count);
    void addReferencedDefinition(const Definition &other);

    QList<Definition> includedDefinitions();
    bool foldingEnabled();

    QString translatedName();
    QString translatedSection();

    /// Version gate on the veskversion attribute; warns and rejects files for newer library versions.
    bool passesVersionGate(QStringView value) const;

    // Identifier of the last completed full load; 0 while not fully loaded.
    quint64 definitionId = 0;
    Repository *repository = nullptr;

    QHash<QString, KeywordList> keywordLists;
    // Reserved to its final size before it is filled: contexts never move while loaded.
    std::vector<Context> contexts;
    // The first context of each name, for the lookups of switches and includes while loading.
    QHash<QStringView, Context *> contextsByName;
    QHash<QString, Format> formats;
    std::vector<ContextData> contextDescriptions;
    QList<DefinitionWeakRef> referencedDefinitions;

    WordDelimiters wordDelimiters;
    WordDelimiters wordWrapDelimiters;
    bool keywordListsLoaded = false;
    bool usesFoldingRegions = false;
    bool indentationBasedFolding = false;
    QStringList foldingIgnoreList;
    QString singleLineCommentMarker;
    CommentMarkerPosition singleLineCommentPosition = AtLineStart;
    QString multiLineCommentStart;
    QString multiLineCommentEnd;
    QList<QPair<QChar, QString>> characterEncodings;

    QString filePath;
    QString name = QStringLiteral("None");
    QStringList alternativeNames;
    QString translatedNameCache;
    QString section;
    QString translatedSectionCache;
    QString style;
    QString indenter;
    QString author;
    QString license;
    QStringList mimeTypes;
    QStringList extensions;
    QStringList interpreters;
    Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive;
    int version = 0;
    int priority = 0;
    bool hidden = false;

    KnownStates knownStates;

private:
    std::size_t m_includedRules = 0;
    std::size_t m_includedKeywords = 0;
    bool m_includeBoundWarned = false;

    bool admitIncluded(std::size_t &total, std::size_t bound, std::size_t count);

    void readHighlighting(QXmlStreamReader &reader, LoadScope scope);
    void resolveKeywordListIncludes();
    void readContextDescriptions(QXmlStreamReader &reader);
    void readFormats(QXmlStreamReader &reader);
    void readGeneral(QXmlStreamReader &reader);
    void readFoldingIgnoreList(QXmlStreamReader &reader);
    void readComments(QXmlStreamReader &reader);
    void readCharacterEncodings(QXmlStreamReader &reader);
    void buildContexts();
};
}

#endif
