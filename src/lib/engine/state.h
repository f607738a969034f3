#ifndef LEXORA_STATE_H
#define LEXORA_STATE_H

#include "lexora_export.h"

#include <QExplicitlySharedDataPointer>
#include <QTypeInfo>

namespace Lexora
{
class StateData;

/**
 * @brief The highlighting state at the end of a line.
 *
 * The state records which contexts are open (inside a comment, a string, an
 * embedded language) when a line ends. Pass the state returned for one line into
 * the call for the next one; the default-constructed state stands before the first
 * line of a document:
 *
 * @code{.cpp}
 * Lexora::State state;
 * for (const QString &line : lines)
 *     state = highlightLine(line, state);
 * @endcode
 *
 * States are opaque, cheap, implicitly shared handles. Comparing the state stored
 * after a line with the new one tells whether a change to that line affects the
 * following lines: when they are equal, nothing below needs highlighting again.
 * A state made with another definition, or before the repository reloaded, is
 * recognised and highlighting starts again from the definition's first context.
 * States may be copied to and used on other threads.
 */
class LEXORA_EXPORT State
{
public:
    /// The state before the first line of a document.
    State();
    /// Creates a handle that shares the data of @p other.
    State(const State &other);
    /// Takes over the data of @p other.
    State(State &&other) noexcept;
    /// Releases this handle's share of the data.
    ~State();
    /// Makes this handle share the data of @p other.
    State &operator=(const State &other);
    /// Takes over the data of @p other.
    State &operator=(State &&other) noexcept;

    /// Whether both states stand for the same open contexts (with the same captured texts) of the same definition load.
    bool operator==(const State &other) const;
    /// The opposite of operator==().
    bool operator!=(const State &other) const;

    /// Whether the innermost open context takes part in indentation-based folding.
    bool indentationBasedFoldingEnabled() const;

private:
    friend class StateData;
    friend LEXORA_EXPORT size_t qHash(const State &state, size_t seed);
    QExplicitlySharedDataPointer<StateData> d;
};

/// A hash of @p state for QHash and QSet, mixed with @p seed; equal states have equal hashes.
LEXORA_EXPORT size_t qHash(const State &state, size_t seed = 0);
}

Q_DECLARE_TYPEINFO(Lexora::State, Q_RELOCATABLE_TYPE);

#endif
