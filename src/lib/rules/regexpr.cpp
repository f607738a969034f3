#include "regexpr_p.h"
#include "context_p.h"
#include "dynamicregexpcache_p.h"
#include "lexora_logging.h"

using namespace Lexora;

RegExpr::RegExpr(const QString &pattern, QRegularExpression::PatternOptions options)
    : m_pattern(pattern)
    , m_options(options)
{
    m_reportsRetryOffset = true;
}

RegExpr::~RegExpr() = default;

QRegularExpression::PatternOptions RegExpr::patternOptions(Qt::CaseSensitivity caseSensitivity, bool minimal)
{
    QRegularExpression::PatternOptions options = QRegularExpression::DontCaptureOption | QRegularExpression::UseUnicodePropertiesOption;
    if (minimal) {
        options |= QRegularExpression::InvertedGreedinessOption;
    }
    if (caseSensitivity == Qt::CaseInsensitive) {
        options |= QRegularExpression::CaseInsensitiveOption;
    }
    return options;
}

PcreExpression RegExpr::compilePrepared(const QString &pattern, QRegularExpression::PatternOptions options, const ContextSwitch &contextSwitch, bool anchored)
{
    PcreExpression regexp(pattern, options, anchored);
    const Context *target = contextSwitch.target();
    // Capturing costs; it is needed only where the captures are used, or where a pattern
    // with back-references does not compile without its groups.
    if ((target && target->containsDynamicRule()) || !regexp.isValid()) {
        if (options & QRegularExpression::DontCaptureOption) {
            regexp = PcreExpression(pattern, options & ~QRegularExpression::DontCaptureOption, anchored);
        }
    }
    if (!regexp.isValid()) {
        qCDebug(Log) << "Invalid regexp:" << pattern;
    }
    return regexp;
}

void RegExpr::prepare() const
{
    if (m_prepared) {
        return;
    }
    m_prepared = true;
    // A rule held to a column or to the first non-space character is only ever tried there: looking
    // for a match further along would be wasted, and quadratic on a long line where each start fails late.
    m_regexp = compilePrepared(m_pattern, m_options, contextSwitch(), column() >= 0 || firstNonSpace());
    // An invalid pattern stays a candidate everywhere, so that it is tried (and skipped) like any rule.
    if (m_regexp.isValid()) {
        auto *self = const_cast<RegExpr *>(this);
        m_regexp.startCharacters(self->m_asciiStart, self->m_nonAsciiStart);
        // A pattern anchored at the line start (^ or \A before every branch) can only match at position 0;
        // \G anchors at the search position instead, so a pattern that uses it keeps its positions.
        if (m_matchColumn < 0 && m_regexp.isAnchoredAtStart() && !m_pattern.contains(QLatin1String("\\G"))) {
            m_matchColumn = 0;
        }
    }
}

RuleMatch RegExpr::matchAt(const PcreExpression &regexp, QStringView text, int offset, DynamicRegexpCache &cache, bool &limitWarned)
{
    int end = offset;
    const int start = regexp.search(text, offset, end, cache.matchContext, cache.asciiLine.data() == text.data() && cache.asciiLine.size() == text.size());
    if (start < 0 && regexp.lastSearchExceededLimits() && !limitWarned) {
        limitWarned = true;
        qCWarning(Log) << "Regular expression gave up at the match limits, taken as no match on the rest of the line:" << regexp.pattern();
    }
    if (start != offset) {
        // -1 when there is no match on the rest of the line; an anchored search knows nothing of the rest.
        return regexp.isAnchored() ? RuleMatch(offset) : RuleMatch(offset, start);
    }
    if (end == offset || !regexp.hasCaptureGroups()) {
        return RuleMatch(end);
    }
    return RuleMatch(end, regexp.lastCaptures(text));
}

RuleMatch RegExpr::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &cache) const
{
    prepare();
    return matchAt(m_regexp, text, offset, cache, m_limitWarned);
}
