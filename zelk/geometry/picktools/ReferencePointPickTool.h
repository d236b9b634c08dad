#pragma once

#include "zelk/geometry/picktools/MeasurementPagePickTool.h"

namespace Zelk::Geometry {

// Every pick makes a new reference point.
class ReferencePointPickTool final : public MeasurementPagePickTool {
public:
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
};

} // namespace Zelk::Geometry
