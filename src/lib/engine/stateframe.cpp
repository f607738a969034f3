/*
 * Builds stack frames and counts the references to them: a new frame takes over the reference to
 * the one below and extends its depth and hash.
 */
#include "stateframe_p.h"
#include "statehash_p.h"

#include <QHashFunctions>

using namespace Lexora;

namespace
{
std::size_t frameValue(const Context *context, const QStringList &captures)
{
    std::size_t c = 0;
    for (const QString &capture : captures) {
        c = StateHash::combine(c, ::qHash(capture, 0));
    }
    return StateHash::combine(StateHash::combine(0, ::qHash(quintptr(context), 0)), c);
}
}

// Members initialise in declaration order, so belowFrame is moved from only after depth and
// stackHash have read it.
StateFrame::StateFrame(StateFramePtr belowFrame, Context *frameContext, QStringList &&frameCaptures)
    : context(frameContext)
    , captures(std::move(frameCaptures))
    , depth(belowFrame ? belowFrame->depth + 1 : 1)
    , stackHash(StateHash::combine(belowFrame ? belowFrame->stackHash : 0, frameValue(frameContext, captures)))
    , below(std::move(belowFrame))
{
}

StateFramePtr::StateFramePtr(const StateFrame *frame)
    : m_frame(frame)
{
    if (m_frame) {
        m_frame->m_ref.ref();
    }
}

StateFramePtr::StateFramePtr(const StateFramePtr &other)
    : m_frame(other.m_frame)
{
    if (m_frame) {
        m_frame->m_ref.ref();
    }
}

StateFramePtr &StateFramePtr::operator=(const StateFramePtr &other)
{
    // Taking the new reference before the old one is dropped keeps self-assignment from freeing
    // the frame.
    StateFramePtr copy(other);
    std::swap(m_frame, copy.m_frame);
    return *this;
}

void StateFramePtr::release(const StateFrame *frame)
{
    // Stops at the first frame something else still references; those below stay alive through it.
    while (frame && !frame->m_ref.deref()) {
        // Take the frame below out before deleting this one, so that its release happens here, not inside delete.
        const StateFrame *below = const_cast<StateFrame *>(frame)->below.take();
        delete frame;
        frame = below;
    }
}
