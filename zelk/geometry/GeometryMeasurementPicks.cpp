// Where the views' picks go: the current pick tool's handler, and the measurements that come of no
// tool.
#include "zelk/geometry/GeometryMeasurementPicks.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/geometry/picktools/PickToolSupport.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"

#include <memory>

namespace Zelk::Geometry::GeometryMeasurements {

// The tool is asked first whether it can be used in the present scene. If not, the point never
// reaches it and the result is false, the same as for a point it refuses.
bool AddMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    const PickToolHandler& tool = scene.GetPickToolHandler();
    return tool.IsAvailable(scene) && tool.Points().AddPoint(scene, point);
}

// While no measurement pick is active the point is not handed to the tool, and the caller gets
// false.
bool AddSliceMeasurementPoint(Geometry& scene, const Math::Point& position)
{
    return scene.IsMeasurementPickActive() && scene.GetPickToolHandler().Points().AddSlicePoint(scene, position);
}

// There is no check of availability or of an active pick here; whether the point is taken is left
// to the tool's own volume handling.
bool AddMeasurementPointInVolume(Geometry& scene, const Math::Point& position)
{
    return scene.GetPickToolHandler().Points().AddVolumePoint(scene, position);
}

bool AddPlaneToPlaneMeasurement(Geometry& scene, unsigned first, unsigned second)
{
    const auto& planes = scene.GetCustomPlanes();
    // Null entries in the list are refused along with bad indices. Equal indices pass, but the
    // list must still hold two planes: with one plane, 0 and 0 gives false.
    if (planes.size() < 2 || first >= planes.size() || second >= planes.size() || !planes[first] || !planes[second])
        return false;
    auto created = std::make_shared<Measurements::PlaneToPlaneMeasurement>();
    created->SetName(PickToolSupport::Translated("Plane to plane"));
    // The measurement refers to the scene's own planes, so it can follow them when they change.
    created->GetPlaneA().plane = planes[first];
    created->GetPlaneB().plane = planes[second];
    AddMeasurement(scene, created, nullptr);
    scene.NotifyGeometryChanged();
    return true;
}

void AddCoordinatePlanes(Geometry& scene)
{
    struct Row {
        const wchar_t* name;
        Math::Point second;
        Math::Point third;
    };
    static const Row kRows[] = {
        { L"XZ", Math::Point(1.0f, 0.0f, 0.0f), Math::Point(0.0f, 1.0f, 0.0f) },
        { L"XY", Math::Point(1.0f, 0.0f, 0.0f), Math::Point(0.0f, 0.0f, 1.0f) },
        { L"YZ", Math::Point(0.0f, 1.0f, 0.0f), Math::Point(0.0f, 0.0f, 1.0f) },
    };
    // One set collects the planes and all their points, so a single undo takes back everything
    // this call added.
    auto set = std::make_unique<History::HistorySet>();
    for (const Row& row : kRows) {
        bool exists = false;
        for (const auto& plane : scene.GetCustomPlanes())
            exists = exists || (plane && plane->name == row.name);
        if (exists)
            continue;
        // A default point serves as the first of the three and as the base of the other two, which
        // change only the position and so keep its remaining fields.
        const Math::GeometryObjectPoint origin;
        auto plane = PickToolSupport::MakePlane(row.name, origin, 2);
        // The plane goes into the scene with its first point and is completed afterwards, each
        // further point being recorded in the same set after it. Undo, running backwards, then
        // takes the points off before the plane.
        PickToolSupport::AppendPlane(scene, plane, *set, false);
        Math::GeometryObjectPoint second = origin;
        second.position = row.second;
        Math::GeometryObjectPoint third = origin;
        third.position = row.third;
        GeometryCustomPlanes::AddPoint(scene, plane, second, set.get());
        GeometryCustomPlanes::AddPoint(scene, plane, third, set.get());
    }
    // The manager takes over the set. When all three names exist already the set is empty, and the
    // history drops it.
    History::HistoryManager::Instance().AddHistorySet(set.release());
}

} // namespace Zelk::Geometry::GeometryMeasurements
