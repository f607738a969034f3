#ifndef LEXORA_FOLDINGREGION_H
#define LEXORA_FOLDINGREGION_H

#include "lexora_export.h"

#include <QTypeInfo>

namespace Lexora
{
/**
 * A folding marker reported by the highlighter: the beginning or the end of a
 * region. Regions of the same name in one definition share an id.
 */
class LEXORA_EXPORT FoldingRegion
{
public:
    enum Marker {
        NoMarker = 0,
        BeginMarker = 1,
        EndMarker = 2,
    };

    FoldingRegion() = default;
    /// Internal: a begin or end marker of region @p id.
    FoldingRegion(Marker marker, quint16 id);

    bool operator==(const FoldingRegion &other) const
    {
        return m_value == other.m_value;
    }
    bool operator!=(const FoldingRegion &other) const
    {
        return m_value != other.m_value;
    }

    bool isValid() const
    {
        return m_value != 0;
    }
    int id() const
    {
        return m_value < 0 ? -m_value : m_value;
    }
    Marker type() const
    {
        return m_value == 0 ? NoMarker : (m_value < 0 ? EndMarker : BeginMarker);
    }
    /// The end marker of the same region (an end marker returns itself).
    FoldingRegion sibling() const;

private:
    int m_value = 0;
};
}

Q_DECLARE_TYPEINFO(Lexora::FoldingRegion, Q_PRIMITIVE_TYPE);

#endif
