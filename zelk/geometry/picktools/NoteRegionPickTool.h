/*
 * Declares a handler that takes picked points, drags and the button's release, with no fields of
 * its own.
 */
#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// A consultation note's region, brushed on the notes tab.
class NoteRegionPickTool final : public PickToolHandler, public PickToolPoints {
public:
    // The class is its own points interface, so the reference is valid for as long as the handler
    // lives.
    const PickToolPoints& Points() const override { return *this; }
    bool IsAvailable(const Geometry& scene) const override;
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
    bool Move(Geometry& scene, const PickToolEvent& event) const override;
    void Release(Geometry& scene) const override;
    void Draw(const Geometry& scene, PickToolCanvas& canvas) const override;
};

} // namespace Zelk::Geometry
