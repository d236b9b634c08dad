#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// Up to four points at least 2 mm apart for the global coordinate system, on the model or the
// volume rendering.
class CoordinateSystemPickTool final : public PickToolHandler, public PickToolPoints {
public:
    const PickToolPoints& Points() const override { return *this; }
    // Starts with no points.
    void Start(Geometry& scene) const override;
    bool IsAvailable(const Geometry& scene) const override;
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
    void Draw(const Geometry& scene, PickToolCanvas& canvas) const override;
    bool AddVolumePoint(Geometry& scene, const Math::Point& position) const override;
    bool TakesVolumePoints() const override;

private:
    bool Take(Geometry& scene, const Math::GeometryObjectPoint& point) const;
};

} // namespace Zelk::Geometry
