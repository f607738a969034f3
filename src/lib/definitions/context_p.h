#ifndef LEXORA_CONTEXT_P_H
#define LEXORA_CONTEXT_P_H

#include "contextswitch_p.h"
#include "format.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace Lexora
{
class ContextData;
class DefinitionData;
class Rule;
struct Expansion;

/**
 * One state of a definition's automaton: the rules tried at each position, the
 * format of unmatched text and the switches for line end, empty lines and
 * fall-through. Owned by its definition; everything else points at it.
 */
class LEXORA_EXPORT Context
{
public:
    enum ExpansionState : quint8 {
        NotExpanded = 0,
        Expanding = 1,
        Expanded = 2,
    };

    Context(DefinitionData &definition, const ContextData &description);
    Context(Context &&) = default;
    ~Context();

    /// Resolves the three switches and creates the rules of @p description.
    void finishBuilding(DefinitionData &definition, const ContextData &description);
    /// Replaces include placeholders by the rules of the included contexts.
    void expandIncludes(DefinitionData &definition);

    const std::vector<std::shared_ptr<Rule>> &rules() const
    {
        return m_rules;
    }
    const QString &name() const
    {
        return m_name;
    }
    const ContextSwitch &lineEndContext() const
    {
        return m_lineEndContext;
    }
    const ContextSwitch &lineEmptyContext() const
    {
        return m_lineEmptyContext;
    }
    const ContextSwitch &fallthroughContext() const
    {
        return m_fallthroughContext;
    }
    const Format &format() const
    {
        return m_format;
    }
    ExpansionState expansionState() const
    {
        return m_expansionState;
    }
    bool containsDynamicRule() const
    {
        return m_containsDynamicRule;
    }
    bool stopEmptyLineContextSwitchLoop() const
    {
        return m_stopEmptyLineContextSwitchLoop;
    }
    bool indentationBasedFoldingEnabled() const
    {
        return m_indentationBasedFolding;
    }
    /**
     * A line-start guard (attribute lineStartGuard) tries its own rules held to column 0 (those
     * before its first IncludeRules) at the start of every line also while contexts entered
     * after it are on top, so that a block ends where its host ends it whatever the embedded
     * code left open. lineStartRules() holds their indices into rules(), in rule order.
     */
    bool isLineStartGuard() const
    {
        return m_lineStartGuard;
    }
    const std::vector<quint32> &lineStartRules() const
    {
        return m_lineStartRules;
    }

    /// Indices into rules() of the rules that can match at a character, in rule order.
    struct Candidates {
        const quint32 *begin;
        const quint32 *end;
    };
    Candidates candidatesFor(QChar c) const
    {
        if (!m_dispatchBuilt) {
            buildDispatch();
        }
        const std::size_t slot = c.unicode() < 128 ? c.unicode() : 128;
        return {m_dispatch.data() + m_dispatchOffsets[slot], m_dispatch.data() + m_dispatchOffsets[slot + 1]};
    }

private:
    // Expands the includes of the context on top of @p stack until it is done (false) or an
    // included context must be expanded first (true: it has been pushed).
    bool expandStep(std::vector<Expansion> &stack);

    // Per character below 128, and one slot for all others, the candidate rules; built on first use,
    // when the regular expressions are compiled and know their first characters.
    void buildDispatch() const;

    std::vector<std::shared_ptr<Rule>> m_rules;
    QString m_name;
    ContextSwitch m_lineEndContext;
    ContextSwitch m_lineEmptyContext;
    ContextSwitch m_fallthroughContext;
    Format m_format;
    ExpansionState m_expansionState = NotExpanded;
    bool m_containsDynamicRule = false;
    bool m_stopEmptyLineContextSwitchLoop = true;
    bool m_indentationBasedFolding = false;
    bool m_lineStartGuard = false;
    std::vector<quint32> m_lineStartRules;
    mutable std::vector<quint32> m_dispatch;
    mutable std::array<quint32, 130> m_dispatchOffsets{};
    mutable bool m_dispatchBuilt = false;
};
}

#endif
