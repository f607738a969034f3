#ifndef LEXORA_STATE_H
#define LEXORA_STATE_H

#include "lexora_export.h"

#include <QExplicitlySharedDataPointer>
#include <QTypeInfo>

namespace Lexora
{
class StateData;

/**
 * The opaque highlighting state at the end of a line: pass the state returned
 * for one line into the call for the next. States are cheap shared handles;
 * comparing them tells whether a change to a line affects the following one.
 */
class LEXORA_EXPORT State
{
public:
    /// The state before the first line of a document.
    State();
    State(const State &other);
    State(State &&other) noexcept;
    ~State();
    State &operator=(const State &other);
    State &operator=(State &&other) noexcept;

    bool operator==(const State &other) const;
    bool operator!=(const State &other) const;

    /// Whether the innermost open context takes part in indentation-based folding.
    bool indentationBasedFoldingEnabled() const;

private:
    friend class StateData;
    friend LEXORA_EXPORT size_t qHash(const State &state, size_t seed);
    QExplicitlySharedDataPointer<StateData> d;
};

LEXORA_EXPORT size_t qHash(const State &state, size_t seed = 0);
}

Q_DECLARE_TYPEINFO(Lexora::State, Q_RELOCATABLE_TYPE);

#endif
