#pragma once

#include "zelk/math/Point.h"

#include "zelk/math/MathConstants.h"

#include <vector>

namespace Zelk::Math {

class Matrix;

// Axis-aligned box in single precision; also a node of the box trees that the scene objects build
// for collision tests (children and the indices of the vertices and faces inside).
class BoundingBox {
public:
    // What Contains adds to each side of the box.
    static constexpr float kContainsMargin = kEpsilonF;

    int level = 0;
    Point min;
    Point max;
    std::vector<BoundingBox> children;
    std::vector<int> vertices;
    std::vector<int> faces;

    BoundingBox() = default;
    BoundingBox(const Point& minimum, const Point& maximum, int boxLevel)
        : level(boxLevel), min(minimum), max(maximum)
    {
    }

    void Reset(const Point& p)
    {
        min = p;
        max = p;
    }
    void AddPoint(const Point& p);
    void AddBox(const BoundingBox& other);
    void Expand(float margin);
    void Scale(float factor);
    Point GetCenter() const { return (min + max) * 0.5f; }
    // c0 = min, c1..c3 going round the bottom face (z = min.z), c4..c7 the same on top.
    void GetCorners(Point out[8]) const;

    // Ends included, with a margin of 2^-23 added in single precision.
    bool Contains(const Point& p) const;
    // False only when all three corners lie strictly outside one face; no tolerance.
    bool MayIntersectTriangle(const Point& a, const Point& b, const Point& c) const;
    // Whether this box moved by m and other moved by otherM may overlap. Only face normals are
    // tested, so two boxes apart along an edge-edge direction can still be reported as overlapping.
    bool Intersects(const Matrix& m, const BoundingBox& other, const Matrix& otherM) const;
};

} // namespace Zelk::Math
