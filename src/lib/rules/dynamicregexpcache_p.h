#ifndef LEXORA_DYNAMICREGEXPCACHE_P_H
#define LEXORA_DYNAMICREGEXPCACHE_P_H

#include "keywordtable_p.h"
#include "lexora_export.h"
#include "pcrematchcontext_p.h"
#include "pcreexpression_p.h"
#include "worddelimiters_p.h"

#include <QCache>
#include <QHashFunctions>
#include <QRegularExpression>
#include <QString>

namespace Lexora
{
/**
 * The compiled expressions of dynamic rules after substitution, shared by all
 * definitions of a repository; holds the 100 most recently used.
 */
class LEXORA_EXPORT DynamicRegexpCache
{
public:
    struct Key {
        QString pattern;
        QRegularExpression::PatternOptions options;

        bool operator==(const Key &other) const
        {
            return options == other.options && pattern == other.pattern;
        }
    };

    DynamicRegexpCache();

    /// The compiled expression for @p pattern and @p options, compiled and inserted on a miss.
    const PcreExpression &compile(const QString &pattern, QRegularExpression::PatternOptions options);

    /// Changes with every insertion and differs between caches, also between one cache and a
    /// later one at its address: an expression returned before stays valid while it is unchanged.
    quint64 generation() const
    {
        return m_generation;
    }

    int size() const
    {
        return int(m_cache.size());
    }
    bool contains(const QString &pattern, QRegularExpression::PatternOptions options) const
    {
        return m_cache.contains(Key{pattern, options});
    }

    /**
     * The end of the word that the last keyword rule looked at. Consecutive keyword rules
     * with equal delimiters at one position share it instead of each scanning the word again.
     * The line loop forgets it at the start of every line.
     */
    struct WordEnd {
        const WordDelimiters *delimiters = nullptr;
        const QChar *text = nullptr;
        qsizetype size = 0;
        int offset = -1;
        int end = 0;
        KeywordTable::WordHashes hashes;
    };
    WordEnd lastWordEnd;

    /// The line being highlighted when it holds ASCII characters only (set by the line loop), else empty.
    QStringView asciiLine;

    /// The match context of every search with the definitions of the repository.
    PcreMatchContext matchContext;

private:
    QCache<Key, PcreExpression> m_cache;
    quint64 m_generation = 0;
};

inline size_t qHash(const DynamicRegexpCache::Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.pattern, int(key.options));
}
}

#endif
