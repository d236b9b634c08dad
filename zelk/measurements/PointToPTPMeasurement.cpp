/*
 * Finds the foot in three dimensions, then compares x and y only; when p and q coincide, it
 * measures to p.
 */
#include "zelk/measurements/PointToPTPMeasurement.h"

#include "zelk/measurements/PointToLineMeasurement.h"

namespace Zelk::Measurements {

float PointToPTPMeasurement::GetHorizontalDistance(const Math::Point& point, const Math::Point& p, const Math::Point& q)
{
    const Math::Point foot = PointToLineMeasurement::GetFootOnLine(point, p, q);
    return point.Distance(Math::Point(foot.x, foot.y, point.z));
}

} // namespace Zelk::Measurements
