#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// Guide line points, on the measurements or the macro page.
class GuideLinePickTool final : public PickToolHandler {
public:
    bool IsAvailable(const Geometry& scene) const override;
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
    std::vector<const char*> GetHints(const Geometry& scene, const PickHintView& view) const override;
};

} // namespace Zelk::Geometry
