/*
 * Finds the best-fit rotation by centring both point sets, summing their cross-covariance and
 * packing it into a symmetric 4 x 4 matrix. The Jacobi solver diagonalises that matrix in place,
 * and the eigenvector of the largest eigenvalue, read as a quaternion (w, x, y, z), becomes the
 * upper 3 x 3 of the result. The sums are kept in double.
 */
#include "zelk/math/FitRotation.h"

#include <cmath>

namespace Zelk::Math {

namespace {

// Eigenvalues and eigenvectors of a symmetric 4 x 4 matrix by cyclic Jacobi rotations; the columns
// of v are the eigenvectors.
void Jacobi4(double a[4][4], double v[4][4], double eigen[4])
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            v[i][j] = i == j ? 1.0 : 0.0;
    for (int sweep = 0; sweep < 64; ++sweep) {
        double off = 0.0;
        for (int p = 0; p < 4; ++p)
            for (int q = p + 1; q < 4; ++q)
                off += a[p][q] * a[p][q];
        // The squared off-diagonal sum is compared with an absolute limit; the cap of 64 sweeps
        // ends the loop when rounding keeps the sum above it.
        if (off < 1e-30)
            break;
        for (int p = 0; p < 4; ++p)
            for (int q = p + 1; q < 4; ++q) {
                // Skips an element that is already zero, which would otherwise be a divisor in
                // theta.
                if (std::fabs(a[p][q]) < 1e-300)
                    continue;
                const double theta = (a[q][q] - a[p][p]) / (2.0 * a[p][q]);
                // Taking the smaller root keeps |t| at most 1, so one turn never exceeds 45
                // degrees. With both diagonals 2 and a[p][q] = 1, theta is 0, t is 1 and the
                // diagonals become 1 and 3.
                const double t = (theta >= 0.0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0);
                const double s = t * c;
                for (int k = 0; k < 4; ++k) {
                    const double akp = a[k][p], akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                // Has to follow the column pass: the rows are combined from the updated columns,
                // which completes the two-sided product and keeps a symmetric.
                for (int k = 0; k < 4; ++k) {
                    const double apk = a[p][k], aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
                for (int k = 0; k < 4; ++k) {
                    const double vkp = v[k][p], vkq = v[k][q];
                    v[k][p] = c * vkp - s * vkq;
                    v[k][q] = s * vkp + c * vkq;
                }
            }
    }
    for (int i = 0; i < 4; ++i)
        eigen[i] = a[i][i];
}

} // namespace

Matrix FitRotation(const Point* source, const Point* target, std::size_t count)
{
    Matrix result;
    if (count < 2 || !source || !target)
        return result;
    double ps[3] = { 0, 0, 0 }, qs[3] = { 0, 0, 0 };
    for (std::size_t i = 0; i < count; ++i) {
        ps[0] += source[i].x, ps[1] += source[i].y, ps[2] += source[i].z;
        qs[0] += target[i].x, qs[1] += target[i].y, qs[2] += target[i].z;
    }
    for (int k = 0; k < 3; ++k) {
        ps[k] /= static_cast<double>(count);
        qs[k] /= static_cast<double>(count);
    }
    // Cross-covariance S[a][b] = sum (p - mean p)_a (q - mean q)_b.
    double s[3][3] = {};
    for (std::size_t i = 0; i < count; ++i) {
        const double p[3] = { source[i].x - ps[0], source[i].y - ps[1], source[i].z - ps[2] };
        const double q[3] = { target[i].x - qs[0], target[i].y - qs[1], target[i].z - qs[2] };
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                s[a][b] += p[a] * q[b];
    }
    const double sxx = s[0][0], sxy = s[0][1], sxz = s[0][2];
    const double syx = s[1][0], syy = s[1][1], syz = s[1][2];
    const double szx = s[2][0], szy = s[2][1], szz = s[2][2];
    double n[4][4] = {
        { sxx + syy + szz, syz - szy, szx - sxz, sxy - syx },
        { syz - szy, sxx - syy - szz, sxy + syx, szx + sxz },
        { szx - sxz, sxy + syx, -sxx + syy - szz, syz + szy },
        { sxy - syx, szx + sxz, syz + szy, -sxx - syy + szz },
    };
    double v[4][4];
    double eigen[4];
    Jacobi4(n, v, eigen);
    int best = 0;
    // The strict comparison keeps the first of equal eigenvalues. When n is all zero, v stays the
    // identity and best stays 0, so the quaternion (1, 0, 0, 0) yields no rotation.
    for (int i = 1; i < 4; ++i)
        if (eigen[i] > eigen[best])
            best = i;
    double w = v[0][best], x = v[1][best], y = v[2][best], z = v[3][best];
    const double length = std::sqrt(w * w + x * x + y * y + z * z);
    if (!(length > 0.0))
        return result;
    w /= length, x /= length, y /= length, z /= length;
    // A quaternion and its negative give the same matrix, so the arbitrary sign of the eigenvector
    // does not matter.
    const double r[3][3] = {
        { w * w + x * x - y * y - z * z, 2 * (x * y - w * z), 2 * (x * z + w * y) },
        { 2 * (y * x + w * z), w * w - x * x + y * y - z * z, 2 * (y * z - w * x) },
        { 2 * (z * x - w * y), 2 * (z * y + w * x), w * w - x * x - y * y + z * z },
    };
    // Column-major: element (row, column) at 4 x column + row.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            result.m[4 * column + row] = r[row][column];
    return result;
}

} // namespace Zelk::Math
