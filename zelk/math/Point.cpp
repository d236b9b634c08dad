/*
 * Carries the out-of-line parts of Point, of which the matrix product sums in double and rounds to
 * float on storing.
 */
#include "zelk/math/Point.h"

#include "zelk/math/Matrix.h"
#include "zelk/math/NormalizeInPlace.h"

#include <QString>

namespace Zelk::Math {

float Point::Normalize() { return NormalizeInPlace(x, y, z); }

void Point::Transform(const Matrix& matrix, float* w)
{
    const double* m = matrix.m;
    // The old coordinates are copied first because x is overwritten before y and z are computed
    // from it.
    const double px = x, py = y, pz = z;
    x = static_cast<float>(px * m[0] + py * m[4] + pz * m[8] + m[12]);
    y = static_cast<float>(px * m[1] + py * m[5] + pz * m[9] + m[13]);
    z = static_cast<float>(px * m[2] + py * m[6] + pz * m[10] + m[14]);
    // The caller gets w as it was before the division: with pw = 2 it reads 2 and the coordinates
    // are halved.
    const float pw = static_cast<float>(px * m[3] + py * m[7] + pz * m[11] + m[15]);
    if (w)
        *w = pw;
    // Affine matrices have w == 1; a zero w (degenerate bottom row) leaves the point undivided.
    if (pw != 0.0f) {
        const float inv = 1.0f / pw;
        x *= inv;
        y *= inv;
        z *= inv;
    }
}

QString Point::ToString() const
{
    // QString::number ignores the locale, so the decimal sign is always a point.
    return QString::number(x, 'g', 6) + QLatin1Char(' ') + QString::number(y, 'g', 6) + QLatin1Char(' ')
        + QString::number(z, 'g', 6);
}

Point operator*(const Point& p, const Matrix& m)
{
    Point r(p);
    r.Transform(m);
    return r;
}

} // namespace Zelk::Math
