// The pick tools' dispatch and the measurement kinds a pick creates.
#include "zelk/geometry/GeometryMeasurementPicks.h"


#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryBrushPicks.h"
#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/GeometryGuideLines.h"
#include "zelk/geometry/GeometryMacroPrograms.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectJobs.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryToothMeasurementPicks.h"
#include "zelk/geometry/HistoryCommandCustomPlane.h"
#include "zelk/geometry/SymetryEdits.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/OverjetMeasurement.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"
#include "zelk/measurements/PointToPlaneMeasurement.h"
#include "zelk/measurements/ReferencePointMeasurement.h"

#include <QCoreApplication>

#include <memory>

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

using Type = Measurements::Measurement::Type;

std::wstring Translated(const char* text)
{
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

void Take(Measurements::MeasurementPoint& target, const Math::GeometryObjectPoint& point)
{
    target.point = point;
    target.defined = true;
}

// The first measurement of the type whose points are not all picked takes the point.
bool OfferToUnfinished(Geometry& scene, Type type, const Math::GeometryObjectPoint& point, bool completeToo)
{
    for (const MeasurementPtr& m : scene.GetMeasurements()) {
        if (!m || m->GetMeasurementType() != type)
            continue;
        if (!completeToo && m->IsComplete())
            continue;
        if (AddPoint(scene, m, point, nullptr))
            return true;
    }
    return false;
}

bool ObjectExists(const Geometry& scene, int type)
{
    return scene.GetGeometryObjectOfType(type) != nullptr;
}

std::shared_ptr<Measurements::CustomPlane> MakePlane(
    const std::wstring& name, const Math::GeometryObjectPoint& first, int mode)
{
    auto plane = std::make_shared<Measurements::CustomPlane>();
    plane->name = name;
    plane->mode = mode;
    Take(plane->points[0], first);
    return plane;
}

// One undo step for a new plane: the plane's command, then the parameters before the change.
void AppendPlane(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, History::HistorySet& set,
    bool makeCurrent)
{
    scene.AddParametersToHistory(&set);
    scene.GetCustomPlanes().push_back(plane);
    set.AddCommand(new HistoryCommandCustomPlane(&set, HistoryCommandCustomPlane::Added, &scene, plane));
    if (makeCurrent)
        scene.SetSelectedPlane(static_cast<int>(scene.GetCustomPlanes().size()) - 1);
}

bool AddOverMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point, Type type)
{
    const GeometryParameters& p = scene.GetParameters();
    if (Measurements::Measurement* building = p.measurementUnderConstruction) {
        if (building->GetMeasurementType() != type)
            return false;
        for (const MeasurementPtr& m : scene.GetMeasurements())
            if (m.get() == building)
                return AddPoint(scene, m, point, nullptr);
        // The list no longer holds it (deleted or undone): start a new one.
    }
    MeasurementPtr created;
    if (type == Type::Overbite)
        created = std::make_shared<Measurements::OverbiteMeasurement>();
    else
        created = std::make_shared<Measurements::OverjetMeasurement>();
    created->SetName(Translated(type == Type::Overbite ? "Overbite" : "Overjet"));
    auto set = std::make_unique<History::HistorySet>();
    AddMeasurement(scene, created, set.get());
    scene.SetMeasurementUnderConstruction(created.get());
    AddPoint(scene, created, point, set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.NotifyGeometryChanged();
    scene.NotifyModified();
    scene.NotifyComponentsChanged();
    return true;
}

} // namespace

bool AddMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    if (!scene.IsCurrentToolAvailable())
        return false;
    switch (scene.GetPickTool()) {
    case PickTool::CuttingPolygon: {
        if (!ObjectExists(scene, point.objectType))
            return false;
        return scene.AddViewPoint(GetWorldPosition(scene, point), scene.GetParameters().polygonDepthVector);
    }
    case PickTool::CoordinateSystemPoints:
        return AddPickedPoint(scene, point);
    case PickTool::RightCondylePoint:
    case PickTool::LeftCondylePoint:
        if (!ObjectExists(scene, point.objectType))
            return false;
        return AddCondylePoint(scene, GetWorldPosition(scene, point));
    case PickTool::SplitObject:
        GeometryObjectJobs::SplitObjectAtPoint(scene, point);
        return true;
    case PickTool::PointToPointMeasurement:
        return AddPointToPointMeasurementPoint(scene, point);
    case PickTool::SegmentMeasurement:
        return AddSegmentMeasurementPoint(scene, point, false);
    case PickTool::SegmentAreaMeasurement:
        return AddSegmentMeasurementPoint(scene, point, true);
    case PickTool::AngleMeasurement:
        return AddAngleMeasurementPoint(scene, point);
    case PickTool::PointToPlaneMeasurement:
        return AddPointToPlaneMeasurementPoint(scene, point);
    case PickTool::SagittalPlane:
    case PickTool::FrontalPlane:
    case PickTool::HorizontalPlane:
        return AddCustomPlanePoint(scene, point);
    case PickTool::ToothMeasurement:
        return AddToothMeasurementPoint(scene, point);
    case PickTool::SymmetryPoints:
        return SymetryEdits::AddPoint(scene, point);
    case PickTool::Overbite:
        return AddOverbiteMeasurementPoint(scene, point);
    case PickTool::Overjet:
        return AddOverjetMeasurementPoint(scene, point);
    case PickTool::ConsultationNoteRegion:
        return GeometryBrushPicks::AddRegionNotePoint(scene, point);
    case PickTool::GuideLine:
        GeometryGuideLines::AddGuideLinePoint(scene, point);
        return true;
    case PickTool::ToothContour:
        return AddToothContourPoint(scene, point);
    case PickTool::MacroMeasurementPoint:
        return GeometryMacroPrograms::AddPoint(scene, point);
    case PickTool::ReferencePoint:
        return AddReferencePointMeasurement(scene, point);
    case PickTool::DrillGuideRegionPoints:
        AddDrillGuidePoint(scene, point);
        return true;
    case PickTool::IntraoralSetPoints:
        // The selected object's three points; with nothing selected the pick is still taken.
        if (const GeometryObject* selected = scene.GetSelectedGeometryObject())
            if (GeometryObject* object = scene.GetGeometryObjectOfType(selected->GetType()))
                object->AddHoleRimPoint(point);
        return true;
    case PickTool::BrushSelection:
        return GeometryBrushPicks::PaintFaceSelection(scene, point);
    case PickTool::OcclusionMeasurement:
        return AddOcclusionMeasurementPoint(scene, point);
    default:
        return false;
    }
}

bool AddSliceMeasurementPoint(Geometry& scene, const Math::Point& position)
{
    if (!scene.IsMeasurementPickActive())
        return false;
    if (scene.IsMeasurementsPageShown() && IsMeasurementPageTool(scene.GetPickTool())) {
        Math::GeometryObjectPoint point;
        point.position = position;
        point.objectType = GeometryObjectTypes::GetNoneType();
        point.elementIndex = 0;
        return AddMeasurementPoint(scene, point);
    }
    if (scene.GetPickTool() != PickTool::NerveObjectPoints || scene.IsImplantsMovementLocked())
        return false;
    const GeometryObject* selected = scene.GetSelectedGeometryObject();
    if (!selected || !selected->IsNerve() || selected->GetType() != scene.GetParameters().toolObjectType)
        return false;
    GeometryObject* nerve = scene.GetGeometryObjectOfType(selected->GetType());
    if (!nerve)
        return false;
    nerve->AddNervePoint(position);
    return true;
}

bool AddMeasurementPointInVolume(Geometry& scene, const Math::Point& position)
{
    Math::GeometryObjectPoint point;
    point.position = position;
    point.objectType = GeometryObjectTypes::GetNoneType();
    switch (scene.GetPickTool()) {
    case PickTool::CoordinateSystemPoints:
        return AddPickedPoint(scene, point);
    case PickTool::RightCondylePoint:
    case PickTool::LeftCondylePoint:
        return AddCondylePoint(scene, position);
    case PickTool::PointToPointMeasurement:
        return AddPointToPointMeasurementPoint(scene, point);
    case PickTool::SegmentMeasurement:
        return AddSegmentMeasurementPoint(scene, point, false);
    case PickTool::SegmentAreaMeasurement:
        return AddSegmentMeasurementPoint(scene, point, true);
    case PickTool::AngleMeasurement:
        return AddAngleMeasurementPoint(scene, point);
    default:
        return false;
    }
}

bool AddAngleMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    if (OfferToUnfinished(scene, Type::Angle, point, false))
        return true;
    auto created = std::make_shared<Measurements::AngleMeasurement>();
    created->SetName(Translated("Angle"));
    Take(created->GetPoints()[0], point);
    AddMeasurement(scene, created, nullptr);
    return true;
}

bool AddPointToPlaneMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    if (OfferToUnfinished(scene, Type::PointToPlane, point, true))
        return true;
    auto& planes = scene.GetCustomPlanes();
    if (planes.empty())
        return false;
    // An index past the list (a plane deleted since) falls back to the last plane.
    int index = scene.GetParameters().selectedPlane;
    if (index < 0 || static_cast<std::size_t>(index) >= planes.size())
        index = static_cast<int>(planes.size()) - 1;
    auto created = std::make_shared<Measurements::PointToPlaneMeasurement>();
    created->SetName(Translated("Point to plane"));
    created->GetPlane().plane = planes[static_cast<std::size_t>(index)];
    Take(created->GetPoints()[0], point);
    AddMeasurement(scene, created, nullptr);
    scene.NotifyGeometryChanged();
    return true;
}

bool AddReferencePointMeasurement(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    auto created = std::make_shared<Measurements::ReferencePointMeasurement>();
    created->SetName(Translated("Reference point"));
    Take(created->GetPoints()[0], point);
    AddMeasurement(scene, created, nullptr);
    return true;
}

bool AddCustomPlanePoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    const PickTool tool = scene.GetPickTool();
    // Sagittal, frontal, horizontal: the plane's kind and its name.
    int kind = 0;
    switch (tool) {
    case PickTool::SagittalPlane:
        kind = 0;
        break;
    case PickTool::FrontalPlane:
        kind = 1;
        break;
    case PickTool::HorizontalPlane:
        kind = 2;
        break;
    default:
        return false;
    }
    if (tool == PickTool::HorizontalPlane) {
        for (const auto& plane : scene.GetCustomPlanes())
            if (plane && GeometryCustomPlanes::AddPoint(scene, plane, point, nullptr))
                return true;
    }
    static const char* const kNames[] = { "Sagittal plane", "Frontal plane", "Horizontal plane" };
    auto plane = MakePlane(Translated(kNames[kind]), point, kind);
    auto set = std::make_unique<History::HistorySet>();
    AppendPlane(scene, plane, *set, true);
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.NotifyRepaint();
    scene.NotifyModified();
    scene.NotifyComponentsChanged();
    return true;
}

bool AddOverbiteMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    return AddOverMeasurementPoint(scene, point, Type::Overbite);
}

bool AddOverjetMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    return AddOverMeasurementPoint(scene, point, Type::Overjet);
}

bool AddPlaneToPlaneMeasurement(Geometry& scene, unsigned first, unsigned second)
{
    const auto& planes = scene.GetCustomPlanes();
    if (planes.size() < 2 || first >= planes.size() || second >= planes.size() || !planes[first] || !planes[second])
        return false;
    auto created = std::make_shared<Measurements::PlaneToPlaneMeasurement>();
    created->SetName(Translated("Plane to plane"));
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
    auto set = std::make_unique<History::HistorySet>();
    for (const Row& row : kRows) {
        bool exists = false;
        for (const auto& plane : scene.GetCustomPlanes())
            exists = exists || (plane && plane->name == row.name);
        if (exists)
            continue;
        const Math::GeometryObjectPoint origin;
        auto plane = MakePlane(row.name, origin, 2);
        const int selected = scene.GetParameters().selectedPlane;
        AppendPlane(scene, plane, *set, false);
        scene.SetSelectedPlane(selected);
        Math::GeometryObjectPoint second = origin;
        second.position = row.second;
        Math::GeometryObjectPoint third = origin;
        third.position = row.third;
        GeometryCustomPlanes::AddPoint(scene, plane, second, set.get());
        GeometryCustomPlanes::AddPoint(scene, plane, third, set.get());
    }
    History::HistoryManager::Instance().AddHistorySet(set.release());
}

} // namespace Zelk::Geometry::GeometryMeasurements
