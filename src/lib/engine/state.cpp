#include "state.h"
#include "context_p.h"
#include "definition_p.h"
#include "state_p.h"

#include <QHashFunctions>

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
    const auto n = m_frames.size();
    const std::size_t keep = std::size_t(count) < n ? n - std::size_t(count) : 1;
    m_frames.resize(std::max<std::size_t>(keep, 1));
    return std::size_t(count) < n;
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
    return d->frames() == other.d->frames() && d->definitionId == other.d->definitionId;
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

namespace
{
size_t combine(size_t h, size_t v)
{
    return h ^ (v + 0x9e3779b9 + (h << 6) + (h >> 2));
}
}

size_t Lexora::qHash(const State &state, size_t seed)
{
    if (!state.d) {
        return 0;
    }
    size_t s = 0;
    for (const auto &frame : state.d->frames()) {
        size_t c = 0;
        for (const QString &capture : frame.captures) {
            c = combine(c, ::qHash(capture, 0));
        }
        const size_t f = combine(combine(0, ::qHash(quintptr(frame.context), 0)), c);
        s = combine(s, f);
    }
    const size_t d = combine(combine(0, ::qHash(state.d->definitionId, 0)), ::qHash(s, 0));
    return combine(seed, d);
}
