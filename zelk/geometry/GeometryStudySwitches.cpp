#include "zelk/geometry/Geometry.h"

#include <algorithm>

namespace Zelk::Geometry {

void Geometry::SetImplantsTabShown(bool)
{
    m_implantsTabShown = true;
    NotifyRepaint();
    NotifyComponentsChanged();
}

void Geometry::SetArticulatorTabShown(bool shown)
{
    if (shown == m_articulatorTabShown)
        return;
    m_articulatorTabShown = shown;
    m_pendingRefresh = true;
    NotifyGeometryChanged();
    NotifyComponentsChanged();
}

void Geometry::SortGeometryObjectsByType()
{
    std::stable_sort(m_objects.begin(), m_objects.end(),
        [](const Moveable* a, const Moveable* b) { return GetItemType(a) < GetItemType(b); });
}

} // namespace Zelk::Geometry
