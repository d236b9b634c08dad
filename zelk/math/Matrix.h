#pragma once

#include "zelk/math/VectorD.h"

namespace Zelk::Math {

// 4x4 transform of doubles in OpenGL's column-major layout: element (row r, column k) is m[4k + r],
// the translation is m[12..14]. Points are column vectors; in A.Multiply(B) B acts first.
class Matrix {
public:
    double m[16];

    Matrix() { SetIdentity(); }

    void SetIdentity();
    double& operator[](int i) { return m[i]; }
    double operator[](int i) const { return m[i]; }
    const double* Data() const { return m; }

    // Exact element comparison; a NaN element makes == false and != true.
    bool operator==(const Matrix& o) const;
    bool operator!=(const Matrix& o) const { return !(*this == o); }
    // False when any element is NaN; infinities count as valid.
    bool IsValid() const;

    void Add(const Matrix& other);
    void MultiplyScalar(float s);
    // this = this * other.
    void Multiply(const Matrix& other);
    void Transpose();
    double Determinant() const;
    // Full 4x4 inverse. Fails, leaving the matrix unchanged, when |det| < 1e-10 or det is not finite.
    bool Invert();

    // this = this * T(x, y, z).
    void Translate(float x, float y, float z);
    // this = this * S(sx, sy, sz).
    void Scale(float sx, float sy, float sz);
    // this = this * R, right-handed by +degrees about the axis.
    void RotateX(float degrees);
    void RotateY(float degrees);
    void RotateZ(float degrees);
    // A matrix turning points by -degrees about the unit axis: Rotation(x, d) == identity.RotateX(-d).
    static Matrix Rotation(const Vector& axis, float degrees);

    // Identity with upper 3x3 rows normalize(a x b), normalize(a), normalize(b); b is not orthogonalised.
    void SetAxes(const Vector& a, const Vector& b);
    void SetAxes(const VectorD& a, const VectorD& b);

    // Angles (degrees) with R = Rz(z) * Ry(y) * Rx(x); z = 0 in gimbal lock.
    void GetEulerAngles(Vector& out) const;
    void GetEulerAngles(Point& out) const;
    void GetEulerAngles(PointD& out) const;
    // Lengths of the first three columns.
    void GetScale(float* sx, float* sy, float* sz) const;
    void GetTranslation(Point& out) const;
    void GetTranslation(Vector& out) const;

    // Writes the elements in storage order, four per line, to the debug output; the label is not printed.
    void Log(const char* label) const;

private:
    void EulerAngles(double& ax, double& ay, double& az) const;
};

} // namespace Zelk::Math
