/*
 * Builds and edits the cutting polygon, whose corners lie in one plane and are stretched by a
 * depth vector into a prism. AddViewPoint lets the first corner fix plane and depth, then refuses
 * corners whose edges would cross others. CheckMoveCuttingPolygon finds the handle under the
 * cursor and, on a grab, records the undo step and starts the drag that MoveCuttingPolygon carries
 * out until MoveCuttingPolygonFinished. With n corners, the handle numbers they share are 0 to n -
 * 1 for the corners, n for the centre of the base, n + 1 for the centre of the far end and n + 2
 * for a ring.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"
#include "zelk/utils/Log.h"

#include <cmath>

namespace Zelk::Geometry {

namespace {

constexpr double kSideTolerance = Math::kEpsilonD;
// Both reaches are compared after the view transform, while the ring radius is in the units of the
// corners themselves.
constexpr float kHandleReach = 0.01f;
constexpr float kRingReach = 0.03f;
constexpr float kRingRadius = 5.0f;

using Math::Between;

float ScreenDistance(const Math::Point& a, const Math::Point& b, const Math::Matrix& view)
{
    return static_cast<float>(Between(a * view, b * view).Length());
}

// The mean of the corners, not the centre of the area. The list must not be empty, as the sum is
// divided by its size.
Math::Point Centre(const std::vector<Math::Point>& points)
{
    double x = 0, y = 0, z = 0;
    for (const Math::Point& p : points)
        x += p.x, y += p.y, z += p.z;
    const double n = static_cast<double>(points.size());
    return Math::Point(static_cast<float>(x / n), static_cast<float>(y / n), static_cast<float>(z / n));
}

// Ring k (0 about X, 1 about Y, 2 about Z) at a degrees around m.
Math::Point RingPoint(int ring, const Math::Point& m, float degrees)
{
    const float s = kRingRadius * std::sin(degrees * Math::kPiTo4PlacesF / 180.0f);
    const float c = kRingRadius * std::cos(degrees * Math::kPiTo4PlacesF / 180.0f);
    switch (ring) {
    case 0:
        return Math::Point(m.x, m.y + s, m.z + c);
    case 1:
        return Math::Point(m.x + s, m.y, m.z + c);
    default:
        return Math::Point(m.x + s, m.y + c, m.z);
    }
}

// Whether the segment a-b crosses the edge from-to of a polygon lying across depth: the segment's
// ends on both sides of the plane through the edge and depth, the crossing between the edge's ends.
bool CrossesEdge(const Math::Point& from, const Math::Point& to, const Math::Vector& depth,
    const Math::Point& a, const Math::Point& b)
{
    Math::Plane p;
    p.SetByPoints(from, to, to + depth);
    // Ends on the same side mean no crossing. This also keeps a segment parallel to the plane away
    // from the intersection below.
    if (p.IsPointOnOrAbove(a, kSideTolerance) == p.IsPointOnOrAbove(b, kSideTolerance))
        return false;
    const Math::Point x = p.IntersectLine(a, b);
    Math::Plane s, t;
    // The two planes face each other from the ends of the edge. For an edge from 0 to 4, a
    // crossing at 2 is above both and counts, while one at 5 is above the first and below the
    // second and does not.
    s.SetByPointAndNormal(from, Between(from, to));
    t.SetByPointAndNormal(to, Between(to, from));
    return s.IsPointOnOrAbove(x, kSideTolerance) == t.IsPointOnOrAbove(x, kSideTolerance);
}

// Turns p about m by degrees around the ring's axis.
Math::Point TurnAbout(const Math::Point& p, const Math::Point& m, int ringFlags, float degrees)
{
    // Read from the bottom up: p is moved so that m is the origin, turned, and moved back. The
    // signs follow RingPoint, where growing degrees run from Z to Y about X, from Z to X about Y
    // and from Y to X about Z, so the first and last go against the usual right-hand turn.
    Math::Matrix turn;
    turn.Translate(m.x, m.y, m.z);
    if (ringFlags == 8)
        turn.RotateX(-degrees);
    else if (ringFlags == 16)
        turn.RotateY(degrees);
    else
        turn.RotateZ(-degrees);
    turn.Translate(-m.x, -m.y, -m.z);
    return p * turn;
}

} // namespace

bool Geometry::AddViewPoint(const Math::Point& point, const Math::Vector& direction)
{
    // Placing a corner ends a drag that is still marked as running, even if the corner is then
    // refused.
    m_polygonDrag = false;
    if (!IsCuttingPolygonTool() || !IsEditingAllowed())
        return false;
    const std::vector<Math::Point>& polygon = m_parameters.cuttingPolygon;
    Math::Point r;
    Math::Vector depth = m_parameters.polygonDepthVector;
    if (!polygon.empty()) {
        // Later corners are taken where the view ray meets the plane of the first corner, which
        // keeps the polygon flat however the view has been turned since.
        Math::Plane plane;
        plane.SetByPointAndNormal(polygon.front(), depth);
        r = plane.IntersectLine(point, point + direction);
    } else {
        Math::Plane q;
        q.SetByPointAndNormal(point, direction);
        double minimum = 999999.0, maximum = -999999.0;
        bool anyVertex = false;
        const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::Full);
        for (Moveable* item : m_objects) {
            const auto* object = dynamic_cast<const GeometryObject*>(item);
            if (!object)
                continue;
            Math::Matrix world = indirect.GetMatrix(object);
            world.Multiply(m_parameters.globalMatrix);
            world.Multiply(object->GetModelMatrix());
            const RenderableVertex* vertices = object->GetVertices();
            for (unsigned i = 0; i < object->GetVertexCount(); ++i) {
                const Math::Point w = vertices[i].position * world;
                // The distance carries no sign, so vertices behind the picked point are made
                // negative; the smallest and largest values then span the models along the ray.
                double d = q.GetDistance(w);
                if (!q.IsPointOnOrAbove(w, kSideTolerance))
                    d = -d;
                minimum = std::min(minimum, d);
                maximum = std::max(maximum, d);
                anyVertex = true;
            }
        }
        // Without a vertex there is no depth to cover; the start values would give a huge prism.
        if (!anyVertex) {
            Utils::Log("Cutting polygon: no model vertices, the first corner is refused");
            return false;
        }
        Math::Vector d = direction;
        d.Normalize();
        // Five units of margin at each end carry the prism past the outermost vertices. With
        // distances from -20 to 30, near is -25 and far is 35: the corner sits 25 in front of the
        // picked point and the depth is 60 long.
        const auto near = static_cast<float>(minimum - 5.0);
        const auto far = static_cast<float>(maximum + 5.0);
        r = point + d * near;
        depth = d * (far - near);
    }
    // Below three corners the new edges can only meet edges they share an end with. With corners 0
    // to 3, the edge from 3 to the new one is tested against 0-1 and 1-2, and the closing edge
    // against 1-2 and 2-3.
    if (polygon.size() >= 3) {
        const Math::Point& last = polygon.back();
        const Math::Point& first = polygon.front();
        // The new edge last -> r against every edge before the one that ends at last.
        for (std::size_t j = 0; j + 2 < polygon.size(); ++j)
            if (CrossesEdge(last, r, depth, polygon[j], polygon[j + 1]))
                return false;
        // The closing edge r -> first against every edge that does not start at first.
        for (std::size_t j = 1; j + 1 < polygon.size(); ++j)
            if (CrossesEdge(first, r, depth, polygon[j], polygon[j + 1]))
                return false;
    }
    {
        // One undo step; the objects draw the polygon, as notified below.
        ParameterChange stored(*this, nullptr, kCallerNotifies);
        // Stored with the first corner alone, because the later ones were placed in the plane this
        // vector defines.
        if (polygon.empty())
            Store<&GeometryParameters::polygonDepthVector>(depth);
        // A copy, since polygon refers to the stored list itself.
        std::vector<Math::Point> corners = polygon;
        corners.push_back(r);
        SetCuttingPolygon(std::move(corners));
    }
    NotifyGeometryChanged();
    NotifyComponentsChanged();
    return true;
}

// Projects the point where the ray meets the ring's plane onto the ring's 90 and 0 degree
// directions; both are equally long, so their length drops out of the arctangent. A hit towards
// the 90 degree point gives 90, one opposite gives -90 and is returned as 270. The ring flags must
// be set beforehand.
float Geometry::GetPolygonRingAngle(const Math::Point& rayStart, const Math::Vector& rayDirection) const
{
    const std::vector<Math::Point>& polygon = m_parameters.cuttingPolygon;
    const Math::Point m = Centre(polygon);
    const int ring = m_polygonRingFlags == 8 ? 0 : m_polygonRingFlags == 16 ? 1 : 2;
    const Math::Point u = RingPoint(ring, m, 90.0f), v = RingPoint(ring, m, 0.0f);
    Math::Plane plane;
    plane.SetByPoints(m, u, v);
    const Math::Point hit = plane.IntersectLine(rayStart, rayStart + rayDirection);
    const Math::Vector h = Between(m, hit), a = Between(m, u), b = Between(m, v);
    const double x = h.x * a.x + h.y * a.y + h.z * a.z;
    const double y = h.x * b.x + h.y * b.y + h.z * b.z;
    double degrees = std::atan2(x, y) * 180.0 / Math::kPi;
    if (degrees < 0)
        degrees += 360.0;
    return static_cast<float>(degrees);
}

bool Geometry::CheckMoveCuttingPolygon(
    const Math::Matrix& view, const Math::Point& rayStart, const Math::Vector& rayDirection, bool grab)
{
    // Cleared even for a mere hover test, so a call during a ring drag would reset the flags that
    // the drag relies on.
    m_polygonRingFlags = 0;
    const std::vector<Math::Point>& polygon = m_parameters.cuttingPolygon;
    if (polygon.empty())
        return false;
    const Math::Vector& depth = m_parameters.polygonDepthVector;
    const int n = static_cast<int>(polygon.size());
    Math::Plane base;
    base.SetByPointAndNormal(polygon.front(), depth);
    const Math::Point s = base.IntersectLine(rayStart, rayStart + rayDirection);
    // The first hit wins, in the order corners, centre, rings, far end. A polygon of one corner
    // offers that corner only.
    int handle = -1;
    for (int i = 0; i < n && handle < 0; ++i)
        if (ScreenDistance(s, polygon[static_cast<std::size_t>(i)], view) < kHandleReach)
            handle = i;
    if (handle < 0 && n >= 2) {
        const Math::Point m = Centre(polygon);
        if (ScreenDistance(m, s, view) < kHandleReach)
            handle = n;
        Math::Point mouse = rayStart * view;
        mouse.z = 0.0f;
        for (int ring = 0; ring < 3 && handle < 0; ++ring) {
            for (int a = 0; a < 360 && handle < 0; a += 10) {
                Math::Point p = RingPoint(ring, m, static_cast<float>(a)) * view;
                Math::Point q = RingPoint(ring, m, static_cast<float>(a + 10)) * view;
                p.z = q.z = 0.0f;
                const auto length = static_cast<float>(Between(p, q).Length());
                // Each ring is tested as 36 chords of 10 degrees. The plane stands on the
                // flattened chord along z, so its distance is that from the line on screen; the
                // two length checks then reject a cursor on the line's extension far beyond the
                // chord.
                Math::Plane line;
                line.SetByPoints(p, q, p + Math::Vector(0.0f, 0.0f, 1.0f));
                if (line.GetDistance(mouse) < kRingReach && Between(mouse, p).Length() < length
                    && Between(mouse, q).Length() < length) {
                    // Gives 8, 16 or 32 for X, Y or Z, the values that GetPolygonRingAngle and
                    // TurnAbout tell apart. It must be set before the start angle is read below.
                    m_polygonRingFlags = 8 << ring;
                    handle = n + 2;
                }
            }
        }
        if (handle == n + 2) {
            m_polygonRingStart = m_polygonRingCurrent = GetPolygonRingAngle(rayStart, rayDirection);
            m_polygonRingApplied = 0.0f;
            m_polygonRingActive = true;
        }
        if (handle < 0) {
            Math::Plane top;
            top.SetByPointAndNormal(polygon.front() + depth, depth);
            const Math::Point s2 = top.IntersectLine(rayStart, rayStart + rayDirection);
            if (ScreenDistance(m + depth, s2, view) < kHandleReach)
                handle = n + 1;
        }
    }
    if (!grab)
        return handle >= 0;
    if (handle < 0) {
        m_polygonDrag = false;
        return false;
    }
    // The one history entry of the whole drag, made before any move changes the block.
    AddParametersToHistory(nullptr);
    m_polygonDrag = true;
    m_polygonHandle = handle;
    return true;
}

void Geometry::MoveCuttingPolygon(
    const Math::Matrix& view, const Math::Point& rayStart, const Math::Vector& rayDirection)
{
    if (!m_polygonDrag || m_parameters.cuttingPolygon.empty())
        return;
    // The drag's undo step was recorded as it started; each move stores and refreshes.
    std::vector<Math::Point> polygon = m_parameters.cuttingPolygon;
    Math::Vector depth = m_parameters.polygonDepthVector;
    // Captures the local copies by reference, so it stores them as they stand when called. A move
    // that returns earlier leaves the last accepted polygon in place.
    const auto store = [this, &polygon, &depth] {
        ParameterChange stored(*this, nullptr, kStoreOnly);
        SetCuttingPolygon(polygon);
        Store<&GeometryParameters::polygonDepthVector>(depth);
    };
    const int n = static_cast<int>(polygon.size());
    const int h = m_polygonHandle;
    if (h >= 0 && h < n) {
        Math::Plane base;
        base.SetByPointAndNormal(polygon.front(), depth);
        const Math::Point moved = base.IntersectLine(rayStart, rayStart + rayDirection);
        const auto index = static_cast<std::size_t>(h);
        // The edges at the vertex against every edge of the chain that shares no end with them.
        for (int side : { -1, 1 }) {
            const int other = h + side;
            if (other < 0 || other >= n)
                continue;
            const Math::Point& fixed = polygon[static_cast<std::size_t>(other)];
            for (int j = 0; j + 1 < n; ++j) {
                // With five corners and corner 2 moving, the edge to 1 is tested against 3-4 alone
                // and the edge to 3 against 0-1 alone; the others share an end and would count as
                // crossings.
                if (j == h || j + 1 == h || j == other || j + 1 == other)
                    continue;
                if (CrossesEdge(fixed, moved, depth, polygon[static_cast<std::size_t>(j)],
                        polygon[static_cast<std::size_t>(j + 1)]))
                    return;
            }
        }
        polygon[index] = moved;
        store();
        NotifyGeometryChanged();
        NotifyModified();
        return;
    }
    const Math::Point m = Centre(polygon);
    if (h == n || h == n + 1) {
        const Math::Point mv = m * view;
        const Math::Point ev = (m + depth) * view;
        // The direction runs from the grabbed end to the other one, so a positive distance
        // shortens the prism in both cases.
        const Math::Vector a = h == n ? Between(mv, ev) : Between(ev, mv);
        const double length = a.Length();
        if (length > 0.0) {
            Math::Plane plane;
            plane.SetByPointAndNormal(h == n ? mv : ev, a);
            const double d = plane.GetSignedDistance(rayStart * view);
            // Turns the cursor's travel on screen into a share of the depth. With a length of 0.5
            // and a distance of 0.1 the share is 0.2, so a depth of 60 loses 12. For the base
            // handle the corners advance by the same 12, which holds the far end still.
            const Math::Vector f = depth * static_cast<float>(d / length);
            if (h == n)
                for (Math::Point& p : polygon)
                    p = p + f;
            depth = depth - f;
        }
    } else if (h == n + 2 && m_polygonRingFlags != 0) {
        m_polygonRingCurrent = GetPolygonRingAngle(rayStart, rayDirection);
        // Keeps the angle at or above the start across the jump from 360 to 0. Starting at 350, an
        // angle of 10 becomes 370, a total of 20; with 15 already applied, the step is 5. Going
        // back from 90 to 80 gives 350, which ends in the same position.
        float current = m_polygonRingCurrent;
        if (m_polygonRingStart > current)
            current += 360.0f;
        const float step = (current - m_polygonRingStart) - m_polygonRingApplied;
        m_polygonRingApplied = current - m_polygonRingStart;
        // The far end is turned as a point and the depth rebuilt from the two ends, because
        // TurnAbout also shifts by m, which must not enter a vector.
        const Math::Point end = TurnAbout(m + depth, m, m_polygonRingFlags, step);
        for (Math::Point& p : polygon)
            p = TurnAbout(p, m, m_polygonRingFlags, step);
        const Math::Point centre = TurnAbout(m, m, m_polygonRingFlags, step);
        depth = Between(centre, end);
    }
    store();
    NotifyGeometryChanged();
    NotifyModified();
}

// Adds no history, as the grab has already recorded the step.
void Geometry::MoveCuttingPolygonFinished()
{
    m_polygonDrag = false;
    if (m_polygonRingActive) {
        m_polygonRingActive = false;
        NotifyGeometryChanged();
    }
}

} // namespace Zelk::Geometry
