#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// The drill guide's region, three points on the drill guide tab.
class DrillGuidePickTool final : public PickToolHandler {
public:
    bool IsAvailable(const Geometry& scene) const override;
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
    bool PicksOnRegionPlane(const Geometry& scene) const override;
    std::vector<const char*> GetHints(const Geometry& scene, const PickHintView& view) const override;
};

} // namespace Zelk::Geometry
