#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// The current analysis's tooth measurements, on the analysis tab; the symmetry analysis takes its
// points through its own tool.
class ToothMeasurementPickTool final : public PickToolHandler, public PickToolPoints {
public:
    const PickToolPoints& Points() const override { return *this; }
    bool IsAvailable(const Geometry& scene) const override;
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
    void Draw(const Geometry& scene, PickToolCanvas& canvas) const override;
};

} // namespace Zelk::Geometry
