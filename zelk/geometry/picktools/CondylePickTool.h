#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// The right condyle point, then the left one: each pick switches to the other side's tool.
class CondylePickTool final : public PickToolHandler, public PickToolPoints {
public:
    const PickToolPoints& Points() const override { return *this; }
    explicit CondylePickTool(bool right) : m_right(right) {}
    bool IsAvailable(const Geometry& scene) const override;
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
    void Draw(const Geometry& scene, PickToolCanvas& canvas) const override;
    bool AddVolumePoint(Geometry& scene, const Math::Point& position) const override;
    bool TakesVolumePoints() const override;

private:
    // The point in world coordinates; a shown contact colouring goes off in the same undo step.
    bool Take(Geometry& scene, const Math::Point& world) const;

    bool m_right;
};

} // namespace Zelk::Geometry
