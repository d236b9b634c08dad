#include "zelk/geometry/picktools/PointMeasurementPickTools.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"
#include "zelk/geometry/picktools/PickToolSupport.h"
#include "zelk/measurements/AngleMeasurement.h"

#include <memory>

namespace Zelk::Geometry {

bool PointMeasurementPickTool::AddVolumePoint(Geometry& scene, const Math::Point& position) const
{
    return AddPoint(scene, PickToolSupport::PointWithoutObject(position));
}

bool PointMeasurementPickTool::TakesVolumePoints() const { return true; }

bool PointToPointPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return GeometryMeasurements::AddPointToPointMeasurementPoint(scene, point);
}

bool SegmentPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return GeometryMeasurements::AddSegmentMeasurementPoint(scene, point, m_area);
}

void SegmentPickTool::Draw(const Geometry& scene, PickToolCanvas& canvas) const
{
    if (m_area)
        return;
    PointMeasurementPickTool::Draw(scene, canvas);
}

bool AnglePickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    using Measurements::Measurement;
    if (PickToolSupport::OfferToUnfinished(scene, Measurement::Type::Angle, point, false))
        return true;
    auto created = std::make_shared<Measurements::AngleMeasurement>();
    created->SetName(PickToolSupport::Translated("Angle"));
    PickToolSupport::Take(created->GetPoints()[0], point);
    GeometryMeasurements::AddMeasurement(scene, created, nullptr);
    return true;
}

} // namespace Zelk::Geometry
