#pragma once

namespace Older {

// A point of the older programs' drawings; 2D drawings leave z at 0.
struct BezierPoint {
    float x = 0.f, y = 0.f, z = 0.f;
};

// The cubic Bezier segment from p0 to p3 with the control points p1 and p2, sampled at t = n / steps
// for n = 0..steps with the Bernstein weights; out receives steps + 1 points (sample 0 is p0, the last
// is p3). Nothing is written for steps < 1.
void SampleBezier(const BezierPoint& p0, const BezierPoint& p1, const BezierPoint& p2, const BezierPoint& p3,
    int steps, BezierPoint* out);

} // namespace Older
