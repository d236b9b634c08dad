/*
 * Applies a 4x4 matrix to double-precision points and vectors, treating them as rows with a fourth
 * component of 1. A shared helper computes all four sums, then each Transform reports the fourth
 * and divides by it.
 */
#include "zelk/math/VectorD.h"

#include "zelk/math/Matrix.h"

namespace Zelk::Math {

namespace {

// The double transforms keep single-precision results, as the single-precision ones do.
double TransformComponents(const Matrix& matrix, double& x, double& y, double& z)
{
    const double* m = matrix.m;
    // Copies are needed because x and y are overwritten before the later sums read them.
    const double px = x, py = y, pz = z;
    x = static_cast<float>(px * m[0] + py * m[4] + pz * m[8] + m[12]);
    y = static_cast<float>(px * m[1] + py * m[5] + pz * m[9] + m[13]);
    z = static_cast<float>(px * m[2] + py * m[6] + pz * m[10] + m[14]);
    return static_cast<float>(px * m[3] + py * m[7] + pz * m[11] + m[15]);
}

} // namespace

void PointD::Transform(const Matrix& m, double* w)
{
    const double pw = TransformComponents(m, x, y, z);
    if (w)
        *w = pw;
    // With a zero fourth component the undivided sums are kept.
    if (pw != 0.0) {
        const double inv = 1.0 / pw;
        x *= inv;
        y *= inv;
        z *= inv;
    }
}

void VectorD::Transform(const Matrix& m, double* w)
{
    const double pw = TransformComponents(m, x, y, z);
    if (w)
        *w = pw;
    if (pw != 0.0) {
        // This reciprocal is rounded to single precision, unlike PointD's, so low digits can
        // differ between the two.
        const double inv = static_cast<float>(1.0 / pw);
        x *= inv;
        y *= inv;
        z *= inv;
    }
}

PointD operator*(const PointD& p, const Matrix& m)
{
    PointD r(p);
    r.Transform(m);
    return r;
}

VectorD operator*(const VectorD& v, const Matrix& m)
{
    VectorD r(v);
    r.Transform(m);
    return r;
}

} // namespace Zelk::Math
