/*
 * Undoes and redoes one change to a contour by exchanging what the command holds with what the
 * contour holds. Adding and removing a point are each other's reverse, so those kinds flip after
 * each swap, while a moved point and a placement are plain exchanges that keep their kind.
 */
#include "zelk/cephalometry/HistoryCommandCephalometryContour.h"

#include "zelk/cephalometry/Cephalometry.h"

#include <utility>

namespace Zelk::Cephalometry {

// Reads the contour as it is now, so a command for a removal must be made while the point is still
// at its index. With no such contour the members keep their defaults.
HistoryCommandCephalometryContour::HistoryCommandCephalometryContour(
    History::HistorySet* set, int kind, Cephalometry* analysis, int contour, int index)
    : HistoryCommandOnAnalysis(set, analysis)
    , m_kind(kind)
    , m_contour(contour)
    , m_index(index)
{
    if (!analysis || contour < 0 || contour >= static_cast<int>(analysis->GetContours().size()))
        return;
    const CephalometryContour& live = analysis->GetContours()[static_cast<std::size_t>(contour)];
    if (index >= 0 && index < static_cast<int>(live.points.size()))
        m_point = live.points[static_cast<std::size_t>(index)];
    m_matrix = live.matrix;
    m_pivot = live.point;
    m_ringRadius = live.ringRadius;
}

void HistoryCommandCephalometryContour::SwapState()
{
    if (!IsAnalysisAlive())
        return;
    auto& contours = GetAnalysis()->GetContours();
    if (m_contour < 0 || m_contour >= static_cast<int>(contours.size()))
        return;
    CephalometryContour& contour = contours[static_cast<std::size_t>(m_contour)];
    auto& points = contour.points;
    const int count = static_cast<int>(points.size());
    switch (m_kind) {
    // An index equal to the count is allowed here and appends: with 5 points, index 5 is valid.
    // The reverse step then finds 6 points and erases index 5. A refused index leaves the kind
    // unchanged.
    case PointOut:
        if (m_index < 0 || m_index > count)
            return;
        points.insert(points.begin() + m_index, m_point);
        m_kind = PointIn;
        break;
    case PointIn:
        if (m_index < 0 || m_index >= count)
            return;
        m_point = points[static_cast<std::size_t>(m_index)];
        points.erase(points.begin() + m_index);
        m_kind = PointOut;
        break;
    case PointMoved:
        if (m_index >= 0 && m_index < count)
            std::swap(points[static_cast<std::size_t>(m_index)], m_point);
        break;
    case Placement:
        std::swap(contour.matrix, m_matrix);
        std::swap(contour.point, m_pivot);
        std::swap(contour.ringRadius, m_ringRadius);
        break;
    default:
        break;
    }
}

} // namespace Zelk::Cephalometry
