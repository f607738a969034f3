#ifndef LEXORA_REGEXPR_P_H
#define LEXORA_REGEXPR_P_H

#include "rule_p.h"

#include <QRegularExpression>

namespace Lexora
{
/// Matches a regular expression at the position; the search sees the whole line.
class RegExpr final : public Rule
{
public:
    RegExpr(const QString &pattern, QRegularExpression::PatternOptions options);
    ~RegExpr() override;
    RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const override;

    /// Pattern options for a description's insensitive and minimal flags.
    static QRegularExpression::PatternOptions patternOptions(Qt::CaseSensitivity caseSensitivity, bool minimal);
    /// Turns capturing on where the target context uses captures or the pattern needs groups; logs invalid patterns.
    static void prepare(QRegularExpression &regexp, const ContextSwitch &contextSwitch);
    /// One search from @p offset: the match there, or where the next one starts.
    static RuleMatch matchAt(const QRegularExpression &regexp, QStringView text, int offset);

private:
    mutable QRegularExpression m_regexp;
    mutable bool m_prepared = false;
};
}

#endif
