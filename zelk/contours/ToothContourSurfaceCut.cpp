// Cutting a tooth's contour into its jaw's working mesh along the surface, and the contour's
// preparation for it.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/AcrossAxis.h"
#include "zelk/contours/ContourScene.h"
#include "zelk/contours/ContourSurfaceCut.h"
#include "zelk/contours/HistoryCommandToothContourPoint.h"
#include "zelk/contours/OutlineNormal.h"
#include "zelk/contours/SurfaceAlongAxis.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Contours {

namespace {

using History::Contours::HistoryCommandToothContourPoint;

// How far past the contour, seen along the axis, a crown cut along it may reach.
constexpr double kCrownReachMargin = 1.5;

} // namespace

bool ToothContour::GetToothAxisVector(int toothIndex, Math::VectorD& axis, AxisLength length) const
{
    Math::Point ends[2];
    if (!m_owner || !m_owner->GetToothAxis(toothIndex, ends))
        return false;
    axis = Math::Between(Math::PointD(ends[0]), Math::PointD(ends[1]));
    return length == AxisLength::Recorded || axis.Normalize() > 0.0;
}

bool ToothContour::IsCrownWithinContour(const std::vector<Geometry::WorkingFace>& faces,
    const std::vector<Geometry::WorkingVertexD>& vertices, unsigned label, const Math::VectorD& cutAxis) const
{
    if (m_points.size() < 3)
        return false;
    std::vector<std::uint32_t> corners;
    std::vector<char> seen(vertices.size(), 0);
    for (const Geometry::WorkingFace& f : faces) {
        if (f.removed || f.mark != static_cast<std::int32_t>(label))
            continue;
        for (std::uint32_t c : f.face.indices)
            if (!seen[c]) {
                seen[c] = 1;
                corners.push_back(c);
            }
    }
    // Seen across the contour's own plane (its Newell normal), which stands on the crown's foot
    // however the tooth's axis leans, or along the axis the loop was cut along: where the clicks
    // climb the gum on one side only, that plane leans over the crown, and seen across it the
    // crown's lower side stands out past the higher part of the contour.
    Math::VectorD cut = cutAxis;
    for (Math::VectorD axis : { GetOutlineNormal(m_points), cut }) {
        if (!(axis.Normalize() > 0.0))
            continue;
        const AcrossAxis across(axis);
        const Math::VectorD& u = across.u;
        const Math::VectorD& v = across.v;
        const auto flat = [&](double x, double y, double z) {
            return std::pair<double, double>(u.x * x + u.y * y + u.z * z, v.x * x + v.y * y + v.z * z);
        };
        std::vector<std::pair<double, double>> ring;
        for (const Math::GeometryObjectPoint& p : m_points)
            ring.push_back(flat(p.position.x, p.position.y, p.position.z));
        const auto within = [&ring](const std::pair<double, double>& q) {
            bool inside = false;
            double nearest = 1e300;
            for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                const auto& a = ring[i];
                const auto& b = ring[j];
                if ((a.second > q.second) != (b.second > q.second)
                    && q.first < (b.first - a.first) * (q.second - a.second) / (b.second - a.second) + a.first)
                    inside = !inside;
                const double dx = b.first - a.first, dy = b.second - a.second;
                const double length = dx * dx + dy * dy;
                double t = length > 0 ? ((q.first - a.first) * dx + (q.second - a.second) * dy) / length : 0.0;
                t = std::clamp(t, 0.0, 1.0);
                const double ex = a.first + t * dx - q.first, ey = a.second + t * dy - q.second;
                nearest = std::min(nearest, ex * ex + ey * ey);
            }
            return inside || nearest <= kCrownReachMargin * kCrownReachMargin;
        };
        if (std::all_of(corners.begin(), corners.end(), [&](std::uint32_t c) {
                const Math::PointD& p = vertices[c].vertex.position;
                return within(flat(p.x, p.y, p.z));
            }))
            return true;
    }
    return false;
}

void ToothContour::ReplacePoints(const std::vector<Math::GeometryObjectPoint>& points, History::HistorySet* set)
{
    // Last first, so the undo, newest first, puts them back in ascending order.
    if (set)
        for (int i = static_cast<int>(m_points.size()) - 1; i >= 0; --i)
            set->AddCommand(new HistoryCommandToothContourPoint(set, History::kRemoved, this, static_cast<unsigned>(i)));
    m_points.clear();
    for (const Math::GeometryObjectPoint& p : points) {
        m_points.push_back(p);
        if (set)
            set->AddCommand(new HistoryCommandToothContourPoint(
                set, History::kAdded, this, static_cast<unsigned>(m_points.size() - 1)));
    }
}

} // namespace Zelk::Contours
