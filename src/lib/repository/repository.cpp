/*
 * Gathers syntax definitions and themes from the data directories, the compiled-in resources and
 * the custom search paths, and answers lookups by name, file name, MIME type, interpreter and
 * palette. Loading first fills a map with one definition per name, then derives from it the sorted
 * list and the case-insensitive lookup table, so these two must be rebuilt whenever the map
 * changes. Themes go straight into a list kept sorted by name, which the theme lookup relies on. A
 * reload empties all of this and runs the same loading again, while the custom search paths stay.
 */
#include "repository.h"
#include "definition_p.h"
#include "definitionindexreader_p.h"
#include "lexora_logging.h"
#include "repository_p.h"
#include "themedata_p.h"
#include "wildcardmatcher.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QStandardPaths>

#include <algorithm>
#include <limits>

// Registration functions of the two compiled-in resource bundles.
int qInitResources_lexora_syntax();
int qInitResources_lexora_themes();

using namespace Lexora;

namespace
{
void initResourceBundles()
{
    // Registering a bundle again changes nothing; this matters only when load-time initialisation did not run.
    qInitResources_lexora_syntax();
    qInitResources_lexora_themes();
}

// A file in a search root that cannot be read at all, or an empty definition file, is named once
// per discovery; other files that are no definition are left out silently as before (a theme file
// that does not parse has its own warning).
void warnIfUnusable(const QString &kind, const QString &filePath)
{
    QFile file(filePath);
    // The caller knows only that loading failed, so the file is opened once more to find out
    // whether there is a cause worth a warning.
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(Log).noquote() << "Skipping unreadable" << kind << "file" << filePath << ":" << file.errorString();
    } else if (file.size() == 0 && kind == QLatin1String("definition")) {
        qCWarning(Log).noquote() << "Skipping empty" << kind << "file" << filePath;
    }
}

// The directories come in the platform's order of priority, the user's own before the system-wide
// ones. With equal versions the first registration stays, so a user's copy wins over a system one.
QStringList dataLocations(const QString &subfolder)
{
    return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, subfolder, QStandardPaths::LocateDirectory);
}
}

// The pointer is only borrowed; the repository keeps ownership, so it must not be deleted or used
// after the repository is gone.
RepositoryData *RepositoryData::get(const Repository *repository)
{
    return repository->d.get();
}

Repository::Repository()
    : d(std::make_unique<RepositoryData>())
{
    // Has to come before loadAll(), which reads the paths under ":/lexora" that these bundles
    // provide.
    initResourceBundles();
    d->loadAll(this);
}

Repository::~Repository()
{
    // Handles still held elsewhere become invalid.
    for (const auto &def : std::as_const(d->sortedDefinitions)) {
        DefinitionData::get(def)->repository = nullptr;
    }
}

void RepositoryData::loadAll(Repository *repository)
{
    // The default-constructed definition is registered like any other, so it takes part in the
    // sorting and the name lookup too.
    registerDefinition(Definition());

    // The order of the sources matters, because a later one replaces an entry only with a higher
    // version. A definition in a custom search path, scanned last, therefore needs a higher
    // version than a bundled one of the same name to take its place.
    for (const QString &dir : dataLocations(QStringLiteral("lexora/syntax"))) {
        scanDefinitionFolder(repository, dir);
    }
    readDefinitionIndex(repository, QStringLiteral(":/lexora/syntax"));
    scanDefinitionFolder(repository, QStringLiteral(":/lexora/syntax-addons"));
    for (const QString &path : std::as_const(customSearchPaths)) {
        scanDefinitionFolder(repository, path + QStringLiteral("/syntax"));
    }

    sortedDefinitions.clear();
    sortedDefinitions.reserve(definitionsByName.size());
    for (auto it = definitionsByName.constBegin(); it != definitionsByName.constEnd(); ++it) {
        sortedDefinitions.push_back(it.value());
    }
    // Sorts by what the user sees, the translated section and then the translated name, so the
    // order can change with the language.
    std::sort(sortedDefinitions.begin(), sortedDefinitions.end(), [](const Definition &left, const Definition &right) {
        const int section = left.translatedSection().compare(right.translatedSection(), Qt::CaseInsensitive);
        if (section != 0) {
            return section < 0;
        }
        return left.translatedName().compare(right.translatedName(), Qt::CaseInsensitive) < 0;
    });

    // Filled in sorted order, and insert() replaces what is there: if two definitions claim the
    // same lower-case name or alternative name, the later one in that order gets it.
    definitionsByLookupName.clear();
    for (const auto &def : std::as_const(sortedDefinitions)) {
        definitionsByLookupName.insert(def.name().toLower(), def);
        for (const QString &alternative : def.alternativeNames()) {
            definitionsByLookupName.insert(alternative.toLower(), def);
        }
    }

    for (const QString &dir : dataLocations(QStringLiteral("lexora/themes"))) {
        scanThemeFolder(dir);
    }
    // The bundle's folder is scanned only when its index cannot be opened; otherwise each theme
    // file would be read for nothing.
    if (!readThemeIndex(QStringLiteral(":/lexora/themes"))) {
        scanThemeFolder(QStringLiteral(":/lexora/themes"));
    }
    scanThemeFolder(QStringLiteral(":/lexora/themes-addons"));
    for (const QString &path : std::as_const(customSearchPaths)) {
        scanThemeFolder(path + QStringLiteral("/themes"));
    }
}

void RepositoryData::scanDefinitionFolder(Repository *repository, const QString &path)
{
    // Subfolders are not searched, and a folder that does not exist simply gives no files. The
    // order of the files is not defined, so two files in one folder should not share both name and
    // version.
    QDirIterator it(path, {QStringLiteral("*.xml")}, QDir::Files);
    while (it.hasNext()) {
        const QString filePath = it.next();
        Definition def;
        auto defData = DefinitionData::get(def);
        defData->repository = repository;
        if (defData->readHeaderFromFile(filePath)) {
            registerDefinition(def);
        } else {
            warnIfUnusable(QStringLiteral("definition"), filePath);
        }
    }
}

bool RepositoryData::readDefinitionIndex(Repository *repository, const QString &path)
{
    QFile file(path + QStringLiteral("/index.vesksyntax"));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // A damaged index registers nothing: what a decoder returns before an error is not safe to read
    // (invalid UTF-8 in a text string leaves elements that Qt's own accessors then read past their end).
    for (const DefinitionIndexEntry &entry : DefinitionIndexReader::read(file.readAll())) {
        Definition def;
        auto defData = DefinitionData::get(def);
        defData->repository = repository;
        // The index holds names relative to its own folder: "x.xml" becomes
        // ":/lexora/syntax/x.xml".
        defData->readHeaderFromIndexEntry(path + QLatin1Char('/') + entry.fileName, entry);
        registerDefinition(def);
    }
    return true;
}

void RepositoryData::scanThemeFolder(const QString &path)
{
    QDirIterator it(path, {QStringLiteral("*.theme")}, QDir::Files);
    while (it.hasNext()) {
        const QString filePath = it.next();
        auto themeData = std::make_unique<ThemeData>();
        if (themeData->loadMetadata(filePath)) {
            // release() passes the object on to the theme handle; when loading fails, the
            // unique_ptr still owns it and deletes it.
            registerTheme(ThemeData::fromData(themeData.release()));
        } else {
            warnIfUnusable(QStringLiteral("theme"), filePath);
        }
    }
}

// The compiled-in theme bundle carries the metadata of its themes in one small file, written at
// build time, so that start-up does not inflate every theme to read its name.
bool RepositoryData::readThemeIndex(const QString &path)
{
    QFile file(path + QStringLiteral("/themes.index"));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The lines and fields below are views into this string, so it must stay alive for the whole
    // loop.
    const QString content = QString::fromUtf8(file.readAll());
    for (const QStringView line : QStringView(content).split(u'\n', Qt::SkipEmptyParts)) {
        const auto fields = line.split(u'\t');
        // A usable line has exactly three fields split by tabs: the file name, a number and a
        // text. Other lines are skipped, and a number that does not parse counts as 0.
        if (fields.size() != 3) {
            continue;
        }
        auto themeData = std::make_unique<ThemeData>();
        themeData->setMetadata(path + QLatin1Char('/') + fields[0].toString(), fields[2].toString(), fields[1].toInt());
        registerTheme(ThemeData::fromData(themeData.release()));
    }
    // True means only that the index could be opened, even if lines were skipped; loadAll() then
    // does not scan the folder.
    return true;
}

// Keeps one definition per name, the one with the highest version. After version 3, another 3
// changes nothing and a 4 replaces it.
void RepositoryData::registerDefinition(const Definition &def)
{
    const auto it = definitionsByName.find(def.name());
    if (it == definitionsByName.end()) {
        definitionsByName.insert(def.name(), def);
    } else if (it.value().version() < def.version()) {
        it.value() = def;
    }
}

void RepositoryData::registerTheme(const Theme &theme)
{
    const QString name = theme.name();
    // Inserting at the lower bound keeps the list sorted without a separate sort.
    // Repository::theme() searches with the same case-sensitive comparison, so the two must change
    // together.
    const auto it = std::lower_bound(themes.begin(), themes.end(), name, [](const Theme &entry, const QString &n) {
        return entry.name() < n;
    });
    if (it == themes.end() || it->name() != name) {
        themes.insert(it, theme);
    } else if (ThemeData::get(*it)->revision() < ThemeData::get(theme)->revision()) {
        *it = theme;
    }
}

int RepositoryData::nextFormatId()
{
    // Incremented before it is returned, so the first id after a reload is 1. Ids from before a
    // reload are given out again.
    return ++lastFormatId;
}

int RepositoryData::foldingRegionId(const QString &definitionName, const QString &regionName)
{
    // The definition's name is part of the key, so equal region names in two definitions get
    // different ids, while repeated calls for one pair return the same id.
    const auto key = qMakePair(definitionName, regionName);
    const auto it = foldingRegionIds.constFind(key);
    if (it != foldingRegionIds.constEnd()) {
        return it.value();
    }
    const int id = ++lastFoldingRegionId;
    foldingRegionIds.insert(key, id);
    return id;
}

Definition Repository::definitionForName(const QString &defName) const
{
    // An unknown name gives a default-constructed definition.
    return d->definitionsByLookupName.value(defName.toLower());
}

namespace
{
template<typename Matches>
Definition bestDefinition(const QMap<QString, Definition> &definitions, Matches matches)
{
    // Starting at the lowest int lets negative priorities win too. The map is walked in name
    // order, so on equal priority the first matching name stays; without a match the result is a
    // default-constructed definition.
    int bestPriority = std::numeric_limits<int>::min();
    Definition best;
    for (const auto &def : definitions) {
        // Only a strictly higher priority can win; its patterns need not be tested otherwise.
        if (def.priority() <= bestPriority) {
            continue;
        }
        if (matches(def)) {
            best = def;
            bestPriority = def.priority();
        }
    }
    return best;
}

template<typename Matches>
QList<Definition> allDefinitions(const QMap<QString, Definition> &definitions, Matches matches)
{
    QList<Definition> result;
    for (const auto &def : definitions) {
        if (matches(def)) {
            result.push_back(def);
        }
    }
    // The stable sort keeps definitions of equal priority in the map's name order, the same
    // preference bestDefinition() has on a tie.
    std::stable_sort(result.begin(), result.end(), [](const Definition &left, const Definition &right) {
        return left.priority() > right.priority();
    });
    return result;
}

auto fileNameMatcher(const QString &fileName)
{
    // Patterns are tested against the bare name, "a.cpp" for "/src/a.cpp". The name is stored in
    // the lambda because it is a local value that the returned matcher outlives.
    return [name = QFileInfo(fileName).fileName()](const Definition &def) {
        const auto extensions = DefinitionData::get(def)->extensions;
        return std::any_of(extensions.cbegin(), extensions.cend(), [&name](const QString &pattern) {
            return WildcardMatcher::exactMatch(name, pattern);
        });
    };
}

auto mimeTypeMatcher(const QString &mimeType)
{
    // Captured by reference, so the caller's string must outlive the matcher; the callers below
    // pass their own parameter and use the matcher within the same statement.
    return [&mimeType](const Definition &def) {
        return DefinitionData::get(def)->mimeTypes.contains(mimeType);
    };
}
}

Definition RepositoryData::definitionForInterpreter(const QString &program) const
{
    return bestDefinition(definitionsByName, [&program](const Definition &def) {
        return DefinitionData::get(def)->interpreters.contains(program);
    });
}

Definition Repository::definitionForFileName(const QString &fileName) const
{
    return bestDefinition(d->definitionsByName, fileNameMatcher(fileName));
}

QList<Definition> Repository::definitionsForFileName(const QString &fileName) const
{
    return allDefinitions(d->definitionsByName, fileNameMatcher(fileName));
}

Definition Repository::definitionForMimeType(const QString &mimeType) const
{
    return bestDefinition(d->definitionsByName, mimeTypeMatcher(mimeType));
}

QList<Definition> Repository::definitionsForMimeType(const QString &mimeType) const
{
    return allDefinitions(d->definitionsByName, mimeTypeMatcher(mimeType));
}

QList<Definition> Repository::definitions() const
{
    return d->sortedDefinitions;
}

QList<Theme> Repository::themes() const
{
    return d->themes;
}

Theme Repository::theme(const QString &themeName) const
{
    const auto it = std::lower_bound(d->themes.cbegin(), d->themes.cend(), themeName, [](const Theme &entry, const QString &n) {
        return entry.name() < n;
    });
    // The search gives the first name not less than the wanted one, which may be a different
    // theme, hence the comparison.
    if (it != d->themes.cend() && it->name() == themeName) {
        return *it;
    }
    return Theme();
}

Theme Repository::defaultTheme(DefaultTheme t) const
{
    // If no theme of this name was loaded, the result is a default-constructed theme.
    return theme(t == DarkTheme ? QStringLiteral("Galeth Dark") : QStringLiteral("Galeth Light"));
}

Theme Repository::themeForPalette(const QPalette &palette) const
{
    const QColor base = palette.color(QPalette::Base);
    // rgb() gives an opaque colour whatever the palette's alpha is, so only red, green and blue of
    // the palette make a difference.
    const QRgb highlight = palette.color(QPalette::Highlight).rgb();

    Theme firstBackgroundMatch;
    bool found = false;
    for (const auto &theme : std::as_const(d->themes)) {
        if (theme.editorColor(Theme::BackgroundColor) != base.rgb()) {
            continue;
        }
        // Background and selection both equal is the best match and ends the search; otherwise the
        // first theme by name with the right background is kept as second choice.
        if (theme.editorColor(Theme::TextSelection) == highlight) {
            return theme;
        }
        if (!found) {
            firstBackgroundMatch = theme;
            found = true;
        }
    }
    if (found) {
        return firstBackgroundMatch;
    }
    // Lightness runs from 0 to 255, so a base of 127 gets the dark theme and one of 128 the light
    // one.
    return defaultTheme(base.lightness() < 128 ? DarkTheme : LightTheme);
}

void Repository::reload()
{
    // Emitted while the old definitions and themes are still in place, so that listeners can react
    // before they are unloaded.
    Q_EMIT aboutToReload();

    // Must run before the lists are cleared, as the list is what leads to the definitions that
    // handles elsewhere may still share.
    for (const auto &def : std::as_const(d->sortedDefinitions)) {
        DefinitionData::get(def)->unload();
    }
    d->definitionsByName.clear();
    d->sortedDefinitions.clear();
    d->definitionsByLookupName.clear();
    d->themes.clear();
    // The counter and the map of ids are reset together: with only the counter at 0, new regions
    // would get ids that the kept entries already use.
    d->lastFoldingRegionId = 0;
    d->foldingRegionIds.clear();
    d->lastFormatId = 0;

    d->loadAll(this);

    Q_EMIT reloaded();
}

void Repository::addCustomSearchPath(const QString &path)
{
    // The path has to be in the list before the reload scans it. Each call reloads everything, so
    // adding several paths repeats the full load for each.
    d->customSearchPaths.append(path);
    reload();
}

QList<QString> Repository::customSearchPaths() const
{
    return d->customSearchPaths;
}

#include "moc_repository.cpp"
