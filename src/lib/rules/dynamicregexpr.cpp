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
    return RegExpr::matchAt(cache.compile(m_pattern.apply(captures), m_options), text, offset, cache, m_limitWarned);
}
