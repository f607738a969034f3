/*
 * Packs type and id into one signed integer: region 5 begins as 5, ends as -5.
 */
#include "foldingregion.h"

using namespace Lexora;

FoldingRegion::FoldingRegion(Marker marker, quint16 id)
    : m_value(marker == EndMarker ? -int(id) : int(id))
{
}

FoldingRegion FoldingRegion::sibling() const
{
    if (!isValid()) {
        return FoldingRegion();
    }
    return FoldingRegion(EndMarker, quint16(id()));
}
