#ifndef LEXORA_DEFINITIONREF_P_H
#define LEXORA_DEFINITIONREF_P_H

#include "definition.h"

#include <memory>

namespace Lexora
{
/**
 * A non-owning reference to the data of a definition, used between definitions
 * so that references in both directions never keep each other alive.
 */
class DefinitionWeakRef
{
public:
    DefinitionWeakRef() = default;
    explicit DefinitionWeakRef(const Definition &def)
        : d(def.d)
    {
    }

    /// A handle sharing the data if it still exists, else an invalid definition.
    Definition definition() const
    {
        if (auto data = d.lock()) {
            return Definition(std::move(data));
        }
        return Definition();
    }

    bool refersTo(const DefinitionData *data) const
    {
        const auto locked = d.lock();
        return locked && locked.get() == data;
    }

    bool operator==(const DefinitionWeakRef &other) const
    {
        return !d.owner_before(other.d) && !other.d.owner_before(d);
    }

private:
    std::weak_ptr<DefinitionData> d;
};
}

#endif
