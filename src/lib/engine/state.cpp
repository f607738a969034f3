#include "state.h"
#include "context_p.h"
#include "definition_p.h"
#include "state_p.h"
#include "statehash_p.h"

#include <QHashFunctions>

#include <vector>

using namespace Lexora;

StateData *StateData::create(State &state)
{
    state.d = new StateData;
    return state.d.data();
}

StateData *StateData::detach(State &state)
{
    state.d.detach();
    return state.d.data();
}

bool StateData::popFrames(int count)
{
    if (count < 1) {
        return true;
    }
    const std::size_t n = frameCount();
    const std::size_t keep = std::size_t(count) < n ? n - std::size_t(count) : 1;
    while (m_top && m_top->depth > keep) {
        m_top = StateFramePtr(m_top->below);
    }
    return std::size_t(count) < n;
}

void StateData::dropOldestFrames(std::size_t innermost)
{
    if (frameCount() <= innermost + 1) {
        return;
    }
    std::vector<const StateFrame *> kept;
    kept.reserve(innermost);
    const StateFrame *frame = m_top.get();
    for (; kept.size() < innermost; frame = frame->below.get()) {
        kept.push_back(frame);
    }
    while (frame->below) {
        frame = frame->below.get();
    }
    // The bottom frame is shared as it is; the kept ones are made again on top of it.
    StateFramePtr rebuilt(frame);
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        rebuilt = StateFramePtr(new StateFrame(std::move(rebuilt), (*it)->context, QStringList((*it)->captures)));
    }
    m_top = std::move(rebuilt);
}

bool StateData::hasSameFrames(const StateData &other) const
{
    const StateFrame *a = m_top.get();
    const StateFrame *b = other.m_top.get();
    if (frameCount() != other.frameCount() || framesHash() != other.framesHash()) {
        return false;
    }
    // Below the first frame the two share, everything is shared.
    while (a != b) {
        if (a->context != b->context || a->captures != b->captures) {
            return false;
        }
        a = a->below.get();
        b = b->below.get();
    }
    return true;
}

State::State() = default;
State::State(const State &other) = default;
State::State(State &&other) noexcept = default;
State::~State() = default;
State &State::operator=(const State &other) = default;
State &State::operator=(State &&other) noexcept = default;

bool State::operator==(const State &other) const
{
    if (d == other.d) {
        return true;
    }
    if (!d || !other.d) {
        return false;
    }
    return d->definitionId == other.d->definitionId && d->hasSameFrames(*other.d);
}

bool State::operator!=(const State &other) const
{
    return !(*this == other);
}

bool State::indentationBasedFoldingEnabled() const
{
    if (!d || d->isEmpty()) {
        return false;
    }
    // A state of an unloaded or reloaded definition points at released contexts: it answers false.
    const auto definition = d->definition.lock();
    if (!definition || definition->definitionId != d->definitionId) {
        return false;
    }
    return d->topContext()->indentationBasedFoldingEnabled();
}

size_t Lexora::qHash(const State &state, size_t seed)
{
    if (!state.d) {
        return 0;
    }
    // Each frame carries the hash of the stack up to it: the hash of a state costs the same at any depth.
    const size_t d = StateHash::combine(StateHash::combine(0, ::qHash(state.d->definitionId, 0)), ::qHash(state.d->framesHash(), 0));
    return StateHash::combine(seed, d);
}
