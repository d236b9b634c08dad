#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// Overbite or overjet: the measurement under construction takes the points one by one; a pick of the
// other tool while one is under construction is refused.
class OverMeasurementPickTool final : public PickToolHandler, public PickToolPoints {
public:
    const PickToolPoints& Points() const override { return *this; }
    explicit OverMeasurementPickTool(bool overbite) : m_overbite(overbite) {}
    bool IsAvailable(const Geometry& scene) const override;
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
    // The measurement under construction is let go; the camera, both jaws and the uncut objects
    // return, on and off alike.
    void Toggled(Geometry& scene, History::HistorySet& set) const override;
    void Draw(const Geometry& scene, PickToolCanvas& canvas) const override;

private:
    bool m_overbite;
};

} // namespace Zelk::Geometry
