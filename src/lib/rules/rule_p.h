#ifndef LEXORA_RULE_P_H
#define LEXORA_RULE_P_H

#include "contextswitch_p.h"
#include "foldingregion.h"
#include "format.h"
#include "rulematch_p.h"
#include "ruledata_p.h"
#include "worddelimiters_p.h"

#include <QStringView>

#include <bitset>
#include <memory>

namespace Lexora
{
class DefinitionData;
class DynamicRegexpCache;

enum class RuleKind : quint8 {
    Ordinary = 0,
    LineContinuation = 1,
    IncludePlaceholder = 2,
};

/**
 * The smallest unit of matching: does the rule match the line at a position,
 * and how far. Rules are built once per load and are immutable afterwards
 * (except the lazy preparation of regular expressions); one rule object may be
 * shared by several contexts through includes.
 */
class LEXORA_EXPORT Rule
{
public:
    Rule() = default;
    Rule(const Rule &) = delete;
    Rule &operator=(const Rule &) = delete;
    virtual ~Rule();

    /// Builds the rule for @p description; null when no rule results.
    static std::shared_ptr<Rule> fromDescription(DefinitionData &definition, const RuleData &description, QStringView contextName);

    /// Attempts a match of @p text at @p offset (0 <= offset < text.size()).
    virtual RuleMatch tryMatch(QStringView text, int offset, const QStringList &captures, DynamicRegexpCache &cache) const = 0;

    const Format &format() const
    {
        return m_format;
    }
    const ContextSwitch &contextSwitch() const
    {
        return m_contextSwitch;
    }
    int column() const
    {
        return m_column;
    }
    /// The only position where the rule can match: its column, or 0 for a pattern anchored at the line start; -1 for any.
    int matchColumn() const
    {
        return m_matchColumn;
    }
    FoldingRegion beginRegion() const
    {
        return m_beginRegion;
    }
    FoldingRegion endRegion() const
    {
        return m_endRegion;
    }
    RuleKind kind() const
    {
        return m_kind;
    }
    bool firstNonSpace() const
    {
        return m_firstNonSpace;
    }
    bool isLookAhead() const
    {
        return m_lookAhead;
    }
    bool reportsRetryOffset() const
    {
        return m_reportsRetryOffset;
    }
    bool isDynamic() const
    {
        return m_dynamic;
    }

    /// The retry offset learnt in line-loop generation @p generation, 0 when none was learnt in it.
    int retryOffset(quint64 generation) const
    {
        return m_retryGeneration == generation ? m_retryOffset : 0;
    }
    void setRetryOffset(quint64 generation, int offset) const
    {
        m_retryGeneration = generation;
        m_retryOffset = offset;
    }

    /**
     * Whether a match can start with @p c. The line loop passes over a rule at characters that
     * cannot start its match; for every rule that is exactly the attempt failing without effect.
     */
    bool canStartWith(QChar c) const
    {
        const char16_t u = c.unicode();
        return u < 128 ? m_asciiStart.test(u) : m_nonAsciiStart;
    }

protected:
    /// The definition's word delimiters adjusted by a rule's additional and weak delimiters.
    static WordDelimiters adjustedDelimiters(const DefinitionData &definition, const RuleData::Delimiters &delimiters);

    bool initCommon(DefinitionData &definition, const RuleData &description, QStringView contextName);

    /// Restricts the characters that can start a match to @p chars (compared exactly, or in both cases).
    void setStartCharacters(QStringView chars, Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive);

    Format m_format;
    ContextSwitch m_contextSwitch;
    int m_column = -1;
    FoldingRegion m_beginRegion;
    FoldingRegion m_endRegion;
    RuleKind m_kind = RuleKind::Ordinary;
    bool m_firstNonSpace = false;
    bool m_lookAhead = false;
    bool m_reportsRetryOffset = false;
    bool m_dynamic = false;
    // Characters below 128 that can start a match, and whether any other character can.
    std::bitset<128> m_asciiStart = std::bitset<128>().set();
    bool m_nonAsciiStart = true;

    // The column, or 0 once a pattern turned out to be anchored at the line start.
    mutable int m_matchColumn = -1;

private:
    // Scratch of the line loop, which runs on one thread at a time per definition.
    mutable quint64 m_retryGeneration = 0;
    mutable int m_retryOffset = 0;
};

/// Replaces %1, %2, ... by the captures, the highest index first; escapes them for patterns when @p escape.
LEXORA_EXPORT QString substituteCaptures(const QString &pattern, const QStringList &captures, bool escape);
}

#endif
