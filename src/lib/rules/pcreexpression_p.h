#ifndef LEXORA_PCREEXPRESSION_P_H
#define LEXORA_PCREEXPRESSION_P_H

#include "lexora_export.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <bitset>

struct pcre2_real_code_16;
struct pcre2_real_match_data_16;

namespace Lexora
{
class PcreMatchContext;

/**
 * A regular expression compiled with PCRE2 (the engine behind QRegularExpression,
 * with the same pattern options), matched without the allocations of
 * QRegularExpression::match and safe on subjects that are not valid UTF-16:
 * lone surrogates never match anything instead of being undefined behaviour.
 * It also tells which characters can start a match, so that the line loop
 * can pass over the rule elsewhere.
 */
class LEXORA_EXPORT PcreExpression
{
public:
    PcreExpression() = default;
    /// With @p anchored, a match must start at the search offset: nothing further along is looked for.
    PcreExpression(const QString &pattern, QRegularExpression::PatternOptions options, bool anchored = false);
    ~PcreExpression();
    PcreExpression(PcreExpression &&other) noexcept;
    PcreExpression &operator=(PcreExpression &&other) noexcept;
    PcreExpression(const PcreExpression &) = delete;
    PcreExpression &operator=(const PcreExpression &) = delete;

    bool isValid() const
    {
        return m_code != nullptr;
    }
    const QString &pattern() const
    {
        return m_pattern;
    }
    QRegularExpression::PatternOptions patternOptions() const
    {
        return m_options;
    }
    bool isAnchored() const
    {
        return m_anchored;
    }
    /// Whether the pattern itself can only match where a search starts (^, \A or \G before every branch).
    bool isAnchoredAtStart() const;
    QString errorString() const
    {
        return m_error;
    }

    /// Whether the pattern has capturing groups at all.
    bool hasCaptureGroups() const
    {
        return m_captureCount > 0;
    }

    /**
     * Searches @p subject from @p offset; the whole subject is visible to look-behind. @p asciiSubject
     * says that the subject holds ASCII characters only, which allows faster code.
     * Returns the start of the first match at or after @p offset, or -1; sets @p end.
     */
    int search(QStringView subject, int offset, int &end, PcreMatchContext &matchContext, bool asciiSubject = false) const;
    /// Whether the last search gave up at the match limits; it then reported no match.
    bool lastSearchExceededLimits() const
    {
        return m_lastExceeded;
    }
    /**
     * The backtracking steps one start position of a search may take on a line of @p length:
     * enough for any pattern that is linear in the text it looks at, few enough that a pattern that
     * backtracks without end gives up within a millisecond or two on a line of ordinary length.
     */
    static quint32 matchLimit(qsizetype length)
    {
        return quint32(100000 + 8 * std::min<qsizetype>(length, 100000000));
    }

    /// Groups 1 to the last one that took part in the last successful search (others as empty strings).
    QStringList lastCaptures(QStringView subject) const;

    /// Characters below 128 that can start a match, and whether any other code unit can.
    void startCharacters(std::bitset<128> &ascii, bool &nonAscii) const;

private:
    void release();

    QString m_pattern;
    QRegularExpression::PatternOptions m_options;
    bool m_anchored = false;
    QString m_error;
    // One compilation of the pattern and when it gets machine code.
    struct Code {
        pcre2_real_code_16 *code = nullptr;
        int searchesBeforeJit = 32;
        bool jitCompiled = false;
    };
    Code &codeFor(bool asciiSubject) const;

    // The code as compiled with the options (null for an invalid pattern), the same as m_main.code.
    pcre2_real_code_16 *m_code = nullptr;
    mutable Code m_main;
    // Compiled without Unicode properties when first needed, for subjects of ASCII characters only.
    mutable Code m_ascii;
    mutable bool m_asciiTried = false;
    mutable pcre2_real_match_data_16 *m_matchData = nullptr;
    mutable int m_lastResult = 0;
    mutable bool m_lastExceeded = false;
    int m_captureCount = 0;
};
}

#endif
