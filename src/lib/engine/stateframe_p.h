#ifndef LEXORA_STATEFRAME_P_H
#define LEXORA_STATEFRAME_P_H

#include "lexora_export.h"

#include <QAtomicInt>
#include <QStringList>

#include <cstddef>
#include <utility>

namespace Lexora
{
class Context;
class StateFrame;

/**
 * A counted reference to an immutable frame. Releasing the last reference to a
 * frame releases the frames below it in a loop, not by recursion, so that a
 * stack of any depth can be destroyed.
 */
class LEXORA_EXPORT StateFramePtr
{
public:
    StateFramePtr() = default;
    explicit StateFramePtr(const StateFrame *frame);
    StateFramePtr(const StateFramePtr &other);
    StateFramePtr(StateFramePtr &&other) noexcept
        : m_frame(std::exchange(other.m_frame, nullptr))
    {
    }
    ~StateFramePtr()
    {
        release(m_frame);
    }
    StateFramePtr &operator=(const StateFramePtr &other);
    StateFramePtr &operator=(StateFramePtr &&other) noexcept
    {
        std::swap(m_frame, other.m_frame);
        return *this;
    }

    const StateFrame *get() const
    {
        return m_frame;
    }
    const StateFrame *operator->() const
    {
        return m_frame;
    }
    explicit operator bool() const
    {
        return m_frame != nullptr;
    }
    /// Gives up the reference without releasing it.
    const StateFrame *take()
    {
        return std::exchange(m_frame, nullptr);
    }

private:
    static void release(const StateFrame *frame);

    const StateFrame *m_frame = nullptr;
};

/**
 * One open context of a state with the captures it was entered with, and the
 * frame below it. Frames never change once made, so states share every frame
 * they have in common: pushing and popping copy nothing. Each frame carries
 * its depth and the hash of the stack up to it, so that a state's hash costs
 * nothing and two states of different depth or hash differ at once.
 */
class LEXORA_EXPORT StateFrame
{
public:
    StateFrame(StateFramePtr below, Context *context, QStringList &&captures);

    // Never changed after construction (the frame below is only taken apart when this frame dies).
    Context *context;
    QStringList captures;
    // Frames from the bottom of the stack up to and including this one.
    std::size_t depth;
    // The hash of the frames from the bottom up to this one.
    std::size_t stackHash;
    StateFramePtr below;

    // Set by the known-state accounting of the line loop: the generation that counted this frame.
    mutable quint64 countedIn = 0;

private:
    friend class StateFramePtr;
    mutable QAtomicInt m_ref{0};
};
}

#endif
