#ifndef LEXORA_STATE_P_H
#define LEXORA_STATE_P_H

#include "state.h"
#include "stateframe_p.h"

#include <QSharedData>
#include <QStringList>

#include <memory>

namespace Lexora
{
class Context;
class DefinitionData;

/**
 * The context stack of a State and the definition load that produced it. The
 * stack is a list of shared, immutable frames from the top down: copying,
 * pushing, popping, hashing and comparing a state cost the same at any depth
 * (popping costs one step per frame popped).
 */
class LEXORA_EXPORT StateData : public QSharedData
{
public:
    static StateData *create(State &state);
    /// A private copy of the data of @p state when it is shared.
    static StateData *detach(State &state);
    static StateData *get(const State &state)
    {
        return state.d.data();
    }

    std::size_t frameCount() const
    {
        return m_top ? m_top->depth : 0;
    }
    bool isEmpty() const
    {
        return !m_top;
    }
    Context *topContext() const
    {
        return m_top->context;
    }
    const QStringList &topCaptures() const
    {
        return m_top->captures;
    }
    const StateFrame *topFrame() const
    {
        return m_top.get();
    }
    void pushFrame(Context *context, QStringList &&captures)
    {
        m_top = StateFramePtr(new StateFrame(std::move(m_top), context, std::move(captures)));
    }
    /// Pops @p count frames but never the bottom one; false when the pops reached it.
    bool popFrames(int count);
    /// Keeps the bottom frame and the @p innermost frames on top, forgetting those between.
    void dropOldestFrames(std::size_t innermost);

    /// Same frames: same contexts with equal captures, bottom to top.
    bool hasSameFrames(const StateData &other) const;
    /// The hash of the frames, bottom to top.
    std::size_t framesHash() const
    {
        return m_top ? m_top->stackHash : 0;
    }

    quint64 definitionId = 0;
    // Lets a state tell whether its contexts still exist; not part of equality or hashing.
    std::weak_ptr<DefinitionData> definition;

private:
    StateFramePtr m_top;
};
}

#endif
