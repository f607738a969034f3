/*
 * Keeps the working state behind a Repository: definitions reachable through two string-keyed maps
 * and a sorted list, themes in one list, and the counters and the regular expression cache that
 * belong to one repository and not to the process.
 */
#ifndef LEXORA_REPOSITORY_P_H
#define LEXORA_REPOSITORY_P_H

#include "definition.h"
#include "dynamicregexpcache_p.h"
#include "theme.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

namespace Lexora
{
class Repository;

class LEXORA_EXPORT RepositoryData
{
public:
    // Repository names this class as a friend, which is what gives it access to the private
    // pointer d.
    static RepositoryData *get(const Repository *repository);

    void loadAll(Repository *repository);
    void scanDefinitionFolder(Repository *repository, const QString &path);
    bool readDefinitionIndex(Repository *repository, const QString &path);
    void scanThemeFolder(const QString &path);
    bool readThemeIndex(const QString &path);
    void registerDefinition(const Definition &definition);
    void registerTheme(const Theme &theme);

    /// The definition that claims the program of a "#!" line, by the same priority rule as the file-name lookup.
    Definition definitionForInterpreter(const QString &program) const;

    int nextFormatId();
    int foldingRegionId(const QString &definitionName, const QString &regionName);

    QList<QString> customSearchPaths;
    QMap<QString, Definition> definitionsByName;
    QMap<QString, Definition> definitionsByLookupName;
    QList<Definition> sortedDefinitions;
    QList<Theme> themes;
    // The key pairs a definition name with a region name, so equal region names in two definitions
    // remain separate entries.
    QHash<QPair<QString, QString>, int> foldingRegionIds;
    int lastFoldingRegionId = 0;
    int lastFormatId = 0;
    DynamicRegexpCache dynamicRegexpCache;
};
}

#endif
