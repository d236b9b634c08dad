/*
 * Checks the matrix against hand-worked points, its own inverse and its Euler decomposition.
 * Points stand on the left of the product, yet each Rotate, Translate or Scale call multiplies on
 * the right, so the last call made acts on a point first. A default-constructed matrix is the
 * identity and serves as the starting point. Entries are stored by columns: translation sits in
 * m[12] to m[14], the bottom row in m[3], m[7], m[11] and m[15].
 */
#include "support/ExpectNear.h"
#include "support/Translations.h"

#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace Zelk::Math;
using ZelkTest::ExpectNear;
using ZelkTest::Translation;

namespace {

// Composes T Rz Ry Rx S. The scales stay between 0.2 and 3, so the determinant, their product,
// lies between 0.008 and 27 and the inverse test can rely on Invert succeeding.
Matrix RandomAffine(std::mt19937& rng)
{
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f), offset(-50.0f, 50.0f), scale(0.2f, 3.0f);
    Matrix m;
    m.Translate(offset(rng), offset(rng), offset(rng));
    m.RotateZ(angle(rng));
    m.RotateY(angle(rng));
    m.RotateX(angle(rng));
    m.Scale(scale(rng), scale(rng), scale(rng));
    return m;
}

} // namespace

TEST(MatrixTest, IdentityAndExactComparison)
{
    Matrix m;
    Matrix identity;
    identity.SetIdentity();
    EXPECT_EQ(m, identity);
    std::mt19937 rng(7);
    Matrix a = RandomAffine(rng);
    Matrix b = a;
    b.Multiply(identity);
    EXPECT_EQ(a, b);

    b.m[5] += 1e-300;
    // A relative change of 1e-15 spans several double steps, so it survives rounding and shows
    // that equality has no tolerance. A zero entry has nothing to scale and gets 1e-300.
    b.m[5] = a.m[5] + (a.m[5] == 0 ? 1e-300 : a.m[5] * 1e-15);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a == b);

    Matrix nan;
    nan.m[3] = std::numeric_limits<double>::quiet_NaN();
    // NaN compares unequal to itself, so the matrix does too. IsValid rejects NaN but accepts
    // infinity.
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan.IsValid());
    Matrix inf;
    inf.m[12] = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(inf.IsValid());
}

TEST(MatrixTest, TranslationMovesPointsAndVectors)
{
    const Matrix t = Translation(1, 2, 3);
    EXPECT_EQ(Point(0, 0, 0) * t, Point(1, 2, 3));
    // A vector is moved too: directions that must not move are turned by a matrix without translation.
    EXPECT_EQ(Vector(0, 0, 0) * t, Vector(1, 2, 3));
    float w = 0;
    Point p(1, 1, 1);
    p.Transform(t, &w);
    EXPECT_EQ(w, 1.0f);
    EXPECT_EQ(p, Point(2, 3, 4));
}

TEST(MatrixTest, ProductAppliesRightOperandFirst)
{
    Matrix a;
    a.RotateZ(90);
    const Matrix b = Translation(1, 0, 0);
    Matrix ab = a;
    ab.Multiply(b);
    const Point p(0, 0, 0);
    // With b first, the origin moves to (1, 0, 0) and then turns to (0, 1, 0). The opposite order
    // would leave it at (1, 0, 0).
    ExpectNear(p * ab, (p * b) * a, 1e-5f);
    ExpectNear(p * ab, Point(0, 1, 0), 1e-5f);
}

TEST(MatrixTest, AxisRotationsAndTheirSense)
{
    struct Row {
        const char* name;
        char axis;
        float degrees;
        Point in, out;
    } rows[] = {
        { "z 90", 'z', 90, { 1, 0, 0 }, { 0, 1, 0 } },
        { "x 90", 'x', 90, { 0, 1, 0 }, { 0, 0, 1 } },
        { "y 90", 'y', 90, { 0, 0, 1 }, { 1, 0, 0 } },
        { "z -90", 'z', -90, { 1, 0, 0 }, { 0, -1, 0 } },
        { "x 180", 'x', 180, { 0, 1, 1 }, { 0, -1, -1 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Matrix m;
        if (row.axis == 'x')
            m.RotateX(row.degrees);
        else if (row.axis == 'y')
            m.RotateY(row.degrees);
        else
            m.RotateZ(row.degrees);
        ExpectNear(row.in * m, row.out, 1e-5f);
    }
    // The free rotation turns the other way.
    ExpectNear(Point(1, 0, 0) * Matrix::Rotation(Vector(0, 0, 1), 90), Point(0, -1, 0), 1e-5f);
    // These angles avoid multiples of 90, so sine and cosine both count and a swapped sign shows
    // up.
    for (float d : { 17.0f, -63.0f, 120.0f }) {
        Matrix byAxis;
        byAxis.RotateX(-d);
        ExpectNear(Matrix::Rotation(Vector(1, 0, 0), d), byAxis, 1e-7);
    }
}

TEST(MatrixTest, RotationAboutAnArbitraryPoint)
{
    // Turning 90 degrees about the z axis through (1, 1, 0): T(c) R T(-c).
    Matrix m = Translation(1, 1, 0);
    m.RotateZ(90);
    m.Translate(-1, -1, 0);
    // Traced from the right: (2, 1, 0) shifts to (1, 0, 0), turns to (0, 1, 0) and shifts back to
    // (1, 2, 0). The second point lies on the axis and stays put.
    ExpectNear(Point(2, 1, 0) * m, Point(1, 2, 0), 1e-5f);
    ExpectNear(Point(1, 1, 5) * m, Point(1, 1, 5), 1e-5f);
}

TEST(MatrixTest, InverseTimesMatrixIsIdentity)
{
    std::mt19937 rng(42);
    for (int i = 0; i < 200; ++i) {
        const Matrix m = RandomAffine(rng);
        Matrix inv = m;
        ASSERT_TRUE(inv.Invert());
        Matrix product = m;
        product.Multiply(inv);
        ExpectNear(product, Matrix(), 1e-9);
    }
    Matrix t = Translation(1, 2, 3);
    ASSERT_TRUE(t.Invert());
    ExpectNear(t, Translation(-1, -2, -3), 1e-12);
}

TEST(MatrixTest, InvertRefusesSingularNearSingularAndNonFinite)
{
    struct Row {
        const char* name;
        Matrix m;
    };
    Matrix tiny;
    tiny.m[0] = 1e-11; // determinant 1e-11
    Matrix singular;
    singular.m[5] = 0;
    Matrix nan;
    nan.m[0] = std::numeric_limits<double>::quiet_NaN();
    Matrix inf;
    inf.m[0] = std::numeric_limits<double>::infinity();
    const Row rows[] = { { "determinant 1e-11", tiny }, { "singular", singular }, { "NaN", nan }, { "infinite", inf } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Matrix m = row.m;
        EXPECT_FALSE(m.Invert());
        for (int i = 0; i < 16; ++i) {
            // NaN entries can't be compared by value; the remaining entries must show that a
            // refused Invert leaves the matrix as it was.
            if (!std::isnan(row.m.m[i])) {
                EXPECT_EQ(m.m[i], row.m.m[i]);
            }
        }
    }
    // The determinant is computed as nonzero, so the refusal above comes from a threshold and not
    // from a test for exact zero.
    EXPECT_NEAR(tiny.Determinant(), 1e-11, 1e-20);
}

TEST(MatrixTest, EulerAnglesRoundTrip)
{
    struct Row {
        float x, y, z;
    } rows[] = { { 0, 0, 0 }, { 10, 20, 30 }, { -45, 60, 170 }, { 89, -30, -120 }, { 0, -75, 5 } };
    for (const auto& row : rows) {
        Matrix m;
        // GetEulerAngles assumes this Z, Y, X call order. The y angles stay inside -90 to 90,
        // where the decomposition gives back the same three numbers.
        m.RotateZ(row.z);
        m.RotateY(row.y);
        m.RotateX(row.x);
        Vector angles;
        m.GetEulerAngles(angles);
        EXPECT_NEAR(angles.x, row.x, 1e-3);
        EXPECT_NEAR(angles.y, row.y, 1e-3);
        EXPECT_NEAR(angles.z, row.z, 1e-3);
        PointD anglesD;
        m.GetEulerAngles(anglesD);
        EXPECT_EQ(anglesD.x, double(angles.x));
    }
    // At y = 90 the x and z turns share one axis and can't be told apart; z is reported as exactly
    // 0.
    Matrix lock;
    lock.RotateY(90);
    Point angles;
    lock.GetEulerAngles(angles);
    EXPECT_NEAR(angles.y, 90.0f, 1e-4);
    EXPECT_EQ(angles.z, 0.0f);
}

TEST(MatrixTest, ZeroBottomRowLeavesPointUndivided)
{
    Matrix m;
    m.m[15] = 0;
    // Starts at a value the transform can't yield here, so the 0 below proves that w was written.
    float w = -1;
    Point p(1, 2, 3);
    p.Transform(m, &w);
    EXPECT_EQ(w, 0.0f);
    EXPECT_EQ(p, Point(1, 2, 3));

    Matrix projective;
    projective.m[15] = 2;
    // w is 2 for this point, and the coordinates are divided by it.
    EXPECT_EQ(Point(2, 4, 6) * projective, Point(1, 2, 3));
    EXPECT_EQ(PointD(2, 4, 6) * projective, PointD(1, 2, 3));
}

TEST(MatrixTest, DoubleTransformsKeepFloatPrecision)
{
    Matrix m = Translation(0.1f, 0, 0);
    const PointD p = PointD(1.0 / 3.0, 0, 0) * m;
    // The sum is formed in double, then rounded to float and widened again, so PointD results
    // carry float precision.
    EXPECT_EQ(p.x, double(float(1.0 / 3.0 + double(0.1f))));
}

TEST(MatrixTest, ScaleTransposeAxesAndTranslation)
{
    Matrix m;
    m.Scale(2, 3, 4);
    float sx, sy, sz;
    m.GetScale(&sx, &sy, &sz);
    EXPECT_FLOAT_EQ(sx, 2);
    EXPECT_FLOAT_EQ(sy, 3);
    EXPECT_FLOAT_EQ(sz, 4);
    EXPECT_DOUBLE_EQ(m.Determinant(), 24.0);

    Matrix t = Translation(5, 6, 7);
    Point tr;
    t.GetTranslation(tr);
    EXPECT_EQ(tr, Point(5, 6, 7));
    t.Transpose();
    EXPECT_EQ(t.m[3], 5.0);
    EXPECT_EQ(t.m[12], 0.0);

    Matrix axes;
    axes.SetAxes(Vector(0, 2, 0), Vector(0, 0, 3));
    // Rows: a x b = x, a = y, b = z: the identity.
    ExpectNear(axes, Matrix(), 1e-7);
    // Row 0 is a x b, row 1 is a, row 2 is b; row 0, column 2 is therefore m[8].
    axes.SetAxes(VectorD(1, 0, 0), VectorD(0, 1, 0));
    EXPECT_NEAR(axes.m[8], 1.0, 1e-12); // row 0 = z axis
    EXPECT_NEAR(axes.m[1], 1.0, 1e-12); // row 1 = x axis

    Matrix sum;
    sum.Add(Matrix());
    sum.MultiplyScalar(0.5f);
    ExpectNear(sum, Matrix(), 0);
}
