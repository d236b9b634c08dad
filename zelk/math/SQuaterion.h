#pragma once

namespace Zelk::Math {

class Matrix;

// Rotation quaternion (w, x, y, z), scalar first, Hamilton convention. The same four doubles also
// serve as an axis-angle record: w holds the angle in degrees, x, y, z the axis.
class SQuaterion {
public:
    double w = 1.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    SQuaterion() = default;
    SQuaterion(double qw, double qx, double qy, double qz) : w(qw), x(qx), y(qy), z(qz) {}

    // out = a * b; out may alias a or b.
    static void Multiply(SQuaterion& out, const SQuaterion& a, const SQuaterion& b);
    void Conjugate();
    // Spherical interpolation, t = 0 gives a, t = 1 gives b, along the shorter arc. Not renormalised.
    static void Slerp(SQuaterion& out, const SQuaterion& a, const SQuaterion& b, double t);

    // Unit quaternion of the rotation part of m, taken through its Euler angles so that scale, shear
    // and translation drop out. Where the trace is not positive the large component comes out negative.
    void FromMatrix(const Matrix& m);
    // Rotation matrix of this unit quaternion, no translation.
    Matrix ToMatrix() const;
    void Log(const char* label) const;

    // Writes the angle (degrees) and the unit axis of the rotation part of m into out (axis-angle record).
    // Near 0 and 180 degrees the axis comes from the largest diagonal element; with NaN input the axis
    // is left as it was.
    static void AxisAngleFromMatrix(SQuaterion& out, const Matrix& m);
    // Half of the record's angle, in radians.
    static double HalfAngleRadians(const SQuaterion& record);
};

} // namespace Zelk::Math
