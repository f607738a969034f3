/*
 * Substitutes the captures into a pattern, gets the compiled expression from the shared cache and
 * matches with it. The last expression is kept, so further tries with the same captures skip the
 * cache lookup.
 */
#include "dynamicregexpr_p.h"
#include "dynamicregexpcache_p.h"
#include "regexpr_p.h"

using namespace Lexora;

DynamicRegExpr::DynamicRegExpr(const QString &pattern, QRegularExpression::PatternOptions options)
    : m_pattern(pattern, true)
    , m_options(options)
{
    m_reportsRetryOffset = true;
    m_dynamic = true;
}

DynamicRegExpr::~DynamicRegExpr() = default;

RuleMatch DynamicRegExpr::tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const
{
    if (!m_prepared) {
        // The options that the unsubstituted pattern needs serve every substitution.
        m_options = RegExpr::compilePrepared(m_pattern.text(), m_options, contextSwitch()).patternOptions();
        m_prepared = true;
    }
    const QString &pattern = m_pattern.apply(captures);
    // Comparing the data pointer and size replaces comparing text: m_lastPattern shares the
    // buffer, so its address cannot be reused for another pattern meanwhile.
    if (!m_lastExpression || m_lastGeneration != cache.generation() || pattern.constData() != m_lastPattern.constData()
        || pattern.size() != m_lastPattern.size()) {
        m_lastExpression = &cache.compile(pattern, m_options);
        m_lastPattern = pattern;
        // Read after compile(), because a miss there changes the generation.
        m_lastGeneration = cache.generation();
    }
    return RegExpr::matchAt(*m_lastExpression, text, offset, cache, m_limitWarned);
}
