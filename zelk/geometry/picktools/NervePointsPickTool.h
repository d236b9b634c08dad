#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// The selected nerve's course, picked in the slice views while the implants may move.
class NervePointsPickTool final : public PickToolHandler {
public:
    bool AddSlicePoint(Geometry& scene, const Math::Point& position) const override;
};

} // namespace Zelk::Geometry
