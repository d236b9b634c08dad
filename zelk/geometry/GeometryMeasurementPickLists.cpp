// Picks that fill the scene's own point lists, and the occlusion measurement of one click.
#include "zelk/geometry/GeometryMeasurementPicks.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/PointToPointMeasurement.h"

#include <QCoreApplication>

#include <memory>

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

constexpr float kPickedPointSpacing = 2.0f;
constexpr std::size_t kPickedPointLimit = 4;
constexpr std::size_t kDrillGuidePlanePoints = 3;
constexpr int kOcclusionKind = 4;

} // namespace

bool AddPickedPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    std::vector<Math::GeometryObjectPoint> list = scene.GetParameters().coordinateSystemPoints;
    const Math::Point world = GetWorldPosition(scene, point);
    for (const Math::GeometryObjectPoint& earlier : list)
        if (GetWorldPosition(scene, earlier).Distance(world) < kPickedPointSpacing)
            return false;
    if (list.size() >= kPickedPointLimit)
        return true;
    scene.AddParametersToHistory(nullptr);
    list.push_back(point);
    scene.SetCoordinateSystemPoints(std::move(list));
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
    return true;
}

bool AddCondylePoint(Geometry& scene, const Math::Point& world)
{
    const GeometryParameters& p = scene.GetParameters();
    const PickTool tool = p.pickTool;
    if (tool != PickTool::RightCondylePoint && tool != PickTool::LeftCondylePoint)
        return false;
    auto set = std::make_unique<History::HistorySet>();
    // The colouring belongs to the old pose: undo shows it again, computed anew.
    if (p.occlusionShown && (p.occlusionDisplayKind == 1 || p.occlusionDisplayKind == 2)) {
        const int kind = p.occlusionDisplayKind == 1 ? HistoryCommandGeometry::Occlusion : 2;
        set->AddCommand(new HistoryCommandGeometry(set.get(), kind, &scene));
    }
    scene.AddParametersToHistory(set.get());
    scene.SetOcclusionShown(false);
    scene.SetOcclusionDisplayKind(0);
    History::HistoryManager::Instance().AddHistorySet(set.release());
    if (tool == PickTool::RightCondylePoint) {
        scene.SetRightCondylePoint(world);
        scene.SetPickTool(PickTool::LeftCondylePoint);
    } else {
        scene.SetLeftCondylePoint(world);
        scene.SetPickTool(PickTool::RightCondylePoint);
    }
    scene.NotifyModified();
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
    return true;
}

bool AddDrillGuidePoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    if (scene.GetParameters().additionalPoints.points.size() >= kDrillGuidePlanePoints)
        return false;
    const Math::Point world
        = scene.GetGeometryObjectOfType(point.objectType) ? GetWorldPosition(scene, point) : Math::Point();
    scene.AddParametersToHistory(nullptr);
    DrillGuideRegion region = scene.GetParameters().additionalPoints;
    region.points.push_back(world);
    scene.SetAdditionalPoints(std::move(region));
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
    return true;
}

bool AddOcclusionMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    auto created = std::make_shared<Measurements::PointToPointMeasurement>();
    created->SetKind(kOcclusionKind);
    created->SetName(QCoreApplication::translate("QLabel", "Occlusion measurement").toStdWString());
    auto& points = created->GetPoints();
    points[0].point = point;
    points[0].defined = true;
    UpdateOcclusionMeasurement(scene, *created, 0);
    if (!points[1].defined)
        return false;
    AddMeasurement(scene, created, nullptr);
    return true;
}

} // namespace Zelk::Geometry::GeometryMeasurements
