#ifndef LEXORA_KNOWNSTATES_P_H
#define LEXORA_KNOWNSTATES_P_H

#include "lexora_export.h"
#include "state.h"

#include <QSet>

namespace Lexora
{
/**
 * The states a definition has returned, so that equal states of different
 * lines share one StateData. Bounded by the number of states and by the
 * number of distinct frames they hold; emptying it only loses sharing.
 */
class LEXORA_EXPORT KnownStates
{
public:
    static constexpr qsizetype maxStates = 65536;
    // A state costs little, as states share their frames: the bound only stops memory from growing without end.
    static constexpr std::size_t maxFrames = 1 << 16;

    KnownStates();

    /// The known state equal to @p state; @p state itself becomes known if there is none.
    State intern(const State &state);
    void clear();

    qsizetype size() const
    {
        return m_states.size();
    }
    /// Distinct frames held by the known states.
    std::size_t frameCount() const
    {
        return m_frames;
    }

private:
    QSet<State> m_states;
    std::size_t m_frames = 0;
    // Frames counted since the last clear carry this generation; unique in the process.
    quint64 m_generation;
};
}

#endif
