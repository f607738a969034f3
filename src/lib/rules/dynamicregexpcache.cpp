#include "dynamicregexpcache_p.h"

using namespace Lexora;

DynamicRegexpCache::DynamicRegexpCache()
    : m_cache(100)
{
}

const QRegularExpression &DynamicRegexpCache::compile(const QString &pattern, QRegularExpression::PatternOptions options)
{
    const Key key{pattern, options};
    if (auto *regexp = m_cache.object(key)) {
        return *regexp;
    }
    auto *regexp = new QRegularExpression(pattern, options);
    m_cache.insert(key, regexp, 1);
    // The cache keeps the entry just inserted: its cost fits the maximum.
    return *regexp;
}
