/*
 * Defines the default answers of the points interface, which refuse every point, and the single
 * object that stands for a tool taking none.
 */
#include "zelk/geometry/picktools/PickToolPoints.h"

#include "zelk/geometry/Geometry.h"

namespace Zelk::Geometry {

namespace {

// The base has a protected destructor, so it cannot be a static object itself; this empty final
// class can.
class NoPoints final : public PickToolPoints {
};

} // namespace

const PickToolPoints& PickToolPoints::None()
{
    static const NoPoints none;
    return none;
}

bool PickToolPoints::AddPoint(Geometry&, const Math::GeometryObjectPoint&) const { return false; }

bool PickToolPoints::AddVolumePoint(Geometry&, const Math::Point&) const { return false; }

bool PickToolPoints::AddSlicePoint(Geometry&, const Math::Point&) const { return false; }

bool PickToolPoints::TakesVolumePoints() const { return false; }

bool PickToolPoints::PickBesideObjects(Geometry& scene, float x, float y, const Math::Matrix& view, Math::Point&) const
{
    if (scene.IsCephalometryMode()) {
        Math::GeometryObjectPoint hit;
        // The call is made for its effect on the scene; hit is dropped, and false tells the view
        // there is no point to add.
        scene.PickCephalometryPoint(x, y, view, hit, false, false);
    }
    return false;
}

bool PickToolPoints::AddPointBesideObjects(Geometry&, const Math::Point&) const { return false; }

} // namespace Zelk::Geometry
