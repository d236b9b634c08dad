#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// The drill guide's region, three points on the drill guide tab; once complete, the views pick
// its outline on the region's plane lowered by its additional height and the tool adds each point.
class DrillGuidePickTool final : public PickToolHandler, public PickToolPoints {
public:
    const PickToolPoints& Points() const override { return *this; }
    // Starts with no outline points; the region's heights and thickness stay, and so do the wafer
    // plane and the cutting polygon, models of their own.
    void Start(Geometry& scene) const override;
    bool IsAvailable(const Geometry& scene) const override;
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
    bool PickBesideObjects(
        Geometry& scene, float x, float y, const Math::Matrix& view, Math::Point& out) const override;
    bool AddPointBesideObjects(Geometry& scene, const Math::Point& position) const override;
    void Draw(const Geometry& scene, PickToolCanvas& canvas) const override;
};

} // namespace Zelk::Geometry
