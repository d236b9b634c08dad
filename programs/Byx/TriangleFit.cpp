/*
 * Moves one triangle's centroid onto the other's, then tries the turns of a fixed grid and keeps
 * the one with the smallest summed corner distance.
 */
#include "programs/Byx/TriangleFit.h"

#include "programs/Byx/PlaneGeometry.h"
#include "zelk/math/MathConstants.h"

#include <cmath>

namespace Byx {

TriangleFitResult TriangleFit::Fit(const std::array<PointXYZ, 4>& upper, const std::array<PointXYZ, 4>& lower)
{
    const float ux = (upper[1].x + upper[2].x + upper[3].x) / 3.f;
    const float uy = (upper[1].y + upper[2].y + upper[3].y) / 3.f;
    const float lx = (lower[1].x + lower[2].x + lower[3].x) / 3.f;
    const float ly = (lower[1].y + lower[2].y + lower[3].y) / 3.f;
    TriangleFitResult result;
    result.dx = ux - lx;
    result.dy = uy - ly;
    // The moved corners seen from the upper centroid: distance and direction, as the turn takes them.
    std::array<double, 3> radius{}, direction{};
    // Element 0 is unused, hence i + 1; in polar form a trial turn is one addition to the
    // direction.
    for (std::size_t i = 0; i < 3; ++i) {
        const float x = lower[i + 1].x + result.dx - ux;
        const float y = lower[i + 1].y + result.dy - uy;
        radius[i] = PlaneGeometry::ModuloVettore(x, y);
        direction[i] = PlaneGeometry::C2Pt(x, y);
    }
    float best = 1e16f;
    // About 3600 trials span the circle; t grows by float addition, so it drifts slightly from
    // exact multiples of the step.
    for (float t = kFirstAngle; t <= Zelk::Math::kPiF; t += kStep) {
        float sum = 0.f;
        for (std::size_t i = 0; i < 3; ++i) {
            const float x = float(radius[i] * std::cos(direction[i] + double(t)) + double(ux));
            const float y = float(radius[i] * std::sin(direction[i] + double(t)) + double(uy));
            sum += float(std::hypot(double(upper[i + 1].x - x), double(upper[i + 1].y - y)));
        }
        // A NaN coordinate never passes this test, leaving the angle at 0 and the sum at 1e16.
        if (sum < best) {
            best = sum;
            result.angle = t;
        }
    }
    result.sum = best;
    return result;
}

double TriangleFit::Degrees(float radians) { return double(radians) * 180.0 / Zelk::Math::kPi; }

} // namespace Byx
