/*
 * Pins the edge values of the static Geometry functions: angles, rotation, hits on a segment and
 * radians written as degrees. Points are in screen coordinates with y growing downwards. Several
 * expected numbers carry the rounded pi 3.14159, so replacing it with a more exact constant
 * changes results that are fixed here.
 */
#include "programs/Qerdan/QerdanGeometry.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Qerdan::Geometry;

TEST(QerdanGeometryTest, AnglesKeepTheProgramsEdges)
{
    struct Case {
        double x, y, expected;
    };
    // The tolerance of 1e-6 is tighter than the gap of about 2.7e-6 between 3.14159 and pi, so the
    // first two rows would fail with an exact pi.
    const Case cases[] = {
        { -2, 0, 3.14159 }, // the negative x axis
        { 0, 0, 3.14159 }, // no direction at all
        { 0, 5, std::atan(1.0) * 2 }, // a clockwise quarter turn on the screen
        { 0, -5, -std::atan(1.0) * 2 },
        { 3, 3, std::atan(1.0) },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Geometry::C2Pt(c.x, c.y), c.expected, 1e-6) << c.x << ", " << c.y;
    EXPECT_NEAR(Geometry::NewC2Pt(0, 5), -std::atan(1.0) * 2, 1e-6);
}

TEST(QerdanGeometryTest, ArcsinGivesThreeHalfTurnsForMinusOne)
{
    // Here 4.712385 is three times 1.570795, half of the rounded pi; std::asin would give about
    // -1.5708, the same direction one turn lower.
    EXPECT_NEAR(Geometry::Arcsin(-1), 4.712385, 1e-9);
    EXPECT_NEAR(Geometry::Arcsin(1), 1.570795, 1e-9);
    EXPECT_NEAR(Geometry::Arcsin(0.5), std::asin(0.5), 1e-9);
}

TEST(QerdanGeometryTest, DirectionCountsCounterClockwiseOnTheScreen)
{
    struct Case {
        QPointF q;
        double expected;
    };
    const Case cases[] = {
        { { 1, -1 }, 45.00004 }, // up and right, with pi as 3.14159
        { { -1, 0 }, 180.0 },
        { { 0, 1 }, 270.0 },
        { { 0, -1 }, 90.0 },
        { { 0, 0 }, 0.0 },
        { { 1, 1 }, 314.99996 }, // down and right
        { { -1, 1 }, 225.00004 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Geometry::AngoloDirezione({ 0, 0 }, c.q), c.expected, 5e-5) << c.q.x() << ", " << c.q.y();
}

TEST(QerdanGeometryTest, NonZeroLosesTheSignOfTinyValues)
{
    EXPECT_FLOAT_EQ(Geometry::NonZero(-0.0005f), 0.001f);
    EXPECT_FLOAT_EQ(Geometry::NonZero(0.001f), 0.001f);
    EXPECT_FLOAT_EQ(Geometry::NonZero(0.f), 0.001f);
    EXPECT_FLOAT_EQ(Geometry::NonZero(-2.f), -2.f);
}

TEST(QerdanGeometryTest, RotationTurnsClockwiseOnTheScreen)
{
    const QPointF turned = Geometry::RuotaPunto({ 2, 1 }, { 1, 1 }, std::atan(1.0) * 2);
    EXPECT_NEAR(turned.x(), 1.0, 1e-9);
    EXPECT_NEAR(turned.y(), 2.0, 1e-9); // below the centre: clockwise with y down
    // 3.2 lies above pi and loses one full turn, giving about -3.0832. The next value is some 5e-8
    // below minus pi and still has to come back unchanged.
    EXPECT_NEAR(Geometry::SimplyAngle(3.2), 3.2 - 2 * 3.14159265358979, 1e-9);
    EXPECT_DOUBLE_EQ(Geometry::SimplyAngle(-3.1415927), -3.1415927);
}

TEST(QerdanGeometryTest, SegmentHitsStayInsideTheBox)
{
    struct Case {
        QPointF p, a, b;
        bool hit;
    };
    // The two diagonal misses differ in kind: (50, 56) is inside the box but too far from the
    // line, while (101, 101) is exactly on the extended line but outside the box.
    const Case cases[] = {
        { { 50, 10 }, { 0, 10 }, { 100, 10 }, true }, // on a horizontal segment
        { { 50, 9 }, { 0, 10 }, { 100, 10 }, false }, // a pixel above: outside the flat box
        { { 50, 53 }, { 0, 0 }, { 100, 100 }, true }, // 2.1 from the diagonal
        { { 50, 56 }, { 0, 0 }, { 100, 100 }, false }, // 4.2 from it
        { { 101, 101 }, { 0, 0 }, { 100, 100 }, false }, // beyond the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(Geometry::PuntoSullaLinea(c.p, c.a, c.b), c.hit) << c.p.x() << ", " << c.p.y();
}

TEST(QerdanGeometryTest, RadiansAsDegreeText)
{
    // The text follows the default locale, so it is fixed first. The United States locale then
    // adds the thousands comma, and the last line puts the C locale back for tests that run later
    // in the same process.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Geometry::RadToGrad(QStringLiteral("1"), 0), QStringLiteral("57.") + QChar(0x00B0));
    EXPECT_EQ(Geometry::RadToGrad(QStringLiteral("3.14159"), 2), QStringLiteral("180.00") + QChar(0x00B0));
    EXPECT_TRUE(Geometry::RadToGrad(QStringLiteral("east"), 2).isEmpty());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Geometry::RadToGrad(QStringLiteral("31.4159"), 1), QStringLiteral("1,800.0") + QChar(0x00B0));
    QLocale::setDefault(QLocale::c());
}

} // namespace
