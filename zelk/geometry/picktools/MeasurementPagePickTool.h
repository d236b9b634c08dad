#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// A tool of the measurements page: used while that page is shown, on the model and in the slice
// views alike.
class MeasurementPagePickTool : public PickToolHandler, public PickToolPoints {
public:
    const PickToolPoints& Points() const override { return *this; }
    bool IsAvailable(const Geometry& scene) const override;
    bool AddSlicePoint(Geometry& scene, const Math::Point& position) const override;
    bool IsMeasurementPageTool() const override;
    void Draw(const Geometry& scene, PickToolCanvas& canvas) const override;
};

} // namespace Zelk::Geometry
