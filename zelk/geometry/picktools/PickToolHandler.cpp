#include "zelk/geometry/picktools/PickToolHandler.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/Geometry.h"

namespace Zelk::Geometry {

PickToolHandler::~PickToolHandler() = default;

bool PickToolHandler::IsAvailable(const Geometry&) const { return false; }

bool PickToolHandler::AddPoint(Geometry&, const Math::GeometryObjectPoint&) const { return false; }

bool PickToolHandler::Press(Geometry&, const PickToolEvent&) const { return false; }

bool PickToolHandler::Move(Geometry&, const PickToolEvent&) const { return false; }

void PickToolHandler::Release(Geometry&) const { }

const char* PickToolHandler::Hover(Geometry&, const PickToolEvent&) const { return nullptr; }

bool PickToolHandler::AddVolumePoint(Geometry&, const Math::Point&) const { return false; }

bool PickToolHandler::AddSlicePoint(Geometry&, const Math::Point&) const { return false; }

bool PickToolHandler::IsMeasurementPageTool() const { return false; }

bool PickToolHandler::TakesVolumePoints() const { return false; }

void PickToolHandler::Draw(const Geometry&, PickToolCanvas&) const { }


bool PickToolHandler::PickBesideObjects(
    Geometry& scene, float x, float y, const Math::Matrix& view, Math::Point&) const
{
    if (scene.IsCephalometryMode()) {
        Math::GeometryObjectPoint hit;
        scene.PickCephalometryPoint(x, y, view, hit, false, false);
    }
    return false;
}

bool PickToolHandler::PressOnTracing(Geometry&, Cephalometry::Cephalometry&, const Math::GeometryObjectPoint&, bool) const
{
    return false;
}

bool PickToolHandler::GrabOnTracing(Cephalometry::Cephalometry&, const Math::Point&, TracingGrab&) const { return false; }

void PickToolHandler::DragOnTracing(Geometry& scene, Cephalometry::Cephalometry& tracing,
    const TracingGrab& grab, const Math::Point& to, bool firstMove) const
{
    // The origin is where a pick off the picture lands, no place for a landmark.
    if (grab.landmark < 0 || to.IsNear(Math::Point(), 0.001))
        return;
    tracing.SetPointPosition(grab.landmark, to, nullptr, firstMove);
    scene.NotifyCephalometryLiveTable(true);
}


bool PickToolHandler::AddPointBesideObjects(Geometry&, const Math::Point&) const { return false; }

TracingStroke PickToolHandler::BeginStroke(Geometry&, Cephalometry::Cephalometry&, const Math::GeometryObjectPoint&, bool) const
{
    return TracingStroke::None;
}

} // namespace Zelk::Geometry
