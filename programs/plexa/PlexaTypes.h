#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cstdint>

// The viewer control's value types. Its points and vectors are the program's three-float types; the
// operations below are the viewer's own, computed in double and rounded once to float.
namespace Plexa {

using CMyPoint = Zelk::Math::Point;
using CMyVector = Zelk::Math::Vector;
// Column-major doubles, the argument of Multiply acting first, as OpenGL post-multiplies.
using CMyMatrix = Zelk::Math::Matrix;

struct CMyColor3 {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    CMyColor3() = default;
    CMyColor3(float red, float green, float blue) : r(red), g(green), b(blue) {}
    // A colour packed as 0x00BBGGRR; the top byte is ignored.
    static CMyColor3 FromPacked(std::uint32_t packed);
};

CMyVector Difference(const CMyPoint& a, const CMyPoint& b);
void Difference(CMyVector& out, const CMyPoint& a, const CMyPoint& b);
void Cross(CMyVector& out, const CMyVector& a, const CMyVector& b);
double Length(const CMyVector& v);
// A zero vector stays zero.
void Normalize(CMyVector& v);
// The dot product held within [-1, 1]; a NaN passes through.
float ClampedDot(const CMyVector& a, const CMyVector& b);
// The point under the matrix, divided by w; a w of 0 gives the origin.
CMyPoint TransformPoint(const CMyPoint& p, const CMyMatrix& m);
CMyPoint TransformPoint(const CMyPoint& p, const CMyMatrix& m, float& w);

// a·x + b·y + c·z + d = 0; (a, b, c) need not be a unit vector, normal is.
struct CMyPlane {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
    CMyPoint points[3];
    CMyVector normal;

    void SetFromPointAndNormal(const CMyPoint& p, const CMyVector& n);
    // The normal is (p3 - p1) x (p2 - p1): counter-clockwise points face away.
    void SetFromPoints(const CMyPoint& p1, const CMyPoint& p2, const CMyPoint& p3);
    // Where the line from "from" to "to" meets the plane; a parallel line takes the numerator as t.
    CMyPoint IntersectLine(const CMyPoint& to, const CMyPoint& from) const;
    CMyPoint ProjectPoint(const CMyPoint& p) const;
};

} // namespace Plexa
