// The occlusion measurement of one click.
#include "zelk/geometry/GeometryMeasurementPicks.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/measurements/PointToPointMeasurement.h"

#include <QCoreApplication>

#include <memory>

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

constexpr int kOcclusionKind = 4;

} // namespace

bool AddOcclusionMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    auto created = std::make_shared<Measurements::PointToPointMeasurement>();
    // Must be set before the update below, which ignores measurements of any other kind.
    created->SetKind(kOcclusionKind);
    created->SetName(QCoreApplication::translate("QLabel", "Occlusion measurement").toStdWString());
    auto& points = created->GetPoints();
    points[0].point = point;
    points[0].defined = true;
    // Index 0 names the picked point as the start of the ray; the update fills in the other one.
    UpdateOcclusionMeasurement(scene, *created, 0);
    // The measurement has not been added yet, so a ray that meets nothing leaves the scene's list
    // and the history as they were.
    if (!points[1].defined)
        return false;
    AddMeasurement(scene, created, nullptr);
    return true;
}

} // namespace Zelk::Geometry::GeometryMeasurements
