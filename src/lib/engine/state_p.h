#ifndef LEXORA_STATE_P_H
#define LEXORA_STATE_P_H

#include "state.h"

#include <QSharedData>
#include <QStringList>

#include <memory>
#include <vector>

namespace Lexora
{
class Context;
class DefinitionData;

struct StateFrame {
    Context *context;
    QStringList captures;

    bool operator==(const StateFrame &other) const
    {
        return context == other.context && captures == other.captures;
    }
};

/// The context stack of a State, bottom first, and the definition load that produced it.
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
        return m_frames.size();
    }
    bool isEmpty() const
    {
        return m_frames.empty();
    }
    Context *topContext() const
    {
        return m_frames.back().context;
    }
    const QStringList &topCaptures() const
    {
        return m_frames.back().captures;
    }
    const std::vector<StateFrame> &frames() const
    {
        return m_frames;
    }
    void pushFrame(Context *context, QStringList &&captures)
    {
        m_frames.push_back({context, std::move(captures)});
    }
    /// Pops @p count frames but never the bottom one; false when the pops reached it.
    bool popFrames(int count);
    /// Removes the oldest frame above the bottom one, making room on a stack that has grown too deep.
    void dropOldestFrame()
    {
        if (m_frames.size() > 2) {
            m_frames.erase(m_frames.begin() + 1);
        }
    }

    quint64 definitionId = 0;
    // Lets a state tell whether its contexts still exist; not part of equality or hashing.
    std::weak_ptr<DefinitionData> definition;

private:
    std::vector<StateFrame> m_frames;
};
}

#endif
