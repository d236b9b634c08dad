/*
 * Edits one custom plane at a time in a fixed order: check, record, write, notify. Record comes
 * before the first write, so the history command meets the plane as it was, and the checks come
 * before Record, so a refused edit leaves no undo step. SetPoint is the bare write that a drag
 * repeats, with MovePoint or GrabPoint putting the one undo step in front of it.
 * SetProjectionPlanes gathers many calls of SetProjectionRole in one history set and asks that set
 * whether anything changed.
 */
#include "zelk/geometry/GeometryCustomPlanes.h"

#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandCustomPlane.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Plane.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/CustomPlaneRef.h"
#include "zelk/utils/Log.h"

namespace Zelk::Geometry::GeometryCustomPlanes {

namespace {

// A null set asks for a separate undo step, not for silence: the command then goes straight to the
// manager. A caller that wants no undo must skip this call, as ReassignJawObjects does.
void Record(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, History::HistorySet* set)
{
    if (set)
        set->AddCommand(new HistoryCommandCustomPlane(set, History::kState, &scene, plane));
    else
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandCustomPlane(nullptr, History::kState, &scene, plane));
}

void NotifyAll(Geometry& scene)
{
    NotificationsOf(scene).NotifyModified();
    NotificationsOf(scene).NotifyComponentsChanged();
    NotificationsOf(scene).NotifyRepaint();
}

// Hands out the address of the flag, so SetProjectionRole compares and writes through one pointer.
// A value outside the three enumerators gives null, which the caller takes as nothing to do.
bool* GetRole(Measurements::CustomPlane& plane, ProjectionRole role)
{
    switch (role) {
    case ProjectionRole::Measurements:
        return &plane.projectMeasurements;
    case ProjectionRole::MaxillaTeeth:
        return &plane.projectUpperToothMeasurements;
    case ProjectionRole::MandibleTeeth:
        return &plane.projectLowerToothMeasurements;
    }
    return nullptr;
}

} // namespace

bool AddPoint(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane,
    const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    if (!plane)
        return false;
    // Mode 2 takes three points, any other mode one. With point 0 defined, mode 2 goes on to index
    // 1, while another mode stays at -1 and the offer is turned down.
    int index = -1;
    if (!plane->points[0].defined)
        index = 0;
    else if (plane->mode == 2 && !plane->points[1].defined)
        index = 1;
    else if (plane->mode == 2 && !plane->points[2].defined)
        index = 2;
    if (index < 0)
        return false;
    if (index == 2) {
        // Three points on one line span no plane; every measurement on it would read nothing.
        Math::Plane spanned;
        // The candidate is tested before it is stored, so a refusal leaves the plane untouched.
        // World positions bring points picked on different objects into one frame.
        spanned.SetByPoints(GeometryMeasurements::GetWorldPosition(scene, plane->points[0].point),
            GeometryMeasurements::GetWorldPosition(scene, plane->points[1].point),
            GeometryMeasurements::GetWorldPosition(scene, point));
        if (!Measurements::HasNormal(spanned)) {
            Utils::Log("CustomPlane::AddPoint collinear points(2)");
            return false;
        }
    }
    Record(scene, plane, set);
    plane->points[index].point = point;
    plane->points[index].defined = true;
    plane->visible = true;
    NotifyAll(scene);
    return true;
}

void SetPoint(Geometry& scene, Measurements::CustomPlane& plane, int index, const Math::GeometryObjectPoint& point)
{
    if (index < 0 || index > 2)
        return;
    plane.points[index].point = point;
    plane.points[index].defined = true;
    plane.visible = true;
    NotifyAll(scene);
}

void MovePoint(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, int index,
    const Math::GeometryObjectPoint& point)
{
    if (!plane || index < 0 || index > 2)
        return;
    // GrabPoint records the same kind of step on a press, so a drag begun there must go on with
    // SetPoint; passing through here as well would add a second undo step.
    Record(scene, plane, nullptr);
    SetPoint(scene, *plane, index, point);
}

int PickPoint(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, float x, float y,
    const Math::Matrix& view)
{
    if (!plane || !plane->visible)
        return -1;
    return GeometryMeasurements::FindPointNear(scene, plane->points, 3, x, y, view);
}

int GrabPoint(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, float x, float y,
    const Math::Matrix& view)
{
    const int picked = PickPoint(scene, plane, x, y, view);
    if (picked >= 0)
        Record(scene, plane, nullptr);
    return picked;
}

void SetVisible(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, bool visible)
{
    if (!plane || plane->visible == visible)
        return;
    Record(scene, plane, nullptr);
    plane->visible = visible;
    NotifyAll(scene);
}

void SetName(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, const std::wstring& name)
{
    if (!plane || plane->name == name)
        return;
    Record(scene, plane, nullptr);
    plane->name = name;
    NotificationsOf(scene).NotifyModified();
    NotificationsOf(scene).NotifyComponentsChanged();
}

void SetProjectionRole(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, ProjectionRole role,
    bool value, History::HistorySet* set)
{
    bool* held = plane ? GetRole(*plane, role) : nullptr;
    if (!held || *held == value)
        return;
    if (set) {
        Record(scene, plane, set);
    } else {
        // The set goes to the manager before the flag is written, but the command inside it was
        // made even earlier, while the flag still had its old value.
        auto* own = new History::HistorySet();
        Record(scene, plane, own);
        History::HistoryManager::Instance().AddHistorySet(own);
    }
    *held = value;
    NotificationsOf(scene).NotifyModified();
    if (!set) {
        NotificationsOf(scene).NotifyComponentsChanged();
        NotificationsOf(scene).NotifyRepaint();
    }
}

void SetProjectionPlanes(Geometry& scene, int measurements, int maxillaTeeth, int mandibleTeeth)
{
    // Starts empty and gains a command only where a flag really changes. If plane 0 holds a role
    // and index 1 is now chosen, plane 0 is recorded and cleared, then plane 1 recorded and set;
    // -1 matches no index and clears the role everywhere.
    auto* set = new History::HistorySet();
    const auto& planes = MeasuringOf(scene).GetCustomPlanes();
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const int index = static_cast<int>(i);
        SetProjectionRole(scene, planes[i], ProjectionRole::Measurements, index == measurements, set);
        SetProjectionRole(scene, planes[i], ProjectionRole::MaxillaTeeth, index == maxillaTeeth, set);
        SetProjectionRole(scene, planes[i], ProjectionRole::MandibleTeeth, index == mandibleTeeth, set);
    }
    if (set->IsEmpty()) {
        // The manager never received this set, so it is freed here, and the views are not
        // refreshed.
        delete set;
        return;
    }
    History::HistoryManager::Instance().AddHistorySet(set);
    NotificationsOf(scene).NotifyComponentsChanged();
    NotificationsOf(scene).NotifyRepaint();
}

void ReassignJawObjects(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, int lowerJawType,
    int upperJawType, History::HistorySet* set)
{
    if (!plane)
        return;
    // Record is not called with a null set, since that would create an undo step of its own.
    if (set)
        Record(scene, plane, set);
    for (Measurements::MeasurementPoint& p : plane->points) {
        // The else matters: a point just given the new upper type must not be tested again as a
        // lower one.
        if (GeometryObjectTypes::IsUpperJawType(p.point.objectType))
            p.point.objectType = upperJawType;
        else if (GeometryObjectTypes::IsLowerJawType(p.point.objectType))
            p.point.objectType = lowerJawType;
        p.point.elementIndex = 0;
    }
}

} // namespace Zelk::Geometry::GeometryCustomPlanes
