/*
 * Checks vector, plane, colour and matrix arithmetic against results worked out by hand and, for
 * matrices, against GLM as an independent reference. The matrix test gives both sides the same
 * random elements, applies the same step to each and compares all sixteen numbers, which works
 * because both store a matrix column by column. Degenerate input such as zero vectors, points on
 * one line, a W of zero or a singular matrix is expected to give a fixed result, not an error.
 */
#include "programs/plexa/PlexaTypes.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace Plexa;

namespace {

void ExpectPoint(const CMyPoint& p, float x, float y, float z, float tolerance = 1e-6f)
{
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
    EXPECT_NEAR(p.z, z, tolerance);
}

} // namespace

TEST(PlexaTypesTest, VectorOperations)
{
    CMyVector v(3, 0, 4);
    Normalize(v);
    ExpectPoint(CMyPoint(v.x, v.y, v.z), 0.6f, 0.0f, 0.8f);
    // A zero vector has no direction; it stays zero instead of turning into NaN through a division
    // by zero.
    CMyVector zero;
    Normalize(zero);
    EXPECT_EQ(zero, CMyVector(0, 0, 0));
    EXPECT_DOUBLE_EQ(Length(CMyVector(3, 0, 4)), 5.0);

    // Two unit vectors whose dot product rounds above one.
    const float s = std::sqrt(0.5f);
    CMyVector a(s, s, 0);
    const CMyVector b(s * 1.0000001f, s * 1.0000001f, 0);
    // Makes sure that rounding really takes the product above one; otherwise the next check would
    // pass without any clamping.
    ASSERT_GT(double(a.x) * b.x + double(a.y) * b.y, 1.0);
    EXPECT_EQ(ClampedDot(a, b), 1.0f);
    EXPECT_EQ(ClampedDot(a, a * -1.0000002f), -1.0f);
    // NaN must come through the clamp. Comparisons with NaN are false, so a careless order of them
    // could return a bound instead.
    EXPECT_TRUE(std::isnan(ClampedDot(CMyVector(std::nanf(""), 0, 0), a)));

    CMyVector c;
    Cross(c, CMyVector(1, 0, 0), CMyVector(0, 1, 0));
    EXPECT_EQ(c, CMyVector(0, 0, 1));
}

TEST(PlexaTypesTest, TransformPointDividesByW)
{
    CMyMatrix m;
    // Elements 12 to 14 are the last column, the translation: (1, 1, 1) moves to (2, 3, 4).
    m.m[12] = 1;
    m.m[13] = 2;
    m.m[14] = 3;
    ExpectPoint(TransformPoint(CMyPoint(1, 1, 1), m), 2, 3, 4);
    // W is now 2, so (2, 3, 4) is halved.
    m.m[15] = 2;
    float w = 0;
    ExpectPoint(TransformPoint(CMyPoint(1, 1, 1), m, w), 1, 1.5f, 2);
    EXPECT_EQ(w, 2.0f);
    // With W at zero the result is the origin, not infinity.
    m.m[15] = 0;
    ExpectPoint(TransformPoint(CMyPoint(1, 1, 1), m), 0, 0, 0);
}

TEST(PlexaTypesTest, PlanesFromPointsFaceAwayFromCounterClockwisePoints)
{
    CMyPlane plane;
    plane.SetFromPoints(CMyPoint(0, 0, 0), CMyPoint(1, 0, 0), CMyPoint(0, 1, 0));
    // (1, 0, 0) cross (0, 1, 0) points to +z; the plane stores the opposite direction.
    EXPECT_EQ(plane.normal, CMyVector(0, 0, -1));
    EXPECT_FLOAT_EQ(plane.d, 0.0f);
    // The line from (0, 0, 5) to (0, 0, -5) crosses it at the origin; ProjectPoint finds the foot.
    ExpectPoint(plane.IntersectLine(CMyPoint(0, 0, -5), CMyPoint(0, 0, 5)), 0, 0, 0);
    ExpectPoint(plane.ProjectPoint(CMyPoint(2, 3, 7)), 2, 3, 0);
    ExpectPoint(plane.ProjectPoint(CMyPoint(2, 3, 0)), 2, 3, 0);

    // Parallel line: t is the numerator itself. Plane z = 1 through shifted points.
    CMyPlane raised;
    // IntersectLine starts from its second argument and heads for the first. Below, the direction
    // is (1, 0, 0) and t is -1, which leads from the origin to (-1, 0, 0).
    raised.SetFromPoints(CMyPoint(0, 0, 1), CMyPoint(1, 0, 1), CMyPoint(0, 1, 1));
    // a = b = 0, c = -1, d = 1: num = -(c * 0 + d) = -1 for from on z = 0.
    ExpectPoint(raised.IntersectLine(CMyPoint(1, 0, 0), CMyPoint(0, 0, 0)), -1, 0, 0);

    CMyPlane flat;
    flat.SetFromPoints(CMyPoint(0, 0, 0), CMyPoint(1, 1, 1), CMyPoint(2, 2, 2));
    EXPECT_EQ(flat.normal, CMyVector(0, 0, 0));
    EXPECT_EQ(flat.d, 0.0f);
    // With normal and d both zero the numerator is 0, so t is 0 and the starting point comes back.
    ExpectPoint(flat.IntersectLine(CMyPoint(5, 5, 5), CMyPoint(1, 2, 3)), 1, 2, 3);

    CMyPlane fromNormal;
    fromNormal.SetFromPointAndNormal(CMyPoint(0, 0, 2), CMyVector(0, 0, 4));
    EXPECT_EQ(fromNormal.normal, CMyVector(0, 0, 1));
    EXPECT_FLOAT_EQ(fromNormal.d, -8.0f);
}

TEST(PlexaTypesTest, PackedColoursIgnoreTheTopByte)
{
    // Red is the lowest byte: 0xB6BCE9 splits into blue B6 (182), green BC (188) and red E9 (233).
    // The second row has its top byte set and is still plain red.
    const struct {
        std::uint32_t packed;
        float r, g, b;
    } rows[] = {
        { 0xB6BCE9, 233 / 255.0f, 188 / 255.0f, 182 / 255.0f },
        { 0xFF0000FF, 1, 0, 0 },
        { 0x00FF00, 0, 1, 0 },
    };
    for (const auto& row : rows) {
        const CMyColor3 c = CMyColor3::FromPacked(row.packed);
        EXPECT_FLOAT_EQ(c.r, row.r) << std::hex << row.packed;
        EXPECT_FLOAT_EQ(c.g, row.g) << std::hex << row.packed;
        EXPECT_FLOAT_EQ(c.b, row.b) << std::hex << row.packed;
    }
}

namespace {

glm::dmat4 ToGlm(const CMyMatrix& m) { return glm::make_mat4(m.m); }

// The tolerance grows with the expected value: 1e-12 near zero, about 1e-9 near 1000. A failed
// ASSERT leaves only this helper, so the calling test goes on.
void ExpectSame(const CMyMatrix& ours, const glm::dmat4& theirs, const char* what)
{
    const double* t = glm::value_ptr(theirs);
    for (int i = 0; i < 16; ++i)
        ASSERT_NEAR(ours.m[i], t[i], 1e-12 * (1.0 + std::fabs(t[i]))) << what << " element " << i;
}

} // namespace

TEST(PlexaTypesTest, MatrixOperationsMatchOpenGLConventions)
{
    // The fixed seed repeats the same matrices on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-10.0f, 10.0f);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
    // The matrix class takes degrees, GLM radians.
    const double toRadians = 3.14159265358979323846 / 180.0;
    for (int round = 0; round < 1000; ++round) {
        CMyMatrix m;
        for (double& e : m.m)
            e = value(random);
        const glm::dmat4 g = ToGlm(m);

        CMyMatrix t = m;
        const float x = value(random), y = value(random), z = value(random);
        t.Translate(x, y, z);
        // GLM multiplies the new step on the right, so it acts on a point before what the matrix
        // already holds. The rotations and Multiply are held to the same order.
        ExpectSame(t, glm::translate(g, glm::dvec3(x, y, z)), "Translate");

        const float a = angle(random);
        const glm::dvec3 axes[3] = { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } };
        for (int axis = 0; axis < 3; ++axis) {
            CMyMatrix r = m;
            if (axis == 0)
                r.RotateX(a);
            else if (axis == 1)
                r.RotateY(a);
            else
                r.RotateZ(a);
            ExpectSame(r, glm::rotate(g, double(a) * toRadians, axes[axis]), "Rotate");
        }

        CMyMatrix n;
        for (double& e : n.m)
            e = value(random);
        CMyMatrix product = m;
        product.Multiply(n);
        ExpectSame(product, g * ToGlm(n), "Multiply");

        CMyMatrix inverse = m;
        const double det = glm::determinant(g);
        EXPECT_NEAR(m.Determinant(), det, 1e-9 * (1.0 + std::fabs(det)));
        // Close to singular, rounding errors in the inverse grow beyond the tolerance, so such
        // matrices are left out.
        if (std::fabs(det) > 1e-3) {
            ASSERT_TRUE(inverse.Invert());
            const glm::dmat4 gi = glm::inverse(g);
            const double* e = glm::value_ptr(gi);
            for (int i = 0; i < 16; ++i)
                ASSERT_NEAR(inverse.m[i], e[i], 1e-8 * (1.0 + std::fabs(e[i])));
        }
    }

    // A singular matrix is left as it was.
    CMyMatrix singular;
    // A new matrix is the identity; clearing one diagonal element makes the determinant zero.
    singular.m[0] = 0;
    const CMyMatrix before = singular;
    EXPECT_FALSE(singular.Invert());
    EXPECT_EQ(singular, before);

    // A quarter turn about z carries x onto y.
    CMyMatrix quarter;
    quarter.RotateZ(90.0f);
    const CMyPoint turned = TransformPoint(CMyPoint(1, 0, 0), quarter);
    ExpectPoint(turned, 0, 1, 0);

    // Axes from equal directions: the first row (their cross product) is zero.
    CMyMatrix axes;
    axes.SetAxes(CMyVector(0, 3, 0), CMyVector(0, 3, 0));
    // Elements 0, 4 and 8 form the first row, because storage runs by columns.
    EXPECT_EQ(axes.m[0], 0.0);
    EXPECT_EQ(axes.m[4], 0.0);
    EXPECT_EQ(axes.m[8], 0.0);
    // Rows two and three are the unit directions themselves.
    EXPECT_EQ(axes.m[5], 1.0);
    // Both directions of length 3 become (0, 1, 0), so rows two and three each have their 1 in the
    // second column, at elements 5 and 6.
    EXPECT_EQ(axes.m[6], 1.0);
    EXPECT_EQ(axes.m[15], 1.0);
}
