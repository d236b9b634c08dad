/*
 * Converts rotations between matrices, unit quaternions and axis-angle records, and multiplies and
 * interpolates the quaternions. A typical path is FromMatrix for two poses, Slerp between them and
 * ToMatrix for the result. Axis-angle records use the same four fields but hold degrees in w, so
 * they must not be passed to Multiply, Slerp or ToMatrix.
 */
#include "zelk/math/SQuaterion.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/PointD.h"

#include <QDebug>

#include <cmath>

namespace Zelk::Math {

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;

// Element of row r and column k of the column-major matrix.
inline double At(const Matrix& m, int r, int k) { return m.m[4 * k + r]; }

} // namespace

// The product applies b first and then a. All four results are computed before out is written,
// which is what allows out to alias an input.
void SQuaterion::Multiply(SQuaterion& out, const SQuaterion& a, const SQuaterion& b)
{
    const double rw = a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z;
    const double rx = a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y;
    const double ry = a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x;
    const double rz = a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w;
    out = SQuaterion(rw, rx, ry, rz);
}

// For a unit quaternion this is the inverse rotation.
void SQuaterion::Conjugate()
{
    x = -x;
    y = -y;
    z = -z;
}

void SQuaterion::Slerp(SQuaterion& out, const SQuaterion& a, const SQuaterion& b, double t)
{
    double d = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    // q and -q are the same rotation; flipping b keeps a tooth from turning the long way round.
    SQuaterion target = b;
    if (d < 0.0) {
        d = -d;
        target = SQuaterion(-b.w, -b.x, -b.y, -b.z);
    }
    // Rounding can push the dot product of equal unit quaternions above 1, where acos would give
    // NaN.
    if (d >= 1.0) {
        out = a;
        return;
    }
    // The weights follow the arc. With a = (1, 0, 0, 0), b = (0, 0, 0, 1) and t = 0.5, theta is 90
    // degrees and both weights are 0.7071, giving a quarter turn about z, halfway to b's half
    // turn.
    const double theta = std::acos(d);
    const double s = std::sqrt(1.0 - d * d);
    double fa = 0.5;
    double fb = 0.5;
    if (std::fabs(s) >= 0.001) {
        fa = std::sin((1.0 - t) * theta) / s;
        fb = std::sin(t * theta) / s;
    }
    out = SQuaterion(fa * a.w + fb * target.w, fa * a.x + fb * target.x, fa * a.y + fb * target.y,
                     fa * a.z + fb * target.z);
}

void SQuaterion::FromMatrix(const Matrix& m)
{
    PointD angles;
    m.GetEulerAngles(angles);
    // The turns must be rebuilt in the order that matches how GetEulerAngles splits them. The
    // angles pass through float, which limits the precision of the result.
    Matrix r;
    r.RotateZ(float(angles.z));
    r.RotateY(float(angles.y));
    r.RotateX(float(angles.x));

    // Each branch divides by four times the magnitude of a component known to be large, so for a
    // rotation s never falls below 2.
    const double trace = At(r, 0, 0) + At(r, 1, 1) + At(r, 2, 2);
    if (trace > 0.0) {
        const double s = 2.0 * std::sqrt(trace + 1.0);
        w = s / 4.0;
        x = (At(r, 2, 1) - At(r, 1, 2)) / s;
        y = (At(r, 0, 2) - At(r, 2, 0)) / s;
        z = (At(r, 1, 0) - At(r, 0, 1)) / s;
    } else if (At(r, 0, 0) > At(r, 1, 1) && At(r, 0, 0) > At(r, 2, 2)) {
        // All four components are negated together here and in the branches below, which leaves
        // the rotation the same. A half turn about x has the diagonal 1, -1, -1, so s = 4 and the
        // result is (0, -1, 0, 0).
        const double s = 2.0 * std::sqrt(1.0 + At(r, 0, 0) - At(r, 1, 1) - At(r, 2, 2));
        w = (At(r, 1, 2) - At(r, 2, 1)) / s;
        x = -s / 4.0;
        y = -(At(r, 0, 1) + At(r, 1, 0)) / s;
        z = -(At(r, 0, 2) + At(r, 2, 0)) / s;
    } else if (At(r, 1, 1) > At(r, 2, 2)) {
        const double s = 2.0 * std::sqrt(1.0 + At(r, 1, 1) - At(r, 0, 0) - At(r, 2, 2));
        w = (At(r, 2, 0) - At(r, 0, 2)) / s;
        x = -(At(r, 0, 1) + At(r, 1, 0)) / s;
        y = -s / 4.0;
        z = -(At(r, 1, 2) + At(r, 2, 1)) / s;
    } else {
        const double s = 2.0 * std::sqrt(1.0 + At(r, 2, 2) - At(r, 0, 0) - At(r, 1, 1));
        w = (At(r, 0, 1) - At(r, 1, 0)) / s;
        x = -(At(r, 0, 2) + At(r, 2, 0)) / s;
        y = -(At(r, 1, 2) + At(r, 2, 1)) / s;
        z = -s / 4.0;
    }
}

// Every term is a product of two components, so q and -q give the same matrix. A length other than
// 1 would distort the result.
Matrix SQuaterion::ToMatrix() const
{
    Matrix r;
    r.m[0] = 1.0 - 2.0 * (y * y + z * z);
    r.m[1] = 2.0 * (x * y + z * w);
    r.m[2] = 2.0 * (x * z - y * w);
    r.m[4] = 2.0 * (x * y - z * w);
    r.m[5] = 1.0 - 2.0 * (x * x + z * z);
    r.m[6] = 2.0 * (y * z + x * w);
    r.m[8] = 2.0 * (x * z + y * w);
    r.m[9] = 2.0 * (y * z - x * w);
    r.m[10] = 1.0 - 2.0 * (x * x + y * y);
    return r;
}

void SQuaterion::Log(const char* label) const
{
    qDebug().noquote() << label << w << x << y << z;
}

void SQuaterion::AxisAngleFromMatrix(SQuaterion& out, const Matrix& m)
{
    const Matrix r = m;
    // This is the cosine of the angle, limited below because rounding can carry it past 1 or -1.
    // The elements are used as they stand, so m must be free of scale and shear, unlike in
    // FromMatrix.
    const double q = (At(r, 0, 0) + At(r, 1, 1) + At(r, 2, 2) - 1.0) / 2.0;
    double angle = 0.0;
    if (q > 1.0)
        angle = 0.0;
    else if (q < -1.0)
        angle = kPi;
    else
        angle = std::acos(q);
    out.w = angle * 180.0 / kPi;

    // e is 4 sin^2 of the angle and f is 2 sin. A quarter turn about z has q = 0, e = 4 and f = 2,
    // so z = (1 + 1) / 2 = 1. The limit 1e-7 is reached about 0.009 degrees from 0 or 180.
    const double e = 4.0 - (2.0 * q) * (2.0 * q);
    if (e >= 1e-7) {
        const double f = std::sqrt(e);
        out.x = (At(r, 2, 1) - At(r, 1, 2)) / f;
        out.y = (At(r, 0, 2) - At(r, 2, 0)) / f;
        out.z = (At(r, 1, 0) - At(r, 0, 1)) / f;
        return;
    }
    // Near 0 and 180 degrees the antisymmetric part vanishes; the axis follows from the diagonal.
    // The largest signed element is taken: at a half turn about y or z the element -1 would be the
    // largest in magnitude and give a zero divisor.
    const double a0 = At(r, 0, 0);
    const double a1 = At(r, 1, 1);
    const double a2 = At(r, 2, 2);
    const double largest = std::fmax(a0, std::fmax(a1, a2));
    // At a half turn the diagonal element is 2 * x * x - 1, so k is 2 * |x| and dividing the
    // element 2 * x * y by it leaves y. Ties go to the first axis, so the identity gives angle 0
    // about (1, 0, 0).
    if (a0 == largest) {
        const double k = std::sqrt(2.0 * (At(r, 0, 0) + 1.0));
        out.x = k / 2.0;
        out.y = At(r, 0, 1) / k;
        out.z = At(r, 0, 2) / k;
    } else if (a1 == largest) {
        const double k = std::sqrt(2.0 * (At(r, 1, 1) + 1.0));
        out.x = At(r, 0, 1) / k;
        out.y = k / 2.0;
        out.z = At(r, 1, 2) / k;
    } else if (a2 == largest) {
        const double k = std::sqrt(2.0 * (At(r, 2, 2) + 1.0));
        out.x = At(r, 0, 2) / k;
        out.y = At(r, 1, 2) / k;
        out.z = k / 2.0;
    }
}

// Takes an axis-angle record, not a quaternion: w = 90 gives 0.7854.
double SQuaterion::HalfAngleRadians(const SQuaterion& record) { return record.w * 0.5 * kDegreesToRadians; }

} // namespace Zelk::Math
