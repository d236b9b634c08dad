/*
 * Builds a rigid motion from screw parameters, composes such motions and reads the screw or a
 * matrix back out. The readers share one test: the length of the real part's vector against the
 * object's tolerance decides between a turn and a pure slide. They also build on each other, the
 * point coming from axis and moment, and the axis of a slide from its translation. The formulas
 * take the real part as unit length, and nothing here renormalises it.
 */
#include "zelk/math/DQuaterion.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace Zelk::Math {

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;

// Ignores w. For a unit real part this is |sin| of half the turn, so a tolerance of 1e-6 treats
// turns below roughly 0.0001 degrees as none.
double VectorLength(const SQuaterion& q) { return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z); }

} // namespace

void DQuaterion::Multiply(DQuaterion& out, const DQuaterion& a, const DQuaterion& b)
{
    SQuaterion real;
    SQuaterion first;
    SQuaterion second;
    SQuaterion::Multiply(real, a.real, b.real);
    SQuaterion::Multiply(first, a.real, b.dual);
    SQuaterion::Multiply(second, a.dual, b.real);
    // Written only after all three products are done, which is what lets out alias an operand. The
    // tolerance of out stays as it was.
    out.real = real;
    out.dual = SQuaterion(first.w + second.w, first.x + second.x, first.y + second.y, first.z + second.z);
}

void DQuaterion::Conjugate()
{
    real.Conjugate();
    dual.Conjugate();
}

void DQuaterion::ConjugateBoth()
{
    real.Conjugate();
    dual.w = -dual.w;
}

void DQuaterion::FromScrew(DQuaterion& out, double angle, double translation, const VectorD& axis,
                           const VectorD& point)
{
    const double h = angle * 0.5 * kDegreesToRadians;
    const double c = std::cos(h);
    const double s = std::sin(h);
    const VectorD moment = Cross(point, axis);
    const double half = translation / 2.0;
    out.tolerance = 1e-6;
    // Angle 180, translation 4, axis (0,0,1) and point (1,0,0) give real (0,0,0,1) and dual
    // (-2,0,-1,0); ToMatrix then yields the translation (2,0,4).
    out.real = SQuaterion(c, s * axis.x, s * axis.y, s * axis.z);
    out.dual = SQuaterion(-half * s, half * c * axis.x + s * moment.x, half * c * axis.y + s * moment.y,
                          half * c * axis.z + s * moment.z);
}

double DQuaterion::GetScrewAngle() const
{
    // Products of unit quaternions drift a few ulps past 1; acos would give NaN there.
    const double w = std::clamp(real.w, -1.0, 1.0);
    return 2.0 * std::acos(w) * 180.0 / kPi;
}

double DQuaterion::GetScrewTranslation() const
{
    const double s = VectorLength(real);
    if (tolerance < s)
        return -2.0 * dual.w / s;
    // Never negative, since a slide's direction is carried by GetScrewAxis.
    return 2.0 * VectorLength(dual);
}

VectorD DQuaterion::GetScrewAxis() const
{
    const double s = VectorLength(real);
    if (tolerance < s)
        return VectorD(real.x / s, real.y / s, real.z / s);
    const double d = GetScrewTranslation();
    if (d > 0.0)
        return VectorD(2.0 * dual.x / d, 2.0 * dual.y / d, 2.0 * dual.z / d);
    // Neither turn nor slide, so no direction exists; callers must expect a zero vector.
    return VectorD(0.0, 0.0, 0.0);
}

VectorD DQuaterion::GetScrewMoment() const
{
    const double s = VectorLength(real);
    if (s < tolerance)
        return VectorD(1.0, 0.0, 0.0);
    // Removes the slide's share along the axis from the dual vector, leaving point x axis.
    const double k = dual.w * real.w / (s * s * s);
    return VectorD(dual.x / s + k * real.x, dual.y / s + k * real.y, dual.z / s + k * real.z);
}

VectorD DQuaterion::GetScrewPoint() const
{
    // The moment's (1,0,0) fallback is never used here.
    if (tolerance < VectorLength(real))
        return Cross(GetScrewAxis(), GetScrewMoment());
    return VectorD(0.0, 0.0, 0.0);
}

Matrix DQuaterion::ToMatrix() const
{
    const double w = real.w, x = real.x, y = real.y, z = real.z;
    const double dw = dual.w, dx = dual.x, dy = dual.y, dz = dual.z;
    Matrix r = real.ToMatrix();
    r.m[12] = 2.0 * (w * dx - dw * x + y * dz - z * dy);
    r.m[13] = 2.0 * (w * dy - dw * y + z * dx - x * dz);
    r.m[14] = 2.0 * (w * dz - dw * z + x * dy - y * dx);
    return r;
}

void DQuaterion::Log(const char* label) const
{
    qDebug().noquote() << label << real.w << real.x << real.y << real.z << dual.w << dual.x << dual.y << dual.z;
}

VectorD DQuaterion::Cross(const VectorD& a, const VectorD& b)
{
    return VectorD(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

VectorD DQuaterion::NormalizeSafe(const VectorD& v)
{
    const double length = v.Length();
    if (length > double(1e-6f))
        return VectorD(v.x / length, v.y / length, v.z / length);
    return v;
}

} // namespace Zelk::Math
