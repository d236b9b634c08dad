#pragma once

#include "zelk/geometry/picktools/MeasurementPagePickTool.h"

namespace Zelk::Geometry {

// Every point-to-plane measurement is offered the point first, complete ones included; a new one
// refers to the current custom plane, and without custom planes the point is refused.
class PointToPlanePickTool final : public MeasurementPagePickTool {
public:
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
};

} // namespace Zelk::Geometry
