/*
 * Evaluates a catenary with an added sine bulge, and finds by bisection the catenary that passes
 * through a given end point.
 */
#include "programs/Byx_old/stages/ArchCurve.h"
#include "zelk/math/MathConstants.h"

#include <cmath>

namespace ByxOld::ArchCurve {

namespace {

constexpr double kPi = Zelk::Math::kPiTo14Places;

int Sign(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

} // namespace

double Depth(double u, const Shape& s)
{
    const double e = std::exp(1.0);
    // At u = H the inner quotient is (e - 1) / (e - 1) = 1, so the sine's argument is pi.
    return s.A * ((std::exp(u / s.A) + std::exp(-u / s.A)) / 2 - 1 + s.B * std::sin(kPi * (std::exp((u / s.H) * (u / s.H)) - 1) / (e - 1)));
}

Shape Fit(double uEnd, double dEnd)
{
    Shape s;
    s.B = 0.0;
    s.H = 100.0;
    double lo = 0.1, hi = 15.0, mid = lo;
    const auto g = [&](double a) {
        Shape t = s;
        t.A = a;
        return Depth(uEnd, t) - dEnd;
    };
    // Each pass halves the bracket, so the loop ends; the bound only guards a value that is no number.
    for (int pass = 0; pass < 200; ++pass) {
        const double gLo = g(lo), gHi = g(hi);
        mid = (lo + hi) / 2;
        // The sign changes below mid, so the lower half is kept; mid takes lo's value because lo
        // is set from mid further down.
        if (Sign(gLo) != Sign(g(mid))) {
            hi = mid;
            mid = lo;
        }
        if (!(std::fabs(gHi) > 0.00001 && std::fabs(hi - mid) > 0.00001))
            break;
        lo = mid;
    }
    s.A = (mid + hi) / 2;
    s.H = uEnd;
    return s;
}

} // namespace ByxOld::ArchCurve
