/*
 * Adds up the straight steps between consecutive points; fewer than two points give 0.
 */
#include "zelk/measurements/SegmentMeasurement.h"

namespace Zelk::Measurements {

float SegmentMeasurement::GetLength(const std::vector<Math::Point>& points)
{
    float sum = 0.0f;
    // Points (0,0,0), (3,0,0), (3,4,0) give 3 + 4 = 7, without a closing edge.
    for (std::size_t i = 1; i < points.size(); ++i)
        sum += points[i].Distance(points[i - 1]);
    return sum;
}

} // namespace Zelk::Measurements
