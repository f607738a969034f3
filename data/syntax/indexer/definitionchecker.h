#ifndef LEXORA_DEFINITIONCHECKER_H
#define LEXORA_DEFINITIONCHECKER_H

#include "indexwriter.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

/**
 * Reads definition files and reports everything that would make a definition
 * misbehave or carry dead weight: malformed XML, missing header attributes,
 * references to contexts, formats, lists or definitions that do not exist,
 * invalid rule attributes and expressions, unused or unreachable parts, and
 * switch loops that never end.
 */
class DefinitionChecker
{
public:
    /// Reads one file; problems found while reading are recorded.
    void addFile(const QString &path);
    /// Runs the checks that need every file; call once after the last addFile().
    void checkAll();

    QStringList errors() const
    {
        return m_errors;
    }
    /// Index entries of the files read, keyed by file name.
    QMap<QString, IndexEntry> indexEntries() const;

private:
    struct Rule {
        QString element;
        qint64 line = 0;
        QHash<QString, QString> attributes;
    };
    struct Context {
        QString name;
        qint64 line = 0;
        QString attribute;
        QString lineEndContext;
        QString lineEmptyContext;
        QString fallthroughContext;
        std::vector<Rule> rules;
    };
    struct KeywordList {
        QString name;
        qint64 line = 0;
        QList<QPair<QString, qint64>> includes;
        int itemCount = 0;
    };
    struct ItemData {
        QString name;
        qint64 line = 0;
    };
    struct File {
        QString path;
        QString fileName;
        IndexEntry entry;
        QStringList alternativeNames;
        qint64 languageLine = 0;
        std::vector<KeywordList> lists;
        std::vector<Context> contexts;
        std::vector<ItemData> itemDatas;
    };
    // A context of some file, by indices.
    struct ContextRef {
        int file = -1;
        int context = -1;
        bool isValid() const
        {
            return file >= 0 && context >= 0;
        }
    };
    // Result of resolving a switch string.
    struct SwitchTarget {
        int popCount = 0;
        ContextRef target;
        bool stays = true;
        bool resolved = true;
    };

    void error(const File &file, qint64 line, const QString &message);
    void readFile(File &file, const QString &content);
    int findFile(const QString &definitionName) const;
    int findContext(const File &file, const QString &name) const;
    SwitchTarget resolveSwitch(int fileIndex, const QString &value, qint64 line, bool report);
    ContextRef resolveInclude(int fileIndex, const QString &value, qint64 line, bool report);
    void checkRule(int fileIndex, const Context &context, const Rule &rule);
    void checkRegExp(const File &file, const Rule &rule);
    /// Reports a pattern whose search costs the square of the line length.
    void checkLinearity(const File &file, const Rule &rule, const QString &pattern, QRegularExpression::PatternOptions options);
    void checkReachability();
    void checkUsage(int fileIndex);
    void checkLoops(int fileIndex);

    std::vector<File> m_files;
    QStringList m_errors;
};

#endif
