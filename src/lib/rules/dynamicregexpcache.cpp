/*
 * Compiles a pattern on a miss, keeps it in a QCache and numbers the insertion from a counter
 * shared by all caches.
 */
#include "dynamicregexpcache_p.h"

#include <atomic>

using namespace Lexora;

namespace
{
std::atomic<quint64> lastGeneration{0};
}

DynamicRegexpCache::DynamicRegexpCache()
    : m_cache(100)
    , m_generation(++lastGeneration)
{
}

const PcreExpression &DynamicRegexpCache::compile(const QString &pattern, QRegularExpression::PatternOptions options)
{
    const Key key{pattern, options};
    if (auto *regexp = m_cache.object(key)) {
        return *regexp;
    }
    auto *regexp = new PcreExpression(pattern, options);
    // Inserting may evict and delete an expression that a caller still points to, so the
    // generation has to change.
    m_generation = ++lastGeneration;
    // Each entry costs 1 of 100: the one just inserted always stays.
    m_cache.insert(key, regexp, 1);
    return *regexp;
}
