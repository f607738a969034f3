#include "dynamicregexpcache_p.h"

using namespace Lexora;

DynamicRegexpCache::DynamicRegexpCache()
    : m_cache(100)
{
}

const PcreExpression &DynamicRegexpCache::compile(const QString &pattern, QRegularExpression::PatternOptions options)
{
    const Key key{pattern, options};
    if (auto *regexp = m_cache.object(key)) {
        return *regexp;
    }
    auto *regexp = new PcreExpression(pattern, options);
    // Each entry costs 1 of 100: the one just inserted always stays.
    m_cache.insert(key, regexp, 1);
    return *regexp;
}
