#include "regexpr_p.h"
#include "context_p.h"
#include "lexora_logging.h"

using namespace Lexora;

RegExpr::RegExpr(const QString &pattern, QRegularExpression::PatternOptions options)
    : m_regexp(pattern, options)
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

void RegExpr::prepare(QRegularExpression &regexp, const ContextSwitch &contextSwitch)
{
    const Context *target = contextSwitch.target();
    if ((target && target->containsDynamicRule()) || !regexp.isValid()) {
        regexp.setPatternOptions(regexp.patternOptions() & ~QRegularExpression::DontCaptureOption);
    }
    if (!regexp.isValid()) {
        qCDebug(Log) << "Invalid regexp:" << regexp.pattern();
    }
}

RuleMatch RegExpr::matchAt(const QRegularExpression &regexp, QStringView text, int offset)
{
    const auto match = regexp.match(text, offset, QRegularExpression::NormalMatch, QRegularExpression::DontCheckSubjectStringMatchOption);
    const auto start = match.capturedStart(0);
    if (start != offset) {
        // -1 when there is no match on the rest of the line.
        return RuleMatch(offset, int(start));
    }
    const int end = offset + int(match.capturedLength(0));
    const int lastCaptured = match.lastCapturedIndex();
    if (lastCaptured < 1 || end == offset) {
        return RuleMatch(end);
    }
    QStringList captures;
    captures.reserve(lastCaptured);
    for (int i = 1; i <= lastCaptured; ++i) {
        captures.append(match.captured(i));
    }
    return RuleMatch(end, std::move(captures));
}

RuleMatch RegExpr::tryMatch(QStringView text, int offset, const QStringList &, DynamicRegexpCache &) const
{
    if (!m_prepared) {
        prepare(m_regexp, contextSwitch());
        m_prepared = true;
    }
    return matchAt(m_regexp, text, offset);
}
