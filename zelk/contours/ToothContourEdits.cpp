#include "zelk/contours/ToothContour.h"

namespace Zelk::Contours {

bool ToothContour::InsertPointAfter(int index)
{
    const int count = static_cast<int>(m_points.size());
    if (index < 0 || index >= count)
        return false;
    // Halfway to the next point; the last point's next is the first, the contour being closed.
    const Math::GeometryObjectPoint& from = m_points[static_cast<std::size_t>(index)];
    const Math::GeometryObjectPoint& to = m_points[static_cast<std::size_t>((index + 1) % count)];
    Math::GeometryObjectPoint inserted = from;
    inserted.position = Math::Point((from.position.x + to.position.x) * 0.5f,
        (from.position.y + to.position.y) * 0.5f, (from.position.z + to.position.z) * 0.5f);
    m_points.insert(m_points.begin() + index + 1, inserted);
    return true;
}

bool ToothContour::RemovePoint(int index)
{
    if (index < 0 || index >= static_cast<int>(m_points.size()))
        return false;
    m_points.erase(m_points.begin() + index);
    return true;
}

} // namespace Zelk::Contours
