#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// The contour tab's tools: the tooth contour takes picked points while the tab is shown; the add-
// and remove-point tools work on the contour's own points by dragging and take none, the remove tool
// being never available. Each writes its line in the views.
class ContourPickTool final : public PickToolHandler, public PickToolPoints {
public:
    const PickToolPoints& Points() const override { return *this; }
    enum Kind { TraceContour, AddContourPoint, RemoveContourPoint };

    explicit ContourPickTool(Kind kind) : m_kind(kind) {}
    bool IsAvailable(const Geometry& scene) const override;
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
    void Draw(const Geometry& scene, PickToolCanvas& canvas) const override;

private:
    Kind m_kind;
};

} // namespace Zelk::Geometry
