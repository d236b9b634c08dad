#pragma once

#include "zelk/math/Vector.h"

namespace Zelk::Math {

// 16 floats, column-major like Matrix; built by the shader-based mesh algorithms and handed to OpenGL.
// Angles are in radians.
struct FloatMatrix {
    float m[16];

    FloatMatrix() { SetIdentity(); }

    void SetIdentity();
    void SetRotationX(float radians);
    void SetRotationY(float radians);
    void SetRotationZ(float radians);
    void SetTranslation(const Point& p);
    // The identity with rows 0, 1, 2 of the upper 3x3 set to e1, e2, e3: p maps to (e1.p, e2.p, e3.p).
    void SetBasis(const Vector& e1, const Vector& e2, const Vector& e3);
    // The identity with the diagonal set to s.x, s.y, s.z.
    void SetScale(const Vector& s);
    // The rotation of the OpenGL rotate call about the unit axis, counter-clockwise looking down it.
    void SetRotation(const Vector& axis, float radians);

    // out = a * b; out may alias a or b.
    static void Multiply(FloatMatrix& out, const FloatMatrix& a, const FloatMatrix& b);
    static void MultiplyVector4(float out[4], const FloatMatrix& m, const float v[4]);
    // M * (x, y, z, 1), divided by w only when |w - 1| > 1e-4.
    static Point TransformPoint(const FloatMatrix& m, const Point& p);
    // A frame that moves center to the origin, turns u onto the y axis and v into the x-y plane
    // (turned half a turn about y when flip is set).
    static void SetAlignment(FloatMatrix& out, const Point& center, const Point& u, const Point& v, bool flip);
};

// Projection of p on the line through origin along direction, in single precision.
Point ProjectPointOnLine(const Point& origin, const Point& direction, const Point& p);

} // namespace Zelk::Math
