/*
 * Fills 4x4 matrices stored column by column, so element (row, column) sits at m[4 * column +
 * row]. Each builder resets the target to the identity first, which discards its old contents.
 */
#include "zelk/mesh/FloatMatrixBuilders.h"

#include "zelk/math/FloatMatrix.h"

#include <cmath>

namespace Zelk::Mesh {

void SetBasis(Math::FloatMatrix& out, const Math::Vector& e1, const Math::Vector& e2, const Math::Vector& e3)
{
    out.SetIdentity();
    const Math::Vector rows[3] = { e1, e2, e3 };
    for (int r = 0; r < 3; ++r) {
        out.m[r] = rows[r].x;
        out.m[4 + r] = rows[r].y;
        out.m[8 + r] = rows[r].z;
    }
}

void SetScale(Math::FloatMatrix& out, const Math::Vector& s)
{
    out.SetIdentity();
    out.m[0] = s.x;
    out.m[5] = s.y;
    out.m[10] = s.z;
}

// The axis must have unit length, or the result also scales. A quarter turn about z gives k = 0
// and s = 1, so m[1] = 1 and (1, 0, 0) lands on (0, 1, 0).
void SetRotation(Math::FloatMatrix& out, const Math::Vector& axis, float radians)
{
    const float x = axis.x, y = axis.y, z = axis.z;
    const float k = std::cos(radians), s = std::sin(radians), t = 1.0f - k;
    out.SetIdentity();
    out.m[0] = x * x * t + k;
    out.m[1] = y * x * t + z * s;
    out.m[2] = z * x * t - y * s;
    out.m[4] = x * y * t - z * s;
    out.m[5] = y * y * t + k;
    out.m[6] = z * y * t + x * s;
    out.m[8] = x * z * t + y * s;
    out.m[9] = y * z * t - x * s;
    out.m[10] = z * z * t + k;
}

} // namespace Zelk::Mesh
