/*
 * Builds one state of the highlighting automaton in steps and prepares it for matching. The
 * constructor takes what needs no other context, finishBuilding() resolves the switches and
 * creates the rules, and expandIncludes() then replaces include placeholders by the shared rules
 * of the included contexts. Expansion uses an explicit stack and a three-valued state per context,
 * which also reveals cycles. The dispatch table is built once, when candidates are first asked
 * for, so the rule list has to be complete by then.
 */
#include "context_p.h"
#include "contextdata_p.h"
#include "definition_p.h"
#include "includerules_p.h"
#include "lexora_logging.h"
#include "regexpr_p.h"
#include "repository.h"
#include "rule_p.h"

#include <unordered_set>

using namespace Lexora;

// The definition's formats must have been read before, as the attribute is looked up here. An
// unknown name is warned about and leaves the format invalid.
Context::Context(DefinitionData &definition, const ContextData &description)
    : m_name(description.name)
    , m_indentationBasedFolding(!description.noIndentationBasedFolding && definition.indentationBasedFolding)
{
    if (!description.attribute.isEmpty()) {
        m_format = definition.findFormat(description.attribute);
        if (!m_format.isValid()) {
            qCWarning(Log) << "Context: Unknown format" << description.attribute << "in context" << m_name << "of definition" << definition.name;
        }
    }
}

Context::~Context() = default;

void Context::finishBuilding(DefinitionData &definition, const ContextData &description)
{
    m_lineEndContext.resolveFrom(definition, description.lineEndContext);
    m_lineEmptyContext.resolveFrom(definition, description.lineEmptyContext);
    m_fallthroughContext.resolveFrom(definition, description.fallthroughContext);
    m_stopEmptyLineContextSwitchLoop = description.stopEmptyLineContextSwitchLoop;
    m_lineStartGuard = description.lineStartGuard;

    // Without a switch of its own, an empty line ends like any other line.
    if (m_lineEmptyContext.stays()) {
        m_lineEmptyContext = m_lineEndContext;
    }

    m_rules.reserve(description.rules.size());
    for (const auto &ruleData : description.rules) {
        // A description that yields no rule is dropped, so indices into m_rules need not match
        // those of description.rules.
        if (auto rule = Rule::fromDescription(definition, ruleData, m_name)) {
            m_rules.push_back(std::move(rule));
        }
    }

    // The guard's own rules: those before its first include, which keep their indices when
    // the includes are expanded behind them.
    if (m_lineStartGuard) {
        for (std::size_t i = 0; i < m_rules.size() && m_rules[i]->kind() != RuleKind::IncludePlaceholder; ++i) {
            if (m_rules[i]->column() == 0) {
                m_lineStartRules.push_back(quint32(i));
            }
        }
    }
}

namespace Lexora
{
// One context whose includes are being expanded, and how far.
struct Expansion {
    Expansion(Context *expanded, DefinitionData *definition)
        : context(expanded)
        , owner(definition)
    {
    }

    Context *context;
    DefinitionData *owner;
    std::size_t index = 0;
    // The rules before index: a rule met again further on can never match there, as its first
    // place was tried before it at the same position with the same captures, so it is left out.
    std::unordered_set<const Rule *> seen;
};
}

// Returns at once for a context that was already expanded as part of another one's includes, so a
// caller can simply loop over all contexts.
void Context::expandIncludes(DefinitionData &definition)
{
    if (m_expansionState == Expanded) {
        return;
    }
    if (m_expansionState == Expanding) {
        qCWarning(Log) << "Cyclic dependency!";
        return;
    }

    // Nested includes are followed with a stack of their own, not by recursion: a chain of includes
    // may be as long as the definition has contexts.
    std::vector<Expansion> stack;
    m_expansionState = Expanding;
    stack.emplace_back(this, &definition);
    while (!stack.empty()) {
        // True means that a nested context was pushed and is now on top; the one below resumes at
        // its saved index once that is popped.
        if (stack.back().context->expandStep(stack)) {
            continue;
        }
        stack.back().context->m_expansionState = Expanded;
        stack.pop_back();
    }
}

// The rules before index are final. The references into the top entry may dangle once
// emplace_back() grows the stack, so the method returns right after a push.
bool Context::expandStep(std::vector<Expansion> &stack)
{
    Expansion &expansion = stack.back();
    DefinitionData &definition = *expansion.owner;
    std::size_t &i = expansion.index;
    auto &seen = expansion.seen;
    while (i < m_rules.size()) {
        const Rule &rule = *m_rules[i];
        if (seen.count(&rule)) {
            // The following rule moves into place i, so i stays as it is.
            m_rules.erase(m_rules.begin() + std::ptrdiff_t(i));
            continue;
        }
        if (rule.kind() != RuleKind::IncludePlaceholder) {
            m_containsDynamicRule = m_containsDynamicRule || rule.isDynamic();
            seen.insert(&rule);
            ++i;
            continue;
        }

        const auto &include = static_cast<const IncludeRules &>(rule);
        const QString &target = include.contextName();
        const auto separator = target.indexOf(u"##");

        Context *context = nullptr;
        DefinitionData *owner = &definition;
        if (separator < 0) {
            context = definition.findContext(target);
        } else {
            const QString definitionName = target.mid(separator + 2);
            const Definition other = definition.repository ? definition.repository->definitionForName(definitionName) : Definition();
            if (!other.isValid()) {
                qCWarning(Log) << "Unable to resolve external include rule for definition" << definitionName << "in" << definition.name;
                // An include that cannot be resolved stays in the list as a placeholder and is
                // stepped over.
                seen.insert(&rule);
                ++i;
                continue;
            }
            definition.addReferencedDefinition(other);
            owner = DefinitionData::get(other);
            owner->ensureLoaded();
            // "Comment##Other" has its separator at 7 and names a context of Other; "##Other" has
            // it at 0 and means the first context there.
            context = separator > 0 ? owner->findContext(QStringView(target).left(separator)) : owner->firstContext();
        }

        if (!context) {
            qCWarning(Log) << "Unable to resolve include rule for definition" << target << "in" << definition.name;
            seen.insert(&rule);
            ++i;
            continue;
        }
        if (context == this) {
            qCWarning(Log) << "Unable to resolve self include rule for definition" << target << "in" << definition.name;
            seen.insert(&rule);
            ++i;
            continue;
        }

        if (context->m_expansionState == NotExpanded) {
            // Expand the included context first, then come back to this include.
            context->m_expansionState = Expanding;
            stack.emplace_back(context, owner);
            return true;
        }
        // In a cycle, the copy below takes the rules the unfinished context has at this moment;
        // placeholders among them are not expanded here.
        if (context->m_expansionState == Expanding) {
            qCWarning(Log) << "Cyclic dependency!";
        }
        m_containsDynamicRule = m_containsDynamicRule || context->m_containsDynamicRule;
        // With several such includes, the last one decides the format.
        if (include.includeAttribute()) {
            m_format = context->m_format;
        }

        // Copy first: the included context's list may be this very vector's source in a cycle.
        std::vector<std::shared_ptr<Rule>> inserted;
        inserted.reserve(context->m_rules.size());
        for (const auto &includedRule : context->m_rules) {
            // insert() also tells whether the rule is new: with a and b already seen, an included
            // list of b and c adds c alone.
            if (seen.insert(includedRule.get()).second) {
                inserted.push_back(includedRule);
            }
        }
        m_rules.erase(m_rules.begin() + std::ptrdiff_t(i));
        if (!definition.admitIncludedRules(inserted.size())) {
            for (const auto &skipped : inserted) {
                // The refused rules were not placed, so they are forgotten again; otherwise a
                // later occurrence would be removed as a duplicate.
                seen.erase(skipped.get());
            }
            continue;
        }
        m_rules.insert(m_rules.begin() + std::ptrdiff_t(i), inserted.begin(), inserted.end());
        // Copied rules need no second look: with i at 2 and three rules inserted, work goes on at
        // 5.
        i += inserted.size();
    }
    return false;
}

void Context::buildDispatch() const
{
    m_dispatchBuilt = true;
    for (const auto &rule : m_rules) {
        if (const auto *regexp = dynamic_cast<const RegExpr *>(rule.get())) {
            regexp->prepare();
        }
    }
    m_dispatch.clear();
    // Slots 0 to 127 stand for their own character, slot 128 for all others, with U+0100 tested in
    // their place. The candidate lists lie in one array: with two rules in slot 0 and three in
    // slot 1 the offsets begin 0, 2, 5, and offset 129 closes the last slot.
    for (std::size_t slot = 0; slot < 129; ++slot) {
        m_dispatchOffsets[slot] = quint32(m_dispatch.size());
        const QChar c = slot < 128 ? QChar(char16_t(slot)) : QChar(char16_t(0x100));
        for (std::size_t i = 0; i < m_rules.size(); ++i) {
            if (m_rules[i]->canStartWith(c)) {
                m_dispatch.push_back(quint32(i));
            }
        }
    }
    m_dispatchOffsets[129] = quint32(m_dispatch.size());
    m_dispatch.shrink_to_fit();
}
