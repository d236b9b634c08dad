#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// The surgery tab's view polygon: a point on a scene object adds a view point along the
// polygon's depth. Used once the tab has started the polygon.
class CuttingPolygonPickTool final : public PickToolHandler {
public:
    bool IsAvailable(const Geometry& scene) const override;
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
    std::vector<const char*> GetHints(const Geometry& scene, const PickHintView& view) const override;
};

} // namespace Zelk::Geometry
