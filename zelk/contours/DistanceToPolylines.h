#pragma once

#include "zelk/math/PointD.h"

#include <vector>

namespace Zelk::Contours {

// The distance from p to the segment from a to b.
double DistanceToSegment(const Math::PointD& p, const Math::PointD& a, const Math::PointD& b);

// The distance from p to the nearest of the polylines (each through its points in order); a very
// large distance without any segment.
double DistanceToPolylines(const Math::PointD& p, const std::vector<std::vector<Math::PointD>>& lines);

// Polylines asked again and again which of them passes nearer than a distance to a point: the box
// round each line first, so a point far from all of them costs no segment. The lines are kept by
// reference: they outlive it.
class PolylinesNear {
public:
    explicit PolylinesNear(const std::vector<std::vector<Math::PointD>>& lines);
    // The first line that passes nearer to p than distance, -1 for none.
    int LineNearerThan(const Math::PointD& p, double distance) const;
    bool NearerThan(const Math::PointD& p, double distance) const { return LineNearerThan(p, distance) >= 0; }

private:
    const std::vector<std::vector<Math::PointD>>& m_lines;
    std::vector<Math::PointD> m_low, m_high;
};

} // namespace Zelk::Contours
