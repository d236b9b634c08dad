#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// Guide line points, on the measurements or the macro page.
class GuideLinePickTool final : public PickToolHandler, public PickToolPoints {
public:
    const PickToolPoints& Points() const override { return *this; }
    bool IsAvailable(const Geometry& scene) const override;
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
    void Draw(const Geometry& scene, PickToolCanvas& canvas) const override;
};

} // namespace Zelk::Geometry
