/*
 * Finds a scene's custom planes and moves them along their normals. A plane of mode 2 is held by
 * three points of its own, one of mode 0 or 1 by its first point and the scene's axes. Points are
 * stored in the coordinates of the object they lie on, so moving goes to world space, shifts, and
 * comes back through each object's inverse matrix.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/HistoryCommandCustomPlane.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Plane.h"
#include "zelk/measurements/CustomPlane.h"

namespace Zelk::Geometry {

namespace {

using GeometryCustomPlanes::GetSceneAxis;
using GeometryCustomPlanes::GetSceneRotation;

} // namespace

Measurements::CustomPlane* Geometry::GetCurrentCustomPlane() const
{
    // The selection is an index that need not match the list, so it is checked on each call.
    // GetActiveCustomPlane goes by the planes' own flag instead, and the two can differ.
    const int index = m_parameters.selectedPlane;
    if (index < 0 || static_cast<std::size_t>(index) >= m_customPlanes.size())
        return nullptr;
    return m_customPlanes[static_cast<std::size_t>(index)].get();
}

Measurements::CustomPlane* Geometry::GetActiveCustomPlane() const
{
    for (const auto& plane : m_customPlanes)
        if (plane && plane->active)
            return plane.get();
    return nullptr;
}

bool Geometry::HasCustomPlane(const Measurements::CustomPlane* plane) const
{
    int index = -1;
    return GetCustomPlaneIndex(plane, index);
}

bool Geometry::GetCustomPlaneIndex(const Measurements::CustomPlane* plane, int& index) const
{
    // Stays -1 when nothing is found. A null plane is never found, even if the list has an empty
    // entry.
    index = -1;
    for (std::size_t i = 0; plane && i < m_customPlanes.size(); ++i)
        if (m_customPlanes[i].get() == plane) {
            index = static_cast<int>(i);
            return true;
        }
    return false;
}

bool Geometry::GetCustomPlaneDefiningPoint(
    const Measurements::CustomPlane& plane, int index, Math::Point& out) const
{
    if (index < 0 || index > 2)
        return false;
    if (plane.mode == 2) {
        const Measurements::MeasurementPoint& p = plane.points[index];
        if (!p.defined)
            return false;
        out = p.point.position * GetGeometryObjectMatrix(p.point.objectType);
        return true;
    }
    if (plane.mode != 0 && plane.mode != 1)
        return false;
    const Measurements::MeasurementPoint& first = plane.points[0];
    if (!first.defined)
        return false;
    out = first.point.position * GetGeometryObjectMatrix(first.point.objectType);
    const Math::Matrix rotation = GetSceneRotation(m_parameters.globalMatrix);
    // Points 1 and 2 are made up one unit from the first. In an unturned scene with the first
    // point at (5, 0, 0), mode 0 gives (5, 1, 0) and (5, 0, 1), a plane across X; mode 1 steps
    // along X and Z, a plane across Y.
    if (index == 1)
        out = out + GetSceneAxis(rotation, plane.mode == 0 ? 1 : 0);
    else if (index == 2)
        out = out + GetSceneAxis(rotation, 2);
    return true;
}

void Geometry::MoveCustomPlane(Measurements::CustomPlane& plane, float distance)
{
    // Checked before anything is recorded, so an incomplete plane leaves no undo step. It also
    // lets the calls below ignore the result of GetCustomPlaneDefiningPoint.
    if (!plane.points[0].defined || (plane.mode == 2 && (!plane.points[1].defined || !plane.points[2].defined)))
        return;
    // The undo command takes the shared pointer, which the reference alone cannot give, so the
    // list is searched for it.
    std::shared_ptr<Measurements::CustomPlane> held;
    for (const auto& listed : m_customPlanes)
        if (listed.get() == &plane)
            held = listed;
    // A plane the scene does not list moves without undo.
    if (held)
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandCustomPlane(nullptr, History::kState, this, held));
    auto toLocal = [this](const Math::Point& world, int type) {
        Math::Matrix inverse = GetGeometryObjectMatrix(type);
        inverse.Invert(); // a singular matrix stays as it is
        return world * inverse;
    };
    if (plane.mode == 2) {
        Math::Point w[3];
        for (int k = 0; k < 3; ++k)
            GetCustomPlaneDefiningPoint(plane, k, w[k]);
        Math::Plane through;
        through.SetByPoints(w[0], w[1], w[2]);
        Math::Vector n = through.normal;
        // Unit length makes distance a length in world space.
        n.Normalize();
        for (int k = 0; k < 3; ++k)
            plane.points[k].point.position = toLocal(w[k] + n * distance, plane.points[k].point.objectType);
    } else if (plane.mode == 0 || plane.mode == 1) {
        Math::Point w0;
        GetCustomPlaneDefiningPoint(plane, 0, w0);
        Math::Vector v = GetSceneAxis(GetSceneRotation(m_parameters.globalMatrix), plane.mode == 0 ? 0 : 1);
        v.Normalize();
        v = v * distance;
        // The shift is subtracted: in an unturned scene, mode 0 with its point at (5, 0, 0) and
        // distance 2 moves to (3, 0, 0). Only point 0 is written, since the other two are derived
        // from it.
        plane.points[0].point.position
            = toLocal(Math::Point(w0.x - v.x, w0.y - v.y, w0.z - v.z), plane.points[0].point.objectType);
    }
    NotifyModified();
    NotifyComponentsChanged();
    NotifyRepaint();
}

void Geometry::MoveCurrentCustomPlane(float distance)
{
    if (Measurements::CustomPlane* plane = GetCurrentCustomPlane())
        MoveCustomPlane(*plane, distance);
}

} // namespace Zelk::Geometry
