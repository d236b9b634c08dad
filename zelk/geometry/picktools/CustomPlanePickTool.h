#pragma once

#include "zelk/geometry/picktools/MeasurementPagePickTool.h"

namespace Zelk::Geometry {

// A new custom plane through the point, as one undo step, made the current plane. The horizontal
// plane is made of three points: an existing plane short of points takes the point first.
class CustomPlanePickTool final : public MeasurementPagePickTool {
public:
    enum Kind { Sagittal = 0, Frontal = 1, Horizontal = 2 };

    explicit CustomPlanePickTool(Kind kind) : m_kind(kind) {}
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
    // Switching a plane tool on or off from its action marks the study modified.
    void Toggled(Geometry& scene, History::HistorySet& set) const override;
    void Draw(const Geometry& scene, PickToolCanvas& canvas) const override;

private:
    Kind m_kind;
};

} // namespace Zelk::Geometry
