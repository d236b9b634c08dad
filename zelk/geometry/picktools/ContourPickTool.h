#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// The contour tab's tools: the tooth contour takes picked points, the add-point tool works on the
// contour's own points by dragging and takes none.
class ContourPickTool final : public PickToolHandler {
public:
    explicit ContourPickTool(bool takesPoints) : m_takesPoints(takesPoints) {}
    bool IsAvailable(const Geometry& scene) const override;
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;

private:
    bool m_takesPoints;
};

} // namespace Zelk::Geometry
