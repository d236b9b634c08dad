#pragma once

#include "zelk/math/SQuaterion.h"
#include "zelk/math/VectorD.h"

namespace Zelk::Math {

class Matrix;

// Unit dual quaternion of a rigid motion: rotate by the real part, then translate by
// t = 2 * vec(dual * conj(real)). Used to move a tooth along a helix by a fraction of a motion.
class DQuaterion {
public:
    double tolerance = 1e-6;
    SQuaterion real;
    SQuaterion dual{0.0, 0.0, 0.0, 0.0};

    DQuaterion() = default;
    DQuaterion(double rw, double rx, double ry, double rz, double dw, double dx, double dy, double dz)
        : real(rw, rx, ry, rz), dual(dw, dx, dy, dz)
    {
    }
    DQuaterion(const SQuaterion& r, const SQuaterion& d) : real(r), dual(d) {}

    // out = a * b (b acts first); out may alias a or b.
    static void Multiply(DQuaterion& out, const DQuaterion& a, const DQuaterion& b);
    // Negates the vector parts of both the real and the dual quaternion.
    void Conjugate();
    // Negates rx, ry, rz and dw: the combined conjugate.
    void ConjugateBoth();

    // Screw motion: a turn by angle (degrees) about the unit axis through point, and a slide of
    // translation along it.
    static void FromScrew(DQuaterion& out, double angle, double translation, const VectorD& axis,
                          const VectorD& point);

    // Screw parameters of this motion. A motion with no turn (|vec(real)| at most the tolerance) is a
    // pure translation: its axis is the sliding direction and its point the origin.
    // The angle is in degrees within [0, 360]; rounding that pushes |rw| past 1 is clamped.
    double GetScrewAngle() const;
    double GetScrewTranslation() const;
    VectorD GetScrewAxis() const;
    VectorD GetScrewMoment() const;
    // Point of the screw axis nearest the origin.
    VectorD GetScrewPoint() const;

    Matrix ToMatrix() const;
    void Log(const char* label) const;

    static VectorD Cross(const VectorD& a, const VectorD& b);
    // v / |v| when |v| exceeds 1e-6 (in single precision), v unchanged otherwise.
    static VectorD NormalizeSafe(const VectorD& v);
};

} // namespace Zelk::Math
