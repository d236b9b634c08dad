#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// The selected nerve's course, picked in the slice views while the implants may move. The slice
// views show its points near their section as discs that shrink with the distance.
class NervePointsPickTool final : public PickToolHandler, public PickToolPoints {
public:
    const PickToolPoints& Points() const override { return *this; }
    bool AddSlicePoint(Geometry& scene, const Math::Point& position) const override;
    void Draw(const Geometry& scene, PickToolCanvas& canvas) const override;
};

} // namespace Zelk::Geometry
