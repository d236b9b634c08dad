/*
 * A press paints faces at the picked point, a drag carries that stroke on and the release finishes
 * it; the tool has no fields, so nothing about the stroke is kept here.
 */
#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// Paints the face selection around the point.
class BrushSelectionPickTool final : public PickToolHandler, public PickToolPoints {
public:
    const PickToolPoints& Points() const override { return *this; }
    bool IsAvailable(const Geometry& scene) const override;
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
    bool Move(Geometry& scene, const PickToolEvent& event) const override;
    void Release(Geometry& scene) const override;
};

} // namespace Zelk::Geometry
