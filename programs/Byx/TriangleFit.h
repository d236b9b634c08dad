#pragma once

#include "programs/Byx/ProjectRecord.h"
#include "zelk/math/MathConstants.h"

#include <array>

namespace Byx {

// The lower model's triangle of matching points brought onto the upper model's: the shift between
// their centroids, then the turn about the upper centroid that makes the sum of the three distances
// between matching corners smallest. The turn is searched over the whole circle in tenths of a degree
// (single precision, as the stored angle); of equal sums the first, smaller angle wins.
struct TriangleFitResult {
    float dx = 0.f, dy = 0.f; // upper centroid minus lower centroid, pixels
    float angle = 0.f; // radians
    float sum = 0.f; // of the three distances after the turn, pixels
};

class TriangleFit {
public:
    static constexpr float kFirstAngle = -Zelk::Math::kPiF;
    static constexpr float kStep = 0.0017453292f;

    // upper and lower hold the corners in elements 1 to 3, as the alignment record does.
    static TriangleFitResult Fit(const std::array<PointXYZ, 4>& upper, const std::array<PointXYZ, 4>& lower);
    // The angle shown to the user: degrees.
    static double Degrees(float radians);
};

} // namespace Byx
