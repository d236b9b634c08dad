#pragma once

#include "zelk/math/Color.h"
#include "zelk/math/Plane.h"

namespace Zelk::Math {

// A square drawn on a plane: four corners, its centre and its plane. Angles are in degrees.
struct PlaneSquare {
    Point c0;
    Point c1;
    Point c2;
    Point c3;
    Point center;
    Plane plane;
    float angle1 = 0.0f;
    float angle2 = 0.0f;
    float angle3 = 0.0f;
    float halfSize = 1.0f;
    Math::Color color { 0.0f, 0.0f, 0.0f, 0.5f };

    // A vertical rectangle standing on the edge from a to b.
    void SetFromEdge(const Point& a, const Point& b, float height);
    // Square about center with edges turned by angle1 in the y-z plane and angle2 in the x-z plane.
    void SetFromAnglesXZ();
    // As SetFromAnglesXZ with the second edge turned by angle3 in the x-y plane.
    void SetFromAnglesXY();
    void UpdatePlane() { plane.SetByPoints(c0, c1, c2); }

private:
    void SetFromEdgeVectors(const Vector& u, const Vector& v);
};

} // namespace Zelk::Math
