/*
 * Turns the picked axis and pair points into planes, distances and angles in world coordinates.
 * GetSymmetryPlane needs the first two axis points and GetTransversePlane adds the third; both
 * work from the current points on every call, so no cached plane can go stale. AcceptsPairPoint
 * tests for the alternating sides that CalculateDistances relies on when it splits the active list
 * by even and odd index. In teeth mode GetToothReference supplies midpoints from the scene's tooth
 * measurements in place of picked points.
 */
#include "zelk/measurements/Symetry.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/MeasurementScene.h"

#include <cmath>

namespace Zelk::Measurements {

namespace {

// The side test of pair points: a point this near to S counts as on its positive side.

Math::Point ToHorizontal(const Math::Point& p)
{
    return Math::Point(p.x, p.y, 0.0f);
}

// The tooth-measurement id of a teeth-mode position.
unsigned ToothId(bool mandible, int position, bool secondSide)
{
    // Each side of a jaw has a block of eight ids, of which positions 0 to 6 use seven. Position 2
    // is id 2 or 10 in the maxilla and 26 or 18 in the mandible.
    const auto i = static_cast<unsigned>(position);
    if (mandible)
        return secondSide ? 16 + i : 24 + i;
    return secondSide ? 8 + i : i;
}

} // namespace

Math::Point Symetry::GetWorldPosition(const Math::GeometryObjectPoint& point) const
{
    Math::Point world = point.position;
    if (scene)
        scene->GetGeometryObjectPointWorldPosition(point, world);
    return world;
}

bool Symetry::IsPointVisible(const Math::GeometryObjectPoint& point) const
{
    return !scene || scene->IsGeometryObjectPointVisible(point);
}

bool Symetry::GetSymmetryPlane(Math::Plane& plane) const
{
    if (axisPoints.size() < 2)
        return false;
    const Math::Point a0 = GetWorldPosition(axisPoints[0]);
    const Math::Point a1 = GetWorldPosition(axisPoints[1]);
    // Two axis points one above the other give no line on the horizontal plane.
    if (a0.x == a1.x && a0.y == a1.y)
        return false;
    // The third point is a1 raised by 1 along z, which makes the plane vertical. The order of a0
    // and a1 decides which side is positive, so swapping the axis points swaps the sides.
    plane.SetByPoints(a0, a1, a1 + Math::Vector(0.0f, 0.0f, 1.0f));
    return true;
}

bool Symetry::GetTransversePlane(Math::Plane& plane) const
{
    Math::Plane s;
    if (axisPoints.size() != 3 || !GetSymmetryPlane(s))
        return false;
    // Vertical through the third point and square to S, so it stays defined when that point lies
    // on the symmetry line.
    Math::Vector along(GetWorldPosition(axisPoints[1]) - GetWorldPosition(axisPoints[0]));
    // Dropping z makes T vertical. The length cannot be zero here, because GetSymmetryPlane has
    // already refused axis points with equal x and y.
    along.z = 0.0f;
    along.Normalize();
    plane.SetByPointAndNormal(GetWorldPosition(axisPoints[2]), along);
    return true;
}

bool Symetry::AcceptsPairPoint(const Math::GeometryObjectPoint& point) const
{
    const std::vector<Math::GeometryObjectPoint>& list = GetActivePoints();
    Math::Plane s;
    if (list.empty() || !GetSymmetryPlane(s))
        return true;
    const bool side = s.IsPointOnOrAbove(GetWorldPosition(point), Math::kEpsilonD);
    // An odd count means the last pair is still open and its first point is at the back. With
    // three points stored, a fourth is compared with the third.
    if (list.size() % 2 == 1)
        return side != s.IsPointOnOrAbove(GetWorldPosition(list.back()), Math::kEpsilonD);
    return side == s.IsPointOnOrAbove(GetWorldPosition(list.front()), Math::kEpsilonD);
}

bool Symetry::GetToothReference(int position, bool secondSide, Math::Point& midpoint, Math::Vector& direction) const
{
    // The range check must come before the id is formed: position 8 on the first side would
    // otherwise read the second side's first tooth.
    if (!scene || position < 0 || position >= kToothPositions)
        return false;
    const Measurement* m = scene->GetToothMeasurement(ToothId(parameters.mandible, position, secondSide));
    if (!m || m->GetMeasurementType() != Measurement::Type::PointToPoint || m->IsSkipped() || !m->IsComplete())
        return false;
    Math::Point p0;
    Math::Point p1;
    if (!scene->GetMeasurementPointPosition(*m, 0, p0) || !scene->GetMeasurementPointPosition(*m, 1, p1))
        return false;
    midpoint = (p0 + p1) * 0.5f;
    direction = Math::Vector(p0 - p1);
    direction.Normalize();
    return true;
}

int Symetry::FindPointAt(float x, float y, const Math::Matrix& view) const
{
    const Math::Point cursor(x, y, 0.0f);
    const auto under = [&](const Math::GeometryObjectPoint& p) {
        // Only the screen x and y count for the pick, so depth is cleared before measuring. The
        // first point within reach wins, not the nearest one.
        Math::Point s = GetWorldPosition(p) * view;
        s.z = 0.0f;
        return cursor.Distance(s) < kPickDistance;
    };
    // An axis point is found even on a hidden object: the axis is drawn regardless.
    for (std::size_t i = 0; i < axisPoints.size(); ++i)
        if (under(axisPoints[i]))
            return static_cast<int>(i);
    if (!parameters.freeMode)
        return -1;
    const std::vector<Math::GeometryObjectPoint>& list = GetActivePoints();
    for (std::size_t j = 0; j < list.size(); ++j)
        if (IsPointVisible(list[j]) && under(list[j]))
            return static_cast<int>(axisPoints.size() + j);
    return -1;
}

void Symetry::CalculateDistances(std::vector<Math::Vector>& first, std::vector<Math::Vector>& second) const
{
    first.clear();
    second.clear();
    Math::Plane s;
    Math::Plane t;
    if (axisPoints.size() != 3 || !GetSymmetryPlane(s) || !GetTransversePlane(t))
        return;
    const auto entry = [&](const Math::Point& w, float angle) {
        const Math::Point h = ToHorizontal(w);
        return Math::Vector(static_cast<float>(s.GetDistance(h)), static_cast<float>(t.GetDistance(h)), angle);
    };
    if (parameters.freeMode) {
        const std::vector<Math::GeometryObjectPoint>& list = GetActivePoints();
        // Even indices hold the first point of each pair and odd ones the second. While a pair is
        // open, first is one entry longer than second.
        for (std::size_t k = 0; k < list.size(); ++k)
            (k % 2 == 0 ? first : second).push_back(entry(GetWorldPosition(list[k]), 0.0f));
        return;
    }
    Math::Vector axis(GetWorldPosition(axisPoints[0]) - GetWorldPosition(axisPoints[1]));
    axis.Normalize();
    first.reserve(kToothPositions);
    second.reserve(kToothPositions);
    for (int i = 0; i < kToothPositions; ++i)
        for (bool secondSide : { false, true }) {
            Math::Point midpoint;
            Math::Vector direction;
            Math::Vector value(0.0f, 0.0f, 0.0f);
            if (GetToothReference(i, secondSide, midpoint, direction)) {
                // The absolute value makes the order of the two width points irrelevant, so the
                // angle stays between 0 and about 90 degrees. Rounding can push the product of two
                // unit vectors just above 1, where acos has no result; that case counts as 0.
                const double dot = std::fabs(direction.Dot(axis));
                // The angle's conversion keeps the constant the results were always reported with.
                const float angle = dot > 1.0 ? 0.0f : static_cast<float>(std::acos(dot) * 180.0 / Math::kPiTo4Places);
                value = entry(midpoint, angle);
            }
            (secondSide ? second : first).push_back(value);
        }
}

} // namespace Zelk::Measurements
