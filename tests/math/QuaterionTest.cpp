/*
 * Checks rotations held as quaternions and rigid motions held as dual quaternions against matrices
 * and values worked out by hand. Results are either turned into matrices, where q and -q look the
 * same, or compared component by component, where the sign counts. The dual quaternion tests read
 * a motion as a screw (angle, slide, axis and a point on the axis) and build it again from these,
 * which is also how a fraction of a motion is formed. In a product the right-hand factor acts
 * first.
 */
#include "support/ExpectNear.h"

#include "zelk/math/DQuaterion.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/SQuaterion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Zelk::Math;
using ZelkTest::ExpectNear;

namespace {

// Sine and cosine of 45 degrees, the half angle of a quarter turn.
const double kS45 = std::sqrt(0.5);

// Rotation by degrees about a unit axis as a quaternion.
SQuaterion AxisAngle(double degrees, double ax, double ay, double az)
{
    // A quaternion holds the half angle, hence 360 and not 180: 90 degrees give pi/4. The axis
    // must have length 1, or the result is not a unit quaternion.
    const double h = degrees * kPi / 360.0;
    return SQuaterion(std::cos(h), std::sin(h) * ax, std::sin(h) * ay, std::sin(h) * az);
}

Matrix RotationZ(float degrees)
{
    Matrix m;
    m.RotateZ(degrees);
    return m;
}

// a is taken by value because Multiply works in place.
Matrix Product(Matrix a, const Matrix& b)
{
    a.Multiply(b);
    return a;
}

void ExpectNearQuaterion(const SQuaterion& a, const SQuaterion& b, double tolerance)
{
    EXPECT_NEAR(a.w, b.w, tolerance);
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Elements are stored column by column, with the translation in 12 to 14. The bottom row is not
// used, so this does not serve for projections.
VectorD Apply(const Matrix& m, const VectorD& p)
{
    return VectorD(m.m[0] * p.x + m.m[4] * p.y + m.m[8] * p.z + m.m[12],
                   m.m[1] * p.x + m.m[5] * p.y + m.m[9] * p.z + m.m[13],
                   m.m[2] * p.x + m.m[6] * p.y + m.m[10] * p.z + m.m[14]);
}

// The motion of a matrix as a dual quaternion, the way the scene builds it: the rotation from the
// axis and angle of the rotation part, then the translation applied after it.
DQuaterion MotionOf(const Matrix& m)
{
    // Once filled, record is not a rotation: w holds the angle in degrees and x, y, z the axis.
    // HalfAngleRadians turns that w into the angle cos and sin need, pi/4 for 90 degrees.
    SQuaterion record;
    SQuaterion::AxisAngleFromMatrix(record, m);
    const double h = SQuaterion::HalfAngleRadians(record);
    const DQuaterion rotation(SQuaterion(std::cos(h), std::sin(h) * record.x, std::sin(h) * record.y,
                                         std::sin(h) * record.z),
                              SQuaterion(0, 0, 0, 0));
    // A translation has real part 1 and half the offset in the dual part, so a slide of 4 is
    // stored as 2.
    const DQuaterion translation(1, 0, 0, 0, 0, m.m[12] / 2, m.m[13] / 2, m.m[14] / 2);
    DQuaterion motion;
    // The translation is the left factor so that it acts last; the other way round, the rotation
    // would turn the offset as well.
    DQuaterion::Multiply(motion, translation, rotation);
    return motion;
}

} // namespace

TEST(SQuaterionTest, SlerpAgainstHandComputedRotations)
{
    const SQuaterion identity(1, 0, 0, 0);
    const SQuaterion z90 = AxisAngle(90, 0, 0, 1);
    const SQuaterion z170 = AxisAngle(170, 0, 0, 1);
    // From 170 to -170 the short way is 20 degrees through 180, so the middle is 180 and the end
    // 190, the same rotation as -170.
    const SQuaterion zMinus170 = AxisAngle(-170, 0, 0, 1);
    const SQuaterion x120 = AxisAngle(120, 1, 0, 0);
    const SQuaterion negatedZ90(-z90.w, -z90.x, -z90.y, -z90.z);
    struct Row {
        const char* name;
        SQuaterion a, b;
        double t;
        Matrix expected;
    };
    Matrix x60;
    x60.RotateX(60);
    Matrix x30;
    x30.RotateX(30);
    const Row rows[] = {
        {"start", identity, z90, 0.0, Matrix()},
        {"middle", identity, z90, 0.5, RotationZ(45)},
        {"end", identity, z90, 1.0, RotationZ(90)},
        {"quarter about x", identity, x120, 0.25, x30},
        {"half about x", identity, x120, 0.5, x60},
        // The same rotation given by the other sign must not send the tooth the long way round.
        {"negated target middle", identity, negatedZ90, 0.5, RotationZ(45)},
        {"across 180 degrees", z170, zMinus170, 0.5, RotationZ(180)},
        {"across 180 degrees start", z170, zMinus170, 0.0, RotationZ(170)},
        {"across 180 degrees end", z170, zMinus170, 1.0, RotationZ(190)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SQuaterion out;
        SQuaterion::Slerp(out, row.a, row.b, row.t);
        ExpectNear(out.ToMatrix(), row.expected, 1e-6);
        EXPECT_NEAR(out.w * out.w + out.x * out.x + out.y * out.y + out.z * out.z, 1.0, 1e-12);
    }
}

TEST(SQuaterionTest, SlerpDegenerateCases)
{
    const SQuaterion q = AxisAngle(40, 0, 1, 0);
    const SQuaterion minusQ(-q.w, -q.x, -q.y, -q.z);
    const SQuaterion near = AxisAngle(40.01, 0, 1, 0);
    SQuaterion out;

    SQuaterion::Slerp(out, q, q, 0.7);
    ExpectNearQuaterion(out, q, 1e-15);

    // q and -q are one rotation, so halfway between them is still q. Averaged without turning one
    // sign round, they would cancel to zero.
    SQuaterion::Slerp(out, q, minusQ, 0.5);
    ExpectNearQuaterion(out, q, 1e-15);

    // Nearly equal rotations are averaged instead of dividing by a vanishing sine.
    SQuaterion::Slerp(out, q, near, 0.9);
    // Although t is 0.9, the plain mean is expected, about 40.005 degrees and not 40.009, and it
    // is not scaled back to length 1.
    ExpectNearQuaterion(out, SQuaterion((q.w + near.w) / 2, 0, (q.y + near.y) / 2, 0), 1e-15);
    EXPECT_TRUE(std::isfinite(out.w));
}

TEST(SQuaterionTest, MultiplyComposesLikeMatrices)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-1, 1), angle(-180, 180);
    for (int i = 0; i < 20; ++i) {
        VectorD axisA(u(rng), u(rng), u(rng)), axisB(u(rng), u(rng), u(rng));
        axisA.Normalize();
        axisB.Normalize();
        const SQuaterion a = AxisAngle(angle(rng), axisA.x, axisA.y, axisA.z);
        const SQuaterion b = AxisAngle(angle(rng), axisB.x, axisB.y, axisB.z);
        SQuaterion ab;
        SQuaterion::Multiply(ab, a, b);
        ExpectNear(ab.ToMatrix(), Product(a.ToMatrix(), b.ToMatrix()), 1e-12);

        SQuaterion inverse = a;
        // The conjugate of a unit quaternion is its inverse, and the product has to come out as
        // +1, not -1.
        inverse.Conjugate();
        SQuaterion::Multiply(ab, a, inverse);
        ExpectNearQuaterion(ab, SQuaterion(1, 0, 0, 0), 1e-12);
    }
}

TEST(SQuaterionTest, FromMatrixKeepsOnlyTheRotation)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> angle(-179, 179), offset(-40, 40), scale(0.3f, 4.0f);
    for (int i = 0; i < 30; ++i) {
        Matrix rotation;
        rotation.RotateZ(angle(rng));
        rotation.RotateY(angle(rng) / 2);
        rotation.RotateX(angle(rng));
        Matrix full;
        full.Translate(offset(rng), offset(rng), offset(rng));
        const float s = scale(rng);
        full.Multiply(rotation);
        // Each call multiplies on the right, so a point is scaled, rotated and then moved. The
        // scale is the same on all three axes: it lengthens the columns without skewing them, and
        // FromMatrix must take it out along with the offset.
        full.Scale(s, s, s);

        SQuaterion fromRotation;
        SQuaterion fromFull;
        fromRotation.FromMatrix(rotation);
        fromFull.FromMatrix(full);
        ExpectNearQuaterion(fromFull, fromRotation, 1e-5);
        ExpectNear(fromRotation.ToMatrix(), rotation, 1e-5);
    }
}

TEST(SQuaterionTest, FromMatrixSignsOfTheDiagonalBranches)
{
    struct Row {
        const char* name;
        Matrix m;
        SQuaterion expected;
    };
    Matrix x180, y180, z180;
    x180.RotateX(180);
    y180.RotateY(180);
    z180.RotateZ(180);
    // The trace is 3 for the identity and 1 for the quarter turn, but -1 for the half turns, where
    // w is 0 and cannot be divided by.
    const Row rows[] = {
        {"identity", Matrix(), SQuaterion(1, 0, 0, 0)},
        {"z 90", RotationZ(90), SQuaterion(kS45, 0, 0, kS45)},
        // Without a positive trace the large component comes out negative.
        {"x 180", x180, SQuaterion(0, -1, 0, 0)},
        {"y 180", y180, SQuaterion(0, 0, -1, 0)},
        {"z 180", z180, SQuaterion(0, 0, 0, -1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SQuaterion q;
        q.FromMatrix(row.m);
        ExpectNearQuaterion(q, row.expected, 1e-6);
    }
}

TEST(SQuaterionTest, AxisAngleFromMatrix)
{
    Matrix x180, y180, tilted;
    x180.RotateX(180);
    y180.RotateY(180);
    VectorD axis(1, 2, 3);
    axis.Normalize();
    tilted = AxisAngle(30, axis.x, axis.y, axis.z).ToMatrix();
    Matrix translated = tilted;
    translated.m[12] = 5;
    struct Row {
        const char* name;
        Matrix m;
        double angle;
        VectorD axis;
    };
    // The angles come back between 0 and 180 with the direction in the axis: -90 about z reads as
    // 90 about -z. The identity has no axis of its own and gives x. For a half turn both
    // directions would be right, and the positive one is expected.
    const Row rows[] = {
        {"z 90", RotationZ(90), 90, VectorD(0, 0, 1)},
        {"z -90", RotationZ(-90), 90, VectorD(0, 0, -1)},
        {"identity", Matrix(), 0, VectorD(1, 0, 0)},
        {"x 180", x180, 180, VectorD(1, 0, 0)},
        {"y 180 (element -1 largest in magnitude)", y180, 180, VectorD(0, 1, 0)},
        {"z 180", RotationZ(180), 180, VectorD(0, 0, 1)},
        {"tilted axis", tilted, 30, axis},
        {"translation ignored", translated, 30, axis},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SQuaterion out;
        SQuaterion::AxisAngleFromMatrix(out, row.m);
        EXPECT_NEAR(out.w, row.angle, 1e-4);
        ExpectNear(VectorD(out.x, out.y, out.z), row.axis, 1e-6);
    }
}

TEST(DQuaterionTest, ScrewParametersReadBack)
{
    VectorD diagonal(1, 1, 0);
    diagonal.Normalize();
    struct Row {
        const char* name;
        double angle, translation;
        VectorD axis, point;
    };
    const Row rows[] = {
        {"turn about z through (1,0,0)", 90, 0, VectorD(0, 0, 1), VectorD(1, 0, 0)},
        {"helix along z", 90, 4, VectorD(0, 0, 1), VectorD(1, 0, 0)},
        {"backwards helix on a diagonal", 60, -3, diagonal, VectorD(0, 0, 2)},
        {"half turn", 180, 1, VectorD(0, 1, 0), VectorD(-2, 0, 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DQuaterion q;
        DQuaterion::FromScrew(q, row.angle, row.translation, row.axis, row.point);
        EXPECT_NEAR(q.GetScrewAngle(), row.angle, 1e-9);
        EXPECT_NEAR(q.GetScrewTranslation(), row.translation, 1e-9);
        ExpectNear(q.GetScrewAxis(), row.axis, 1e-9);
        // The point given lies on the axis; the one read back is the axis point nearest the origin.
        const VectorD nearest = row.point - row.axis * row.point.Dot(row.axis);
        // For example, a point (1, 0, 5) on a vertical axis would read back as (1, 0, 0).
        ExpectNear(q.GetScrewPoint(), nearest, 1e-9);
    }
}

TEST(DQuaterionTest, IdentityAndPureTranslation)
{
    const DQuaterion identity(1, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(identity.GetScrewAngle(), 0.0);
    EXPECT_EQ(identity.GetScrewTranslation(), 0.0);
    // With neither turn nor slide there is no direction, so the axis is the zero vector; code that
    // needs a unit axis has to expect that.
    ExpectNear(identity.GetScrewAxis(), VectorD(0, 0, 0), 0);

    const DQuaterion slide(1, 0, 0, 0, 0, 0, 0, 2.5);
    EXPECT_DOUBLE_EQ(slide.GetScrewTranslation(), 5.0);
    // Without a turn the axis is taken from the slide. Any parallel line would serve, and the
    // origin is given as its point.
    ExpectNear(slide.GetScrewAxis(), VectorD(0, 0, 1), 1e-15);
    ExpectNear(slide.GetScrewPoint(), VectorD(0, 0, 0), 0);
    ExpectNear(Apply(slide.ToMatrix(), VectorD(1, 2, 3)), VectorD(1, 2, 8), 1e-15);
}

TEST(DQuaterionTest, ScrewAngleStaysFiniteWhenRoundingPassesOne)
{
    // Real parts just outside -1 to 1, where acos gives NaN. 4e-16 is about two steps of a double
    // at 1, so it is not rounded away. Treated as 1 and -1, the values give twice acos, 0 or 360
    // degrees.
    const double rws[] = {1.0 + 4e-16, -1.0 - 4e-16, 1.0 + 1e-9};
    const double expected[] = {0.0, 360.0, 0.0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const DQuaterion q(rws[i], 0, 0, 0, 0, 0, 0, 0);
        EXPECT_DOUBLE_EQ(q.GetScrewAngle(), expected[i]);
    }

    // A chain of unit turns drifts off the unit sphere; the angle must still be a number.
    DQuaterion chain(1, 0, 0, 0, 0, 0, 0, 0);
    DQuaterion step;
    DQuaterion::FromScrew(step, 0.001, 0, VectorD(0, 0, 1), VectorD(0, 0, 0));
    DQuaterion back = step;
    back.Conjugate();
    for (int i = 0; i < 1000; ++i) {
        // The result is also the left operand, so Multiply must not overwrite it before it has
        // been read.
        DQuaterion::Multiply(chain, chain, step);
        DQuaterion::Multiply(chain, chain, back);
    }
    EXPECT_TRUE(std::isfinite(chain.GetScrewAngle()));
    // Near w = 1 the angle magnifies errors: w short by 1e-14 already reads as about 1.6e-5
    // degrees.
    EXPECT_NEAR(chain.GetScrewAngle(), 0.0, 1e-3);
}

TEST(DQuaterionTest, FromScrewTurnsAPointAboutAnOffsetAxis)
{
    DQuaterion q;
    DQuaterion::FromScrew(q, 90, 0, VectorD(0, 0, 1), VectorD(1, 0, 0));
    // Seen from the axis the point is at (1, 0, 0). A quarter turn takes it to (0, 1, 0), and
    // adding the axis point gives (1, 1, 0).
    ExpectNear(Apply(q.ToMatrix(), VectorD(2, 0, 0)), VectorD(1, 1, 0), 1e-12);
    EXPECT_EQ(q.ToMatrix().m[15], 1.0);
}

TEST(DQuaterionTest, MultiplyAndConjugateFollowMatrices)
{
    DQuaterion a, b;
    DQuaterion::FromScrew(a, 75, 2, VectorD(0, 0.6, 0.8), VectorD(1, 2, -1.5));
    DQuaterion::FromScrew(b, -30, -1, VectorD(1, 0, 0), VectorD(0, 3, 0));
    DQuaterion ab;
    DQuaterion::Multiply(ab, a, b);
    ExpectNear(ab.ToMatrix(), Product(a.ToMatrix(), b.ToMatrix()), 1e-12);

    // The conjugate of a unit dual quaternion is the inverse motion.
    DQuaterion inverse = a;
    inverse.Conjugate();
    ExpectNear(Product(a.ToMatrix(), inverse.ToMatrix()), Matrix(), 1e-12);

    // q * point * combined conjugate moves a point as the matrix does.
    const VectorD p(0.5, -2, 7);
    // A point goes into the dual part whole, not halved like a translation.
    const DQuaterion point(1, 0, 0, 0, 0, p.x, p.y, p.z);
    DQuaterion combined = a;
    // The plain conjugate would cancel a slide t: the dual parts t/2 + p - t/2 leave p. The
    // combined one has t/2 on both sides and gives p + t.
    combined.ConjugateBoth();
    DQuaterion moved;
    DQuaterion::Multiply(moved, a, point);
    DQuaterion::Multiply(moved, moved, combined);
    ExpectNearQuaterion(moved.real, SQuaterion(1, 0, 0, 0), 1e-12);
    EXPECT_NEAR(moved.dual.w, 0.0, 1e-12);
    ExpectNear(VectorD(moved.dual.x, moved.dual.y, moved.dual.z), Apply(a.ToMatrix(), p), 1e-12);
}

TEST(DQuaterionTest, HelixInterpolationOfAKnownMotion)
{
    // A quarter turn about the vertical axis through (1, 0, 0) with a slide of 4 along it.
    Matrix motion;
    // For a point the calls work from the last to the first: (2, 0, 0) moves to (1, 0, 0), turns
    // to (0, 1, 0) and ends at (1, 1, 4).
    motion.Translate(1, 0, 4);
    motion.RotateZ(90);
    motion.Translate(-1, 0, 0);

    const DQuaterion q = MotionOf(motion);
    ExpectNear(q.ToMatrix(), motion, 1e-6);
    EXPECT_NEAR(q.GetScrewAngle(), 90, 1e-5);
    EXPECT_NEAR(q.GetScrewTranslation(), 4, 1e-6);
    ExpectNear(q.GetScrewAxis(), VectorD(0, 0, 1), 1e-6);
    ExpectNear(q.GetScrewPoint(), VectorD(1, 0, 0), 1e-6);

    struct Row {
        double fraction;
        VectorD expected; // where (2, 0, 0) goes
    };
    // A quarter of the motion turns by 22.5 degrees, or pi/8. The point is 1 away from the axis,
    // so it lands at (1 + c, s), raised by a quarter of 4.
    const double c = std::cos(kPi / 8), s = std::sin(kPi / 8);
    const Row rows[] = {
        {0.0, VectorD(2, 0, 0)},
        {0.25, VectorD(1 + c, s, 1)},
        {0.5, VectorD(1 + kS45, kS45, 2)},
        {1.0, VectorD(1, 1, 4)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fraction);
        DQuaterion part;
        // Angle and slide shrink by the same fraction while axis and point stay fixed, so the
        // moved point follows a helix and keeps its distance from the axis.
        DQuaterion::FromScrew(part, q.GetScrewAngle() * row.fraction, q.GetScrewTranslation() * row.fraction,
                              q.GetScrewAxis(), q.GetScrewPoint());
        ExpectNear(Apply(part.ToMatrix(), VectorD(2, 0, 0)), row.expected, 1e-5);
    }
}

TEST(DQuaterionTest, NormalizeSafeLeavesTinyVectors)
{
    ExpectNear(DQuaterion::NormalizeSafe(VectorD(3, 0, 4)), VectorD(0.6, 0, 0.8), 1e-15);
    // A vector this short comes back unchanged, so callers cannot count on a result of length 1.
    const VectorD tiny(5e-7, 0, 0);
    ExpectNear(DQuaterion::NormalizeSafe(tiny), tiny, 0);
}
