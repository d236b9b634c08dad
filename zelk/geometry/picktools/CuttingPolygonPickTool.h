#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// The surgery tab's view polygon: a point on a scene object adds a view point along the
// polygon's depth. Used once the tab has started the polygon. A press on a corner, the centre, the
// depth end or a ring grabs it and a drag moves or turns the polygon.
class CuttingPolygonPickTool final : public PickToolHandler, public PickToolPoints {
public:
    const PickToolPoints& Points() const override { return *this; }
    // Starts with no corners.
    void Start(Geometry& scene) const override;
    bool IsAvailable(const Geometry& scene) const override;
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
    void Draw(const Geometry& scene, PickToolCanvas& canvas) const override;
    bool Press(Geometry& scene, const PickToolEvent& event) const override;
    bool Move(Geometry& scene, const PickToolEvent& event) const override;
    void Release(Geometry& scene) const override;
    const char* Hover(Geometry& scene, const PickToolEvent& event) const override;
};

} // namespace Zelk::Geometry
