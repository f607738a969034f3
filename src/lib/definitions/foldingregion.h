#ifndef LEXORA_FOLDINGREGION_H
#define LEXORA_FOLDINGREGION_H

#include "lexora_export.h"

#include <QTypeInfo>

namespace Lexora
{
/**
 * @brief A folding marker: where a foldable region begins or ends.
 *
 * Highlighters receive folding regions through AbstractHighlighter::applyFolding()
 * when a rule with `beginRegion` or `endRegion` matches. All regions of the same
 * name in one definition share an id, so a begin marker and an end marker pair up
 * by id(); nested regions of the same id pair up like brackets. Regions of
 * different definitions never share an id within one repository.
 *
 * A folding region is a plain value (one integer) and may be copied freely.
 */
class LEXORA_EXPORT FoldingRegion
{
public:
    /// What a folding region marks.
    enum Marker {
        /// No marker: an invalid region.
        NoMarker = 0,
        /// The region begins here.
        BeginMarker = 1,
        /// The region ends here.
        EndMarker = 2,
    };

    /// An invalid region: type() is NoMarker and id() 0.
    FoldingRegion() = default;
    /// A begin or end marker of region @p id; highlighters receive regions made by the library.
    FoldingRegion(Marker marker, quint16 id);

    /// Whether both are the same marker (same type and id).
    bool operator==(const FoldingRegion &other) const
    {
        return m_value == other.m_value;
    }
    /// The opposite of operator==().
    bool operator!=(const FoldingRegion &other) const
    {
        return m_value != other.m_value;
    }

    /// Whether this is a begin or an end marker.
    bool isValid() const
    {
        return m_value != 0;
    }
    /// The id of the region, shared by the begin and end markers of one region name; 0 for an invalid region.
    int id() const
    {
        return m_value < 0 ? -m_value : m_value;
    }
    /// Whether this marker begins or ends its region.
    Marker type() const
    {
        return m_value == 0 ? NoMarker : (m_value < 0 ? EndMarker : BeginMarker);
    }
    /// The end marker of the same region (an end marker returns itself; an invalid region an invalid one).
    FoldingRegion sibling() const;

private:
    int m_value = 0;
};
}

Q_DECLARE_TYPEINFO(Lexora::FoldingRegion, Q_PRIMITIVE_TYPE);

#endif
