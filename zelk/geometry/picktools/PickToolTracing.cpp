#include "zelk/geometry/picktools/PickToolTracing.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/Geometry.h"

namespace Zelk::Geometry {

namespace {

class LandmarkTracing final : public PickToolTracing {
};

} // namespace

const PickToolTracing& PickToolTracing::Landmarks()
{
    static const LandmarkTracing landmarks;
    return landmarks;
}

bool PickToolTracing::PressOnTracing(Geometry&, Cephalometry::Cephalometry&, const Math::GeometryObjectPoint&, bool) const
{
    return false;
}

bool PickToolTracing::GrabOnTracing(Cephalometry::Cephalometry&, const Math::Point&, TracingGrab&) const { return false; }

void PickToolTracing::DragOnTracing(Geometry& scene, Cephalometry::Cephalometry& tracing, const TracingGrab& grab,
    const Math::Point& to, bool firstMove) const
{
    // The origin is where a pick off the picture lands, no place for a landmark.
    if (grab.landmark < 0 || to.IsNear(Math::Point(), 0.001))
        return;
    if (firstMove)
        tracing.SetPointPosition(grab.landmark, to, nullptr);
    else
        tracing.SetPointPositionUnrecorded(grab.landmark, to);
    scene.NotifyCephalometryLiveTable(true);
}

TracingStroke PickToolTracing::BeginStroke(
    Geometry&, Cephalometry::Cephalometry&, const Math::GeometryObjectPoint&, bool) const
{
    return TracingStroke::None;
}

} // namespace Zelk::Geometry
