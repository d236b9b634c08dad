/*
 * Turns one cubic segment into evenly spaced parameter samples that a caller can join with
 * straight lines.
 */
#include "programs/older/BezierSampler.h"

namespace Older {

void SampleBezier(const BezierPoint& p0, const BezierPoint& p1, const BezierPoint& p2, const BezierPoint& p3,
    int steps, BezierPoint* out)
{
    if (steps < 1)
        return;
    for (int n = 0; n <= steps; ++n) {
        // With 4 steps, n = 2 gives t = 0.5 and the weights 0.125, 0.375, 0.375 and 0.125.
        const float t = float(n) / float(steps);
        const float u = 1.f - t;
        const float b0 = u * u * u, b1 = 3.f * t * u * u, b2 = 3.f * t * t * u, b3 = t * t * t;
        out[n].x = b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x;
        out[n].y = b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y;
        out[n].z = b0 * p0.z + b1 * p1.z + b2 * p2.z + b3 * p3.z;
    }
}

} // namespace Older
