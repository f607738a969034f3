#include "abstracthighlighter.h"
#include "abstracthighlighter_p.h"
#include "context_p.h"
#include "definition_p.h"
#include "format.h"
#include "lexora_logging.h"
#include "repository.h"
#include "repository_p.h"
#include "rule_p.h"
#include "state_p.h"

#include <atomic>

using namespace Lexora;

AbstractHighlighterPrivate::AbstractHighlighterPrivate() = default;
AbstractHighlighterPrivate::~AbstractHighlighterPrivate() = default;

void AbstractHighlighterPrivate::prepareDefinition()
{
    auto defData = DefinitionData::get(m_definition);
    if (!m_definition.isValid() && defData->repository && !defData->name.isEmpty()) {
        qCDebug(Log) << "Definition became invalid, trying re-lookup.";
        m_definition = defData->repository->definitionForName(defData->name);
        defData = DefinitionData::get(m_definition);
    }
    if (!defData->repository && !defData->filePath.isEmpty()) {
        qCCritical(Log) << "Repository got deleted while a highlighter is still active!";
    }
    if (m_definition.isValid()) {
        defData->ensureLoaded();
    }
}

AbstractHighlighter::AbstractHighlighter()
    : d_ptr(new AbstractHighlighterPrivate)
{
}

AbstractHighlighter::AbstractHighlighter(AbstractHighlighterPrivate *dd)
    : d_ptr(dd)
{
}

AbstractHighlighter::~AbstractHighlighter()
{
    delete d_ptr;
}

Definition AbstractHighlighter::definition() const
{
    return d_ptr->m_definition;
}

void AbstractHighlighter::setDefinition(const Definition &def)
{
    Q_D(AbstractHighlighter);
    d->m_definition = def;
}

Theme AbstractHighlighter::theme() const
{
    return d_ptr->m_theme;
}

void AbstractHighlighter::setTheme(const Theme &theme)
{
    Q_D(AbstractHighlighter);
    d->m_theme = theme;
}

void AbstractHighlighter::applyFolding(int offset, int length, FoldingRegion region)
{
    Q_UNUSED(offset)
    Q_UNUSED(length)
    Q_UNUSED(region)
}

namespace
{
// Every line (and every reset of the retry offsets within a line) takes a new generation; a rule's
// learnt retry offset counts only within the generation it was learnt in. This is the per-line
// retry list, kept in the rules themselves: no list to search, nothing to allocate.
std::atomic<quint64> s_retryGeneration{0};

// A memory guard far beyond the nesting of any real text: past this depth the oldest half of the
// frames above the bottom one is forgotten. The innermost contexts stay exact; only closing that
// many levels at once comes back to the bottom context too early. Deeper stacks would only make
// adversarial text slow: a hundred thousand frames no longer fit the processor's caches.
constexpr std::size_t s_maxStackDepth = 10000;

bool isAscii(QStringView text)
{
    char16_t any = 0;
    for (const QChar c : text) {
        any |= c.unicode();
    }
    return any < 128;
}

// The nearest line-start guard below the top of the stack, or null. Only so many frames are
// looked at, so that a line costs the same at any depth: code nested deeper than that inside
// its block is not ended by the block's end line.
constexpr std::size_t s_maxGuardDistance = 256;

const StateFrame *lineStartGuardFrame(const StateData &stateData)
{
    const StateFrame *top = stateData.topFrame();
    std::size_t distance = 0;
    for (const StateFrame *frame = top ? top->below.get() : nullptr; frame && distance < s_maxGuardDistance; frame = frame->below.get(), ++distance) {
        if (frame->context->isLineStartGuard()) {
            return frame;
        }
    }
    return nullptr;
}

int firstNonSpacePosition(QStringView text)
{
    const int size = int(text.size());
    for (int i = 0; i < size; ++i) {
        if (!text[i].isSpace()) {
            return i;
        }
    }
    return size;
}
}

State AbstractHighlighter::highlightLine(QStringView text, const State &state)
{
    Q_D(AbstractHighlighter);
    d->prepareDefinition();

    DefinitionData *defData = DefinitionData::get(d->m_definition);
    const int lineLength = int(text.size());
    if (!d->m_definition.isValid() || !defData->hasContexts()) {
        applyFormat(0, lineLength, Format());
        return State();
    }

    State newState = state;
    // The working state shares the caller's data until the first switch changes it.
    bool isSharedData = true;
    StateData *stateData = StateData::get(newState);
    if (!stateData || stateData->definitionId != defData->definitionId) {
        if (stateData) {
            qCDebug(Log) << "Got invalid state, resetting.";
        }
        stateData = StateData::create(newState);
        stateData->definitionId = defData->definitionId;
        stateData->definition = defData->shared_from_this();
        stateData->pushFrame(defData->firstContext(), QStringList());
        isSharedData = false;
    }

    auto applySwitch = [&](const ContextSwitch &contextSwitch, QStringList &&captures) {
        if (contextSwitch.stays()) {
            return true;
        }
        if (isSharedData) {
            stateData = StateData::detach(newState);
            isSharedData = false;
        }
        const bool popped = stateData->popFrames(contextSwitch.framesToPop());
        if (contextSwitch.target()) {
            if (stateData->frameCount() >= s_maxStackDepth) {
                stateData->dropOldestFrames(s_maxStackDepth / 2);
            }
            stateData->pushFrame(contextSwitch.target(), std::move(captures));
            return true;
        }
        return popped;
    };

    if (lineLength == 0) {
        if (!stateData->topContext()->lineEmptyContext().stays()) {
            int budget = 1025;
            while (applySwitch(stateData->topContext()->lineEmptyContext(), QStringList())) {
                const Context *top = stateData->topContext();
                if (top->stopEmptyLineContextSwitchLoop()) {
                    break;
                }
                if (--budget == 0) {
                    qCDebug(Log) << "Endless switch context transitions for line empty context, aborting highlighting of line.";
                    break;
                }
                if (top->lineEmptyContext().stays()) {
                    break;
                }
            }
        }
        applyFormat(0, 0, stateData->topContext()->format());
    } else {
        DynamicRegexpCache &cache = RepositoryData::get(defData->repository)->dynamicRegexpCache;
        cache.lastWordEnd = DynamicRegexpCache::WordEnd();
        cache.asciiLine = isAscii(text) ? text : QStringView();
        quint64 retryGeneration = ++s_retryGeneration;
        QStringList retryCaptures;
        int firstNonSpace = -1;
        bool lineContinuation = false;
        int repeatCounter = 0;
        int lastOffset = 0;

        int offset = 0;
        int runStart = 0;
        const Format *runFormat = &stateData->topContext()->format();
        // At the start of the line a guard below the top may end what is above it (isLineStartGuard()).
        bool guardPending = true;

        while (offset < lineLength) {
            if (offset == lastOffset) {
                if (repeatCounter >= 1024) {
                    qCDebug(Log) << "Endless state transitions, aborting highlighting of line.";
                    break;
                }
                ++repeatCounter;
            } else {
                repeatCounter = 0;
                lastOffset = offset;
            }

            const Context *context = stateData->topContext();
            const QStringList &captures = stateData->topCaptures();
            const Rule *matchedRule = nullptr;
            RuleMatch match;

            // Only the rules that can start a match at this character; the others would fail without effect.
            const auto &rules = context->rules();
            const auto candidates = context->candidatesFor(text[offset]);
            for (auto index = candidates.begin; index != candidates.end; ++index) {
                const Rule *rule = rules[*index].get();
                if (rule->matchColumn() >= 0 && rule->matchColumn() != offset) {
                    continue;
                }
                if (rule->firstNonSpace()) {
                    if (firstNonSpace < 0) {
                        firstNonSpace = firstNonSpacePosition(text);
                    }
                    if (offset > firstNonSpace) {
                        continue;
                    }
                }

                int knownRetry = 0;
                if (rule->reportsRetryOffset()) {
                    if (rule->isDynamic() && retryCaptures != captures) {
                        // Offsets learnt with other captures say nothing about these: forget them all.
                        retryGeneration = ++s_retryGeneration;
                    } else {
                        knownRetry = rule->retryOffset(retryGeneration);
                        if (knownRetry < 0 || knownRetry > offset) {
                            continue;
                        }
                    }
                }

                RuleMatch attempt = rule->tryMatch(text, offset, captures, cache);
                if (attempt.retryAt < 0 || attempt.retryAt > knownRetry) {
                    rule->setRetryOffset(retryGeneration, attempt.retryAt);
                    if (rule->isDynamic()) {
                        retryCaptures = captures;
                    }
                }
                if (attempt.end > offset) {
                    matchedRule = rule;
                    match = std::move(attempt);
                    break;
                }
            }

            // The guard's rules come before the top context's, unless that context closes something
            // of its own first by a look-ahead: those switches run, then the guard is asked again.
            const StateFrame *guardFrame = nullptr;
            if (guardPending && !(matchedRule && matchedRule->isLookAhead())) {
                guardPending = false;
                guardFrame = lineStartGuardFrame(*stateData);
                if (guardFrame) {
                    const auto &guardRules = guardFrame->context->rules();
                    const Rule *guardRule = nullptr;
                    for (const quint32 index : guardFrame->context->lineStartRules()) {
                        RuleMatch attempt = guardRules[index]->tryMatch(text, offset, guardFrame->captures, cache);
                        if (attempt.end > offset) {
                            guardRule = guardRules[index].get();
                            match = std::move(attempt);
                            break;
                        }
                    }
                    if (guardRule) {
                        matchedRule = guardRule;
                    } else {
                        guardFrame = nullptr;
                    }
                }
            }

            int end;
            const Format *pieceFormat;
            if (matchedRule) {
                end = match.end;
                const int length = matchedRule->isLookAhead() ? 0 : end - offset;
                const FoldingRegion beginRegion = matchedRule->beginRegion();
                const FoldingRegion endRegion = matchedRule->endRegion();
                if (endRegion.isValid()) {
                    applyFolding(offset, beginRegion.isValid() ? 0 : length, endRegion);
                }
                if (beginRegion.isValid()) {
                    applyFolding(offset, length, beginRegion);
                }

                if (guardFrame && !matchedRule->contextSwitch().stays()) {
                    // A guard's rule that switches does so from the guard: what is above it ends here.
                    if (isSharedData) {
                        stateData = StateData::detach(newState);
                        isSharedData = false;
                    }
                    stateData->popFrames(int(stateData->frameCount() - guardFrame->depth));
                }
                applySwitch(matchedRule->contextSwitch(), std::move(match.captures));
                if (matchedRule->isLookAhead()) {
                    continue;
                }

                pieceFormat = matchedRule->format().isValid() ? &matchedRule->format() : &stateData->topContext()->format();
                if (end == lineLength && matchedRule->kind() == RuleKind::LineContinuation) {
                    lineContinuation = true;
                }
            } else {
                if (!context->fallthroughContext().stays()) {
                    applySwitch(context->fallthroughContext(), QStringList());
                    continue;
                }
                end = offset + 1;
                pieceFormat = &context->format();
            }

            if (pieceFormat != runFormat && pieceFormat->id() != runFormat->id()) {
                if (offset > 0) {
                    applyFormat(runStart, offset - runStart, *runFormat);
                }
                runStart = offset;
                runFormat = pieceFormat;
            }
            offset = end;
        }

        // Searches outside this loop know nothing of the line.
        cache.asciiLine = QStringView();

        if (offset < lineLength) {
            // The loop guard gave up here: the rest of the line still goes out, in the format of the context on top.
            const Format *restFormat = &stateData->topContext()->format();
            if (runStart < offset && restFormat != runFormat && restFormat->id() != runFormat->id()) {
                applyFormat(runStart, offset - runStart, *runFormat);
                runStart = offset;
            }
            applyFormat(runStart, lineLength - runStart, runStart < offset ? *runFormat : *restFormat);
        } else if (runStart < offset) {
            applyFormat(runStart, lineLength - runStart, *runFormat);
        }

        if (!lineContinuation) {
            int budget = 1025;
            while (true) {
                const ContextSwitch &lineEnd = stateData->topContext()->lineEndContext();
                if (lineEnd.stays() || !applySwitch(lineEnd, QStringList())) {
                    break;
                }
                if (--budget == 0) {
                    qCDebug(Log) << "Endless switch context transitions for line end context, aborting highlighting of line.";
                    break;
                }
            }
        }
    }

    return defData->knownStates.intern(newState);
}
