#ifndef LEXORA_REGEXPR_P_H
#define LEXORA_REGEXPR_P_H

#include "pcreexpression_p.h"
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

    /// Compiles the expression, with capturing where it is needed; also learns which characters can start a match.
    void prepare() const;
    bool isPrepared() const
    {
        return m_prepared;
    }
    const QString &pattern() const
    {
        return m_pattern;
    }

    /// Pattern options for a description's insensitive and minimal flags.
    static QRegularExpression::PatternOptions patternOptions(Qt::CaseSensitivity caseSensitivity, bool minimal);
    /**
     * Compiles @p pattern; capturing is turned on when the target context of @p contextSwitch uses
     * captures or when the pattern does not compile without groups. Logs a pattern that does not compile.
     */
    static PcreExpression compilePrepared(const QString &pattern, QRegularExpression::PatternOptions options, const ContextSwitch &contextSwitch, bool anchored = false);
    /**
     * One search from @p offset: the match there, or where the next one starts. A search that gives
     * up at the match limits counts as finding nothing on the rest of the line; the first time for
     * a rule (@p limitWarned false) it is logged.
     */
    static RuleMatch matchAt(const PcreExpression &regexp, QStringView text, int offset, DynamicRegexpCache &cache, bool &limitWarned);

private:
    QString m_pattern;
    QRegularExpression::PatternOptions m_options;
    mutable PcreExpression m_regexp;
    mutable bool m_prepared = false;
    mutable bool m_limitWarned = false;
};
}

#endif
