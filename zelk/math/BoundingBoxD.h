/*
 * Declares a box that is both a min/max pair and a tree node owning its children by value, so
 * copying one copies its whole subtree. Growing needs a start: Reset puts both corners on one
 * point, and AddPoint and AddBox widen from there.
 */
#pragma once

#include "zelk/math/PointD.h"

#include "zelk/math/MathConstants.h"

#include <vector>

namespace Zelk::Math {

class Matrix;

// The double-precision twin of BoundingBox; the containment margin is 2^-52.
class BoundingBoxD {
public:
    // What Contains adds to each side of the box.
    static constexpr double kContainsMargin = kEpsilonD;

    int level = 0;
    PointD min;
    PointD max;
    std::vector<BoundingBoxD> children;
    std::vector<int> vertices;
    // When DistributeIntoGrid splits a box, one face can be listed in several children, and it
    // stays here too unless a child holds all three corners.
    std::vector<int> faces;

    BoundingBoxD() = default;
    BoundingBoxD(const PointD& minimum, const PointD& maximum, int boxLevel)
        : level(boxLevel), min(minimum), max(maximum)
    {
    }

    // Leaves level, children, vertices and faces as they are.
    void Reset(const PointD& p)
    {
        min = p;
        max = p;
    }
    void AddPoint(const PointD& p);
    void AddBox(const BoundingBoxD& other);
    void Expand(double margin);
    void Scale(double factor);
    PointD GetCenter() const;
    void GetCorners(PointD out[8]) const;

    bool Contains(const PointD& p) const;
    bool MayIntersectTriangle(const PointD& a, const PointD& b, const PointD& c) const;
    bool Intersects(const Matrix& m, const BoundingBoxD& other, const Matrix& otherM) const;
};

} // namespace Zelk::Math
