/*
 * Implements the 4x4 transform directly on the sixteen doubles of m. Translate, Scale and the axis
 * rotations apply their factor on the right by combining columns, so the step added last acts on a
 * point first. Invert and Determinant share one adjugate, and the GetEulerAngles overloads share
 * one extraction. SetAxes and Rotation build a matrix from scratch instead of adding to an
 * existing one.
 */
#include "zelk/math/Matrix.h"

#include <QDebug>

#include <cstring>

namespace Zelk::Math {

void Matrix::SetIdentity()
{
    std::memset(m, 0, sizeof(m));
    m[0] = m[5] = m[10] = m[15] = 1.0;
}

bool Matrix::operator==(const Matrix& o) const
{
    // Compares values, not bytes: 0.0 equals -0.0, and a matrix holding a NaN differs even from
    // itself.
    for (int i = 0; i < 16; ++i) {
        if (!(m[i] == o.m[i]))
            return false;
    }
    return true;
}

bool Matrix::IsValid() const
{
    for (double v : m) {
        if (std::isnan(v))
            return false;
    }
    return true;
}

void Matrix::Add(const Matrix& other)
{
    for (int i = 0; i < 16; ++i)
        m[i] += other.m[i];
}

void Matrix::MultiplyScalar(float s)
{
    // m[15] is scaled too: half an identity has 0.5 there, and adding two such halves brings back
    // 1.
    for (double& v : m)
        v *= s;
}

void Matrix::Multiply(const Matrix& other)
{
    // The product is built aside because each result column reads all four old columns; writing
    // into m at once would spoil the later ones. It also lets other be this same matrix.
    double r[16];
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            r[4 * col + row] = m[row] * other.m[4 * col] + m[4 + row] * other.m[4 * col + 1]
                + m[8 + row] * other.m[4 * col + 2] + m[12 + row] * other.m[4 * col + 3];
        }
    }
    std::memcpy(m, r, sizeof(m));
}

void Matrix::Transpose()
{
    // Starting c at r + 1 visits each pair once; a pass over all cells would swap every pair back.
    for (int r = 0; r < 4; ++r) {
        for (int c = r + 1; c < 4; ++c)
            std::swap(m[4 * c + r], m[4 * r + c]);
    }
}

namespace {

// Adjugate (transposed cofactors) of a column-major 4x4 matrix; det is the cofactor expansion.
void Adjugate(const double* m, double* inv, double& det)
{
    // inv must not overlap m, since the lines below still read the source elements. The result is
    // the inverse times det, so the caller has to divide.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14]
        + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14]
        - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13]
        + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13]
        - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14]
        - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14]
        + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13]
        - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13]
        + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14]
        + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14]
        - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13]
        + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13]
        - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10]
        - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10]
        + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9]
        - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9]
        + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}

} // namespace

double Matrix::Determinant() const
{
    double inv[16];
    double det = 0.0;
    Adjugate(m, inv, det);
    return det;
}

bool Matrix::Invert()
{
    double inv[16];
    double det = 0.0;
    // The limit below is absolute, and a uniform scale s has determinant s^3: 0.001 gives 1e-9 and
    // passes, 0.0004 gives 6.4e-11 and is refused.
    Adjugate(m, inv, det);
    // A NaN or infinite determinant would fill the matrix with garbage; refuse it like a singular one.
    if (!std::isfinite(det) || std::fabs(det) < 1e-10)
        return false;
    const double invDet = 1.0 / det;
    for (int i = 0; i < 16; ++i)
        m[i] = inv[i] * invDet;
    return true;
}

void Matrix::Translate(float x, float y, float z)
{
    // The offset is measured along the matrix's own axes: after Scale(2, 2, 2) on an identity,
    // Translate(1, 0, 0) moves by 2.
    for (int i = 0; i < 4; ++i)
        m[12 + i] += x * m[i] + y * m[4 + i] + z * m[8 + i];
}

void Matrix::Scale(float sx, float sy, float sz)
{
    // Column 3 is left alone, so a translation already present is not scaled.
    for (int i = 0; i < 4; ++i) {
        m[i] *= sx;
        m[4 + i] *= sy;
        m[8 + i] *= sz;
    }
}

namespace {

// new a = cs*a + sn*b, new b = cs*b - sn*a over all four rows of columns a and b.
void RotateColumns(double* m, int a, int b, double cs, double sn)
{
    for (int i = 0; i < 4; ++i) {
        // Both old values are saved first, because the second result needs ca after its cell has
        // been overwritten.
        const double ca = m[4 * a + i];
        const double cb = m[4 * b + i];
        m[4 * a + i] = cs * ca + sn * cb;
        m[4 * b + i] = cs * cb - sn * ca;
    }
}

} // namespace

void Matrix::RotateX(float degrees)
{
    const double r = degrees * kPi / 180.0;
    RotateColumns(m, 1, 2, std::cos(r), std::sin(r));
}

void Matrix::RotateY(float degrees)
{
    // new c0 = cs*c0 - sn*c2, new c2 = sn*c0 + cs*c2: the same pair turned the other way.
    const double r = degrees * kPi / 180.0;
    RotateColumns(m, 0, 2, std::cos(r), -std::sin(r));
}

void Matrix::RotateZ(float degrees)
{
    const double r = degrees * kPi / 180.0;
    RotateColumns(m, 0, 1, std::cos(r), std::sin(r));
}

Matrix Matrix::Rotation(const Vector& axis, float degrees)
{
    // The axis must come in with unit length, as nothing normalises it here: (0, 0, 2) would put 4
    // into m[10] at 90 degrees. About +z by 90 degrees m[1] becomes -1, so +x turns to -y.
    const double r = degrees * kPi / 180.0;
    const double cs = std::cos(r), sn = std::sin(r), t = 1.0 - cs;
    const float ax = axis.x, ay = axis.y, az = axis.z;
    Matrix result;
    result.m[0] = double(ax * ax) * t + cs;
    result.m[1] = double(ax * ay) * t - az * sn;
    result.m[2] = double(ax * az) * t + ay * sn;
    result.m[4] = double(ax * ay) * t + az * sn;
    result.m[5] = double(ay * ay) * t + cs;
    result.m[6] = double(ay * az) * t - ax * sn;
    result.m[8] = double(ax * az) * t - ay * sn;
    result.m[9] = double(ay * az) * t + ax * sn;
    result.m[10] = double(az * az) * t + cs;
    return result;
}

void Matrix::SetAxes(const Vector& a, const Vector& b)
{
    // The axes fill rows, so for perpendicular a and b the matrix takes a's direction to +y and
    // b's to +z: a = (0, 2, 0) with b = (0, 0, 5) gives the identity. They must not be parallel,
    // or their cross product has no direction.
    Vector na(a), nb(b);
    na.Normalize();
    nb.Normalize();
    Vector c = na.Cross(nb);
    c.Normalize();
    SetIdentity();
    const Vector rows[3] = { c, na, nb };
    for (int r = 0; r < 3; ++r) {
        m[r] = rows[r].x;
        m[4 + r] = rows[r].y;
        m[8 + r] = rows[r].z;
    }
}

void Matrix::SetAxes(const VectorD& a, const VectorD& b)
{
    VectorD na(a), nb(b);
    na.Normalize();
    nb.Normalize();
    VectorD c = na.Cross(nb);
    c.Normalize();
    SetIdentity();
    const VectorD rows[3] = { c, na, nb };
    for (int r = 0; r < 3; ++r) {
        m[r] = rows[r].x;
        m[4 + r] = rows[r].y;
        m[8 + r] = rows[r].z;
    }
}

void Matrix::EulerAngles(double& ax, double& ay, double& az) const
{
    // For a pure rotation column 0 is (cos z cos y, sin z cos y, -sin y), so sy is the size of the
    // cosine of the y angle, not a sine. As it is not negative, ay stays within -90 to 90 degrees.
    // Scaled columns would distort ax, which compares elements of two columns.
    const double sy = std::sqrt(m[0] * m[0] + m[1] * m[1]);
    const double toDegrees = 180.0 / kPi;
    if (sy > 1.9073486328125e-6) {
        ax = std::atan2(m[6], m[10]);
        ay = std::atan2(-m[2], sy);
        az = std::atan2(m[1], m[0]);
    } else {
        // Here y is close to 90 or -90 degrees and m[0], m[1], m[6] and m[10] nearly vanish. The x
        // and z turns share one line, so the whole turn is credited to x.
        ax = std::atan2(-m[9], m[5]);
        ay = std::atan2(-m[2], sy);
        az = 0.0;
    }
    ax *= toDegrees;
    ay *= toDegrees;
    az *= toDegrees;
}

void Matrix::GetEulerAngles(Vector& out) const
{
    double ax, ay, az;
    EulerAngles(ax, ay, az);
    out = Vector(float(ax), float(ay), float(az));
}

void Matrix::GetEulerAngles(Point& out) const
{
    double ax, ay, az;
    EulerAngles(ax, ay, az);
    out = Point(float(ax), float(ay), float(az));
}

void Matrix::GetEulerAngles(PointD& out) const
{
    double ax, ay, az;
    EulerAngles(ax, ay, az);
    // The angles pass through float here too, so this overload gives the same values as the
    // others.
    out = PointD(float(ax), float(ay), float(az));
}

// Lengths carry no sign: an axis mirrored with -2 reports 2.
void Matrix::GetScale(float* sx, float* sy, float* sz) const
{
    *sx = float(std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]));
    *sy = float(std::sqrt(m[4] * m[4] + m[5] * m[5] + m[6] * m[6]));
    *sz = float(std::sqrt(m[8] * m[8] + m[9] * m[9] + m[10] * m[10]));
}

void Matrix::GetTranslation(Point& out) const { out = Point(float(m[12]), float(m[13]), float(m[14])); }

void Matrix::GetTranslation(Vector& out) const { out = Vector(float(m[12]), float(m[13]), float(m[14])); }

void Matrix::Log(const char* /*label*/) const
{
    for (int row = 0; row < 4; ++row) {
        // Each printed line is one matrix column, so the translation appears on the last line.
        qDebug().noquote() << QString::number(m[4 * row]) << QString::number(m[4 * row + 1])
                           << QString::number(m[4 * row + 2]) << QString::number(m[4 * row + 3]);
    }
}

} // namespace Zelk::Math
