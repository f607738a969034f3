/*
 * Holds the data of a syntax definition behind lightweight Definition handles and loads it in
 * stages. Header data comes from the language element or from an index entry; keyword lists,
 * formats, contexts and the general settings are read from the file when a getter first needs
 * them, through ensureLoaded(). A full load reads the file to its end and then builds the
 * contexts, which may in turn load the definitions they refer to. unload() resets the content and
 * clears the file path, after which nothing can be loaded until a header is read again.
 */
#include "definition.h"
#include "context_p.h"
#include "definition_p.h"
#include "definitionindexreader_p.h"
#include "format_p.h"
#include "lexora_logging.h"
#include "repository.h"
#include "repository_p.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Lexora;

namespace
{
// Every completed full load of any definition takes a new id, so that states of an earlier load are recognised.
QAtomicInteger<quint64> s_definitionIdCounter{1};

// The parts between ";", empty ones left out; without the intermediate list of views that
// QStringView::split() builds, since start-up splits four lists of every definition.
QStringList splitList(QStringView value)
{
    QStringList result;
    qsizetype start = 0;
    // For "a;;b" the ends found are 1, 2 and 4: the part from 2 to 2 is empty and is skipped,
    // leaving "a" and "b".
    while (start < value.size()) {
        qsizetype end = value.indexOf(u';', start);
        if (end < 0) {
            end = value.size();
        }
        if (end > start) {
            result.push_back(value.mid(start, end - start).toString());
        }
        start = end + 1;
    }
    return result;
}
}

// ---- Definition ------------------------------------------------------------

Definition::Definition()
    : d(std::make_shared<DefinitionData>())
{
}

Definition::Definition(std::shared_ptr<DefinitionData> &&data)
    : d(std::move(data))
{
}

Definition::Definition(const Definition &other) = default;
Definition::Definition(Definition &&other) noexcept = default;
Definition::~Definition() = default;
Definition &Definition::operator=(const Definition &other) = default;
Definition &Definition::operator=(Definition &&other) noexcept = default;

// Compares file paths, not data pointers, so two separately created objects for one file are
// equal, and so are two default-constructed definitions, whose paths are both empty.
bool Definition::operator==(const Definition &other) const
{
    return d->filePath == other.d->filePath;
}

bool Definition::operator!=(const Definition &other) const
{
    return d->filePath != other.d->filePath;
}

bool Definition::isValid() const
{
    return d->repository && !d->filePath.isEmpty() && !d->name.isEmpty();
}

// The getters from here to license() use header data and do not trigger a load.
QString Definition::filePath() const
{
    return d->filePath;
}

QString Definition::name() const
{
    return d->name;
}

QStringList Definition::alternativeNames() const
{
    return d->alternativeNames;
}

QString Definition::translatedName() const
{
    return d->translatedName();
}

QString Definition::section() const
{
    return d->section;
}

QString Definition::translatedSection() const
{
    return d->translatedSection();
}

QList<QString> Definition::mimeTypes() const
{
    return d->mimeTypes;
}

QList<QString> Definition::extensions() const
{
    return d->extensions;
}

QStringList Definition::interpreters() const
{
    return d->interpreters;
}

int Definition::version() const
{
    return d->version;
}

int Definition::priority() const
{
    return d->priority;
}

bool Definition::isHidden() const
{
    return d->hidden;
}

QString Definition::style() const
{
    return d->style;
}

QString Definition::indenter() const
{
    return d->indenter;
}

QString Definition::author() const
{
    return d->author;
}

QString Definition::license() const
{
    return d->license;
}

// Delimiters are adjusted by the general section, so they are right only after a full load; the
// other getters that call ensureLoaded() without a scope depend on file content in the same way.
bool Definition::isWordDelimiter(QChar c) const
{
    d->ensureLoaded();
    return d->wordDelimiters.isDelimiter(c);
}

bool Definition::isWordWrapDelimiter(QChar c) const
{
    d->ensureLoaded();
    return d->wordWrapDelimiters.isDelimiter(c);
}

bool Definition::foldingEnabled() const
{
    return d->foldingEnabled();
}

bool Definition::indentationBasedFoldingEnabled() const
{
    d->ensureLoaded();
    return d->indentationBasedFolding;
}

QStringList Definition::foldingIgnoreList() const
{
    d->ensureLoaded();
    return d->foldingIgnoreList;
}

QStringList Definition::keywordLists() const
{
    // The lists can be had without building contexts, so the short scope is enough here and in the
    // two methods below.
    d->ensureLoaded(DefinitionData::LoadScope::KeywordListsOnly);
    return d->keywordLists.keys();
}

QStringList Definition::keywordList(const QString &name) const
{
    d->ensureLoaded(DefinitionData::LoadScope::KeywordListsOnly);
    const auto list = d->findKeywordList(name);
    return list ? list->keywords() : QStringList();
}

// Changes the data shared by all copies of this handle. A list the file does not define is not
// created; the result is then false.
bool Definition::setKeywordList(const QString &name, const QStringList &content)
{
    d->ensureLoaded(DefinitionData::LoadScope::KeywordListsOnly);
    const auto list = d->findKeywordList(name);
    if (!list) {
        return false;
    }
    list->replaceKeywords(content);
    return true;
}

QList<Format> Definition::formats() const
{
    d->ensureLoaded();
    QList<Format> result = d->formats.values();
    // values() follows the order of the container, so the formats are sorted by id to give callers
    // a defined order.
    std::sort(result.begin(), result.end(), [](const Format &left, const Format &right) {
        return left.id() < right.id();
    });
    return result;
}

QList<Definition> Definition::includedDefinitions() const
{
    return d->includedDefinitions();
}

QString Definition::singleLineCommentMarker() const
{
    d->ensureLoaded();
    return d->singleLineCommentMarker;
}

CommentMarkerPosition Definition::singleLineCommentPosition() const
{
    d->ensureLoaded();
    return d->singleLineCommentPosition;
}

QPair<QString, QString> Definition::multiLineCommentMarker() const
{
    d->ensureLoaded();
    return {d->multiLineCommentStart, d->multiLineCommentEnd};
}

QList<QPair<QChar, QString>> Definition::characterEncodings() const
{
    d->ensureLoaded();
    return d->characterEncodings;
}

// ---- DefinitionData: metadata ------------------------------------------------

DefinitionData::DefinitionData() = default;
DefinitionData::~DefinitionData() = default;

// shared_from_this() requires that this object is already owned by a shared_ptr.
Definition DefinitionData::definition()
{
    return Definition(shared_from_this());
}

// Accepts versions below 6.5. "6.4" and "5.10" pass, "6.5" and "7.0" are too new, and "6" or ".4"
// is refused for want of a number before a dot. The parts are compared as integers, so "6.10" is
// newer than "6.5".
bool DefinitionData::passesVersionGate(QStringView value) const
{
    const auto dot = value.indexOf(u'.');
    if (dot <= 0) {
        qCWarning(Log) << "Skipping" << filePath << "due to having no valid veskversion attribute:" << value;
        return false;
    }
    bool ok = false;
    int major = value.left(dot).toInt(&ok);
    if (!ok) {
        // A part that is no integer counts as 0: "x.3" is taken as 0.3 and passes.
        major = 0;
    }
    int minor = value.mid(dot + 1).toInt(&ok);
    if (!ok) {
        minor = 0;
    }
    if (major < 6 || (major == 6 && minor < 5)) {
        return true;
    }
    qCWarning(Log) << "Skipping" << filePath << "due to being too new, version:" << value;
    return false;
}

bool DefinitionData::readHeaderFromFile(const QString &path)
{
    // Set before anything can fail, since the warnings of the version gate name the file.
    filePath = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    return readHeader(&file);
}

bool DefinitionData::readHeader(QIODevice *device)
{
    QXmlStreamReader reader(device);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"language") {
            break;
        }
    }
    // Reaching the end here means that there was no language element.
    if (reader.atEnd() || reader.hasError()) {
        return false;
    }

    const auto attrs = reader.attributes();
    if (!passesVersionGate(attrs.value(QLatin1String("veskversion")))) {
        return false;
    }

    name = attrs.value(QLatin1String("name")).toString();
    alternativeNames += splitList(attrs.value(QLatin1String("alternativeNames")));
    section = attrs.value(QLatin1String("section")).toString();
    // "2.9" is version 2.
    version = int(attrs.value(QLatin1String("version")).toFloat());
    bool ok = false;
    priority = attrs.value(QLatin1String("priority")).toInt(&ok);
    if (!ok) {
        priority = 0;
    }
    hidden = xmlBoolean(attrs.value(QLatin1String("hidden")));
    style = attrs.value(QLatin1String("style")).toString();
    indenter = attrs.value(QLatin1String("indenter")).toString();
    author = attrs.value(QLatin1String("author")).toString();
    license = attrs.value(QLatin1String("license")).toString();
    extensions += splitList(attrs.value(QLatin1String("extensions")));
    mimeTypes += splitList(attrs.value(QLatin1String("mimetype")));
    interpreters += splitList(attrs.value(QLatin1String("interpreters")));
    // A missing attribute keeps the present setting. The keywords element of the general section
    // may still replace it during a full load.
    if (attrs.hasAttribute(QLatin1String("casesensitive"))) {
        caseSensitivity = xmlBoolean(attrs.value(QLatin1String("casesensitive"))) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    }
    return true;
}

// Fills the header from an index entry without opening the definition file. There is no parsing
// that could fail, hence the constant result.
bool DefinitionData::readHeaderFromIndexEntry(const QString &path, const DefinitionIndexEntry &entry)
{
    name = entry.name;
    section = entry.section;
    version = entry.version;
    priority = entry.priority;
    style = entry.style;
    author = entry.author;
    license = entry.license;
    indenter = entry.indenter;
    hidden = entry.hidden;
    filePath = path;
    alternativeNames = splitList(entry.alternativeNames);
    extensions = splitList(entry.extensions);
    mimeTypes = splitList(entry.mimeTypes);
    interpreters = splitList(entry.interpreters);
    return true;
}

QString DefinitionData::translatedName()
{
    // An empty cache stands for "not translated yet". Once filled, it is kept until unload(), even
    // if another translation is installed meanwhile.
    if (translatedNameCache.isEmpty()) {
        translatedNameCache = QCoreApplication::translate("Language", name.toUtf8().constData(), nullptr, -1);
    }
    return translatedNameCache;
}

QString DefinitionData::translatedSection()
{
    if (translatedSectionCache.isEmpty()) {
        translatedSectionCache = QCoreApplication::translate("Language Section", section.toUtf8().constData(), nullptr, -1);
    }
    return translatedSectionCache;
}

// ---- DefinitionData: content -------------------------------------------------

Context *DefinitionData::findContext(QStringView contextName)
{
    // An unknown name gives a null pointer, which callers have to check.
    return contextsByName.value(contextName);
}

Format DefinitionData::findFormat(const QString &formatName) const
{
    return formats.value(formatName);
}

// The pointer leads into keywordLists and must not be kept beyond a change of that container, such
// as unload().
KeywordList *DefinitionData::findKeywordList(const QString &listName)
{
    const auto it = keywordLists.find(listName);
    return it == keywordLists.end() ? nullptr : &it.value();
}

quint16 DefinitionData::registerFoldingRegion(const QString &regionName)
{
    // Set before the repository check, so folding counts as enabled even where no id can be given
    // and the result is 0.
    usesFoldingRegions = true;
    if (!repository) {
        return 0;
    }
    return quint16(RepositoryData::get(repository)->foldingRegionId(name, regionName));
}

bool DefinitionData::admitIncludedRules(std::size_t count)
{
    return admitIncluded(m_includedRules, maxIncludedRules, count);
}

bool DefinitionData::admitIncludedKeywords(std::size_t count)
{
    return admitIncluded(m_includedKeywords, maxIncludedKeywords, count);
}

// A refused count is not added, so a smaller include may still fit later: with a bound of 100 and
// a total of 90, 20 is refused and a following 10 is admitted. Rules and keywords have separate
// totals but share the warning flag, so one load warns at most once.
bool DefinitionData::admitIncluded(std::size_t &total, std::size_t bound, std::size_t count)
{
    if (total + count <= bound) {
        total += count;
        return true;
    }
    if (!m_includeBoundWarned) {
        m_includeBoundWarned = true;
        qCWarning(Log) << "Includes of definition" << name << "copy more than" << bound << "rules or keywords; the includes beyond are left out";
    }
    return false;
}

// Keeps one entry per definition, recognised by its data object, and leaves out the definition
// itself.
void DefinitionData::addReferencedDefinition(const Definition &other)
{
    const DefinitionData *otherData = get(other);
    if (otherData == this) {
        return;
    }
    const bool known = std::any_of(referencedDefinitions.cbegin(), referencedDefinitions.cend(), [otherData](const DefinitionWeakRef &ref) {
        return ref.refersTo(otherData);
    });
    if (!known) {
        referencedDefinitions.push_back(DefinitionWeakRef(other));
    }
}

// ---- Loading -----------------------------------------------------------------

bool DefinitionData::ensureLoaded(LoadScope scope)
{
    // Without a path, as after default construction or unload(), there is nothing to read.
    if (filePath.isEmpty()) {
        return false;
    }
    // Contexts also exist while they are still being built. A definition loaded during that time
    // that refers back to this one therefore returns here instead of starting the load again.
    if (!contexts.empty()) {
        return true;
    }
    if (scope == LoadScope::KeywordListsOnly && keywordListsLoaded) {
        return true;
    }

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }

    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == u"highlighting") {
            readHighlighting(reader, scope);
            // The short scope ends with the highlighting section; formats and contexts are left
            // for a later full load, which reads the file again from its start.
            if (scope == LoadScope::KeywordListsOnly) {
                return true;
            }
        } else if (reader.name() == u"general") {
            readGeneral(reader);
        }
    }

    // The general section may follow the lists in the file, so the default letter case is known
    // only once the whole file has been read.
    for (auto &list : keywordLists) {
        list.setDefaultCaseSensitivity(caseSensitivity);
    }
    // Needs the complete file as well: constructing a context looks up its format and reads the
    // folding setting from the general section.
    buildContexts();
    // Taken last, so definitions loaded while the contexts were built have lower ids. The counter
    // starts at 1, which leaves 0 for the unloaded state.
    definitionId = s_definitionIdCounter.fetchAndAddOrdered(1);
    return true;
}

void DefinitionData::readHighlighting(QXmlStreamReader &reader, LoadScope scope)
{
    reader.readNext();
    while (!reader.atEnd()) {
        // Branches that consume an element must step past its end tag, or this check would take
        // that tag for the end of the whole section.
        if (reader.isEndElement()) {
            return;
        }
        if (!reader.isStartElement()) {
            reader.readNext();
            continue;
        }
        const QStringView element = reader.name();
        if (element == u"list") {
            // After an earlier load with the short scope the lists are kept, not read again. This
            // also preserves contents replaced through setKeywordList().
            if (keywordListsLoaded) {
                reader.skipCurrentElement();
                reader.readNext();
            } else {
                KeywordList list;
                list.readFromXml(reader);
                keywordLists.insert(list.name(), list);
            }
        } else if (scope == LoadScope::KeywordListsOnly) {
            // The first element other than a list ends the short scope, so the lists have to stand
            // before contexts and itemDatas.
            resolveKeywordListIncludes();
            return;
        } else if (element == u"contexts") {
            resolveKeywordListIncludes();
            readContextDescriptions(reader);
            reader.readNext();
        } else if (element == u"itemDatas") {
            // The reader is left on the end tag of itemDatas, and the check at the top of the loop
            // then ends the section. Lists and contexts therefore have to come before it.
            readFormats(reader);
        } else {
            reader.readNext();
        }
    }
}

void DefinitionData::resolveKeywordListIncludes()
{
    if (keywordListsLoaded) {
        return;
    }
    // Set before merging, so that a request for these lists arriving meanwhile gets them as they
    // stand instead of reading the file again.
    keywordListsLoaded = true;
    for (auto &list : keywordLists) {
        list.mergeIncludedLists(*this);
    }
}

void DefinitionData::readContextDescriptions(QXmlStreamReader &reader)
{
    contextDescriptions.reserve(32);
    while (!reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == u"context") {
            contextDescriptions.emplace_back();
            contextDescriptions.back().readFromXml(name, reader);
        } else if (reader.isEndElement()) {
            // readFromXml() leaves the reader on the end tag of a context and the readNext() below
            // passes it, so an end tag seen here closes the contexts element.
            return;
        }
        reader.readNext();
    }
}

void DefinitionData::readFormats(QXmlStreamReader &reader)
{
    while (!reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == u"itemData") {
            const Format format = FormatData::readFromXml(*this, reader);
            // A later format of the same name replaces the earlier one, unlike contexts, where the
            // first one is found.
            formats.insert(format.name(), format);
            reader.readNext();
        } else if (reader.isEndElement()) {
            return;
        }
        reader.readNext();
    }
}

void DefinitionData::readGeneral(QXmlStreamReader &reader)
{
    int depth = 1;
    reader.readNext();
    while (!reader.atEnd()) {
        if (reader.isEndElement()) {
            if (depth == 1) {
                return;
            }
            --depth;
        } else if (reader.isStartElement()) {
            // The sub-readers consume their element through its end tag without decreasing depth, so a
            // spellchecking element placed after general is read as if it were inside it.
            ++depth;
            const QStringView element = reader.name();
            if (element == u"keywords") {
                const auto attrs = reader.attributes();
                if (attrs.hasAttribute(QLatin1String("casesensitive"))) {
                    caseSensitivity = xmlBoolean(attrs.value(QLatin1String("casesensitive"))) ? Qt::CaseSensitive : Qt::CaseInsensitive;
                }
                // Removal follows addition, so a character named in both attributes ends up as no
                // delimiter.
                wordDelimiters.addDelimiters(attrs.value(QLatin1String("additionalDeliminator")));
                wordDelimiters.removeDelimiters(attrs.value(QLatin1String("weakDeliminator")));
                const auto wordWrap = attrs.value(QLatin1String("wordWrapDeliminator"));
                if (!wordWrap.isEmpty()) {
                    wordWrapDelimiters.addDelimiters(wordWrap);
                } else {
                    // Without characters of their own, the word-wrap delimiters equal the word
                    // delimiters just adjusted, so this has to come after the two calls above.
                    wordWrapDelimiters = wordDelimiters;
                }
            } else if (element == u"folding") {
                const auto attrs = reader.attributes();
                if (attrs.hasAttribute(QLatin1String("indentationsensitive"))) {
                    indentationBasedFolding = xmlBoolean(attrs.value(QLatin1String("indentationsensitive")));
                }
            } else if (element == u"emptyLines") {
                readFoldingIgnoreList(reader);
            } else if (element == u"comments") {
                readComments(reader);
            } else if (element == u"spellchecking") {
                readCharacterEncodings(reader);
            } else {
                reader.skipCurrentElement();
            }
        }
        reader.readNext();
    }
}

namespace
{
// Walks the children of the element the reader stands on, at any depth, and leaves the reader on its end tag.
template<typename Visit>
void walkSubtree(QXmlStreamReader &reader, Visit visit)
{
    // Starts at 1 for the element itself. Visitors must not advance the reader, because depth is
    // kept right by seeing all start and end tags here.
    int depth = 1;
    reader.readNext();
    while (!reader.atEnd()) {
        if (reader.isStartElement()) {
            ++depth;
            visit(reader);
        } else if (reader.isEndElement()) {
            if (depth == 1) {
                return;
            }
            --depth;
        }
        reader.readNext();
    }
}
}

void DefinitionData::readFoldingIgnoreList(QXmlStreamReader &reader)
{
    walkSubtree(reader, [this](QXmlStreamReader &r) {
        if (r.name() == u"emptyLine") {
            foldingIgnoreList.push_back(r.attributes().value(QLatin1String("regexpr")).toString());
        }
    });
}

void DefinitionData::readComments(QXmlStreamReader &reader)
{
    walkSubtree(reader, [this](QXmlStreamReader &r) {
        if (r.name() != u"comment") {
            return;
        }
        const auto attrs = r.attributes();
        if (attrs.value(QLatin1String("name")) == u"singleLine") {
            singleLineCommentMarker = attrs.value(QLatin1String("start")).toString();
            // A missing or different position means the start of the line.
            singleLineCommentPosition = attrs.value(QLatin1String("position")) == u"afterwhitespace" ? AfterLeadingWhitespace : AtLineStart;
        } else {
            // Any comment not named "singleLine" is taken as the multi-line one; if there are
            // several, the last one remains.
            multiLineCommentStart = attrs.value(QLatin1String("start")).toString();
            multiLineCommentEnd = attrs.value(QLatin1String("end")).toString();
        }
    });
}

void DefinitionData::readCharacterEncodings(QXmlStreamReader &reader)
{
    walkSubtree(reader, [this](QXmlStreamReader &r) {
        if (r.name() != u"encoding") {
            return;
        }
        const auto attrs = r.attributes();
        const auto character = attrs.value(QLatin1String("char"));
        // at(0) needs a non-empty value; an entry without a character is dropped.
        if (!character.isEmpty()) {
            characterEncodings.push_back({character.at(0), attrs.value(QLatin1String("string")).toString()});
        }
    });
}

// Works in passes because contexts refer to one another freely: first all are created, then their
// names are entered, then switches and rules are resolved, and finally includes are expanded. The
// names are in place before the first switch is resolved, so a definition loaded on the way can
// already find the contexts here.
void DefinitionData::buildContexts()
{
    // Reserved to the final size: switches, states and other definitions point into this storage.
    contexts.reserve(contextDescriptions.size());
    for (const auto &description : contextDescriptions) {
        contexts.emplace_back(*this, description);
    }
    contextsByName.reserve(qsizetype(contexts.size()));
    for (Context &context : contexts) {
        // The first context of a name is the one switches and includes reach.
        if (!contextsByName.contains(context.name())) {
            contextsByName.insert(context.name(), &context);
        }
    }
    for (std::size_t i = 0; i < contexts.size(); ++i) {
        // One context was created per description in the same order, so the two indices match.
        contexts[i].finishBuilding(*this, contextDescriptions[i]);
    }
    // The descriptions have served their purpose once the rules exist, and their memory is given
    // back.
    contextDescriptions.clear();
    contextDescriptions.shrink_to_fit();
    // Starts after all contexts have their rules, since an include may name a context further down
    // the file.
    for (auto &context : contexts) {
        context.expandIncludes(*this);
    }
}

// The data object survives and handles to it remain usable, but isValid() turns false with the
// cleared path. Pointers to its contexts or keyword lists, including those held by switches of
// other definitions, must not be used afterwards.
void DefinitionData::unload()
{
    definitionId = 0;
    keywordLists.clear();
    // Cleared before contexts, because its entries point into that storage.
    contextsByName.clear();
    contexts.clear();
    contexts.shrink_to_fit();
    // The include totals belong to one load; starting from 0 gives the next load the full
    // allowance.
    m_includedRules = 0;
    m_includedKeywords = 0;
    m_includeBoundWarned = false;
    formats.clear();
    contextDescriptions.clear();
    referencedDefinitions.clear();
    wordDelimiters = WordDelimiters();
    wordWrapDelimiters = wordDelimiters;
    indentationBasedFolding = false;
    keywordListsLoaded = false;
    usesFoldingRegions = false;
    foldingIgnoreList.clear();
    singleLineCommentMarker.clear();
    singleLineCommentPosition = AtLineStart;
    multiLineCommentStart.clear();
    multiLineCommentEnd.clear();
    characterEncodings.clear();
    filePath.clear();
    translatedNameCache.clear();
    section.clear();
    translatedSectionCache.clear();
    style.clear();
    indenter.clear();
    author.clear();
    license.clear();
    mimeTypes.clear();
    extensions.clear();
    interpreters.clear();
    hidden = false;
    caseSensitivity = Qt::CaseSensitive;
    version = 0;
    priority = 0;
    knownStates.clear();
}

QList<Definition> DefinitionData::includedDefinitions()
{
    ensureLoaded();

    // The definition itself goes in first, so that a chain of references leading back to it finds
    // it known and the walk ends.
    QList<Definition> result{definition()};
    QList<DefinitionData *> stack{this};
    while (!stack.isEmpty()) {
        DefinitionData *data = stack.takeLast();
        for (const auto &ref : std::as_const(data->referencedDefinitions)) {
            const Definition def = ref.definition();
            if (!result.contains(def)) {
                result.push_back(def);
                stack.push_back(get(def));
            }
        }
    }
    // Removes the definition itself by moving the last entry into its place: self, B, C becomes C,
    // B. With no references, the single entry is assigned to itself and then removed, leaving an
    // empty list.
    result.front() = result.back();
    result.pop_back();
    return result;
}

bool DefinitionData::foldingEnabled()
{
    ensureLoaded();
    if (usesFoldingRegions || indentationBasedFolding) {
        return true;
    }
    for (const auto &def : includedDefinitions()) {
        auto data = get(def);
        data->ensureLoaded();
        if (data->usesFoldingRegions || data->indentationBasedFolding) {
            // Remembers a positive answer, so later calls return at the first check. A negative
            // one is worked out anew on the next call.
            usesFoldingRegions = true;
            return true;
        }
    }
    return false;
}
