#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// The gap to the opposing jaw straight up or down from the point, on the measurements page.
class OcclusionPickTool final : public PickToolHandler, public PickToolPoints {
public:
    const PickToolPoints& Points() const override { return *this; }
    bool IsAvailable(const Geometry& scene) const override;
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
};

} // namespace Zelk::Geometry
