#include "knownstates_p.h"
#include "state_p.h"

#include <atomic>

using namespace Lexora;

namespace
{
std::atomic<quint64> s_generation{0};
}

KnownStates::KnownStates()
    : m_generation(++s_generation)
{
}

void KnownStates::clear()
{
    m_states.clear();
    m_frames = 0;
    m_generation = ++s_generation;
}

State KnownStates::intern(const State &state)
{
    const auto known = m_states.constFind(state);
    if (known != m_states.constEnd()) {
        return *known;
    }
    if (m_states.size() > maxStates) {
        clear();
    }
    // Count the frames no known state holds yet: those of this state down to the first one counted.
    // Each frame is counted once per generation, so this costs no more than making the frames did.
    const auto countNewFrames = [this](const StateData *data) {
        std::size_t added = 0;
        for (const StateFrame *frame = data ? data->topFrame() : nullptr; frame && frame->countedIn != m_generation; frame = frame->below.get()) {
            frame->countedIn = m_generation;
            ++added;
        }
        return added;
    };
    const StateData *data = StateData::get(state);
    m_frames += countNewFrames(data);
    if (m_frames > maxFrames) {
        clear();
        m_frames = countNewFrames(data);
    }
    return *m_states.insert(state);
}
