#pragma once

namespace ByxOld::ArchCurve {

// The ideal arch's shape: a catenary of parameter A with a bulge B over the span H, lengths in
// hundreds of drawing units.
struct Shape {
    double A = 1.0;
    double B = 0.0;
    double H = 100.0;
};

// How far behind the incisal point the arch lies at the lateral offset u: 0 at u = 0; the bulge
// is 0 at u = 0 and u = H, a negative B pushing the front towards the incisors.
double Depth(double u, const Shape& shape);

// The catenary through (uEnd, dEnd): A halved out of 0.1..15 (near 15 when the target lies out of
// reach), B 0 and H uEnd.
Shape Fit(double uEnd, double dEnd);

} // namespace ByxOld::ArchCurve
