#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/PointD.h"
#include "zelk/math/VectorD.h"

#include <vector>

namespace Zelk::Contours {

// The band a traced line keeps to between two clicks one after the other, seen along the view axis:
// points no farther across the axis from the clicks' chord than half its length, or floor where that
// is less.
class ClickCorridor {
public:
    ClickCorridor(const Math::PointD& start, const Math::PointD& end, const Math::VectorD& view, double floor);
    // How far across the axis the point lies past the band; 0 or less inside it.
    double Excess(const Math::PointD& p) const;

private:

    Math::PointD m_start;
    Math::VectorD m_view; // unit
    Math::VectorD m_chord; // across the axis
    double m_halfWidth = 0.0;
};

} // namespace Zelk::Contours
