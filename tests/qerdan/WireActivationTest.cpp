/*
 * Works the wire's force model with plain numbers, no window: moments to angles and back over a
 * grid of loads, the two sign conventions against each other, and inputs that are refused. The
 * round trip gets the second moment from OtherMoment, so a pair of moments starts in balance with
 * the force that has to come back. A result is read by its ok flag first: the numbers count when
 * it is set, the error text when it is not.
 */
#include "programs/Qerdan/WireActivation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Qerdan::WireActivation;
using Convention = WireActivation::Convention;

// Moments to angles, then angles to moments, for forces, moments at A and distances over the
// range of the wire dialog, in both conventions: the moments come back, or the pair is refused as
// too near a pure couple (the smaller moment against the larger below 1.05 ln 0.4).
TEST(WireActivationTest, RoundTrip)
{
    const double ws = 25.0;
    // About -0.962. A pure couple has two equal and opposite moments, a ratio of -1, so it falls
    // below this limit with a little room around it.
    const double kCoupleLimit = 1.05 * std::log(0.4);
    int refused = 0, checked = 0;
    for (Convention convention : { Convention::Wire, Convention::Spring }) {
        for (double force : { 10.0, 50.0, 120.0, 200.0, -80.0 }) {
            for (double ma : { -2000.0, -1200.0, -150.0, 0.0, 300.0, 1000.0, 2000.0 }) {
                for (double distance : { 5.0, 12.5, 30.0 }) {
                    const double mb = WireActivation::OtherMoment(force, ma, distance, convention);
                    const WireActivation::Result angles
                        = WireActivation::MomentsToAngles(ma, mb, ws, distance, convention);
                    // The moment of smaller size is divided by the larger, which holds the ratio
                    // between -1 and 1; with ma 0 the quotient is 0 / mb, so a zero ma is never
                    // the divisor.
                    const double smaller = std::fabs(ma) > std::fabs(mb) ? mb / ma : ma / mb;
                    // Moments of 1000 and -980 give -0.98 and must be refused; 1000 and -900 give
                    // -0.9 and must come back.
                    if (smaller <= kCoupleLimit) {
                        EXPECT_FALSE(angles.ok) << force << " " << ma << " " << distance;
                        EXPECT_TRUE(angles.error.contains(QStringLiteral("pure couple")));
                        ++refused;
                        continue;
                    }
                    ASSERT_TRUE(angles.ok) << qPrintable(angles.error);
                    EXPECT_NEAR(angles.force, force, 1e-9) << ma << " " << distance;
                    const WireActivation::Result moments
                        = WireActivation::AnglesToMoments(angles.thetaA, angles.thetaB, ws, distance, convention);
                    ASSERT_TRUE(moments.ok);
                    EXPECT_NEAR(moments.ma, ma, 1e-4) << force << " " << ma << " " << distance;
                    EXPECT_NEAR(moments.mb, mb, 1e-4) << force << " " << ma << " " << distance;
                    EXPECT_NEAR(moments.force, force, 1e-6);
                    ++checked;
                }
            }
        }
    }
    // Both kinds of rows are in the table.
    EXPECT_GT(refused, 0);
    // Keeps the table useful: if the grid were changed so that most rows fell near a pure couple,
    // the round trip itself would hardly be tested.
    EXPECT_GT(checked, refused);
}

TEST(WireActivationTest, ConventionsDifferInTheForceAndTheAngleAtA)
{
    // The two calls differ in the sign of the angle at A alone. Equal moments and an opposite
    // force are then the whole difference between the conventions.
    const WireActivation::Result wire = WireActivation::AnglesToMoments(10.0, 4.0, 30.0, 20.0, Convention::Wire);
    const WireActivation::Result spring = WireActivation::AnglesToMoments(-10.0, 4.0, 30.0, 20.0, Convention::Spring);
    ASSERT_TRUE(wire.ok && spring.ok);
    EXPECT_DOUBLE_EQ(spring.ma, wire.ma);
    EXPECT_DOUBLE_EQ(spring.mb, wire.mb);
    EXPECT_DOUBLE_EQ(spring.force, -wire.force);
    // The near bracket (A) by hand: (3.853 * 0.4 + 7.7089) * 30 * 10 / 20 gmm.
    EXPECT_NEAR(wire.ma, (3.853 * 0.4 + 7.7089) * 30 * 10 / 20, 1e-9);
    // The angle ratio is 4 / 10 = 0.4, so ma is about 138.75 gmm and mb about 0.696 of it, near
    // 96.5 gmm.
    EXPECT_NEAR(wire.mb, 1.05 * std::log(1.1 * 0.4 + 1.5) * wire.ma, 1e-9);
}

TEST(WireActivationTest, RefusedInputsNameTheirValue)
{
    struct Case {
        double ws, distance;
        const char* says;
    };
    // NAN has a row of its own because it compares false with any number, so a plain test for zero
    // or less would let it through. 0.499 lies just under the 0.5 mm limit.
    const Case cases[] = {
        { 20.0, 0.0, "interbracket distance" },
        { 20.0, -3.0, "interbracket distance" },
        { 0.0, 20.0, "stiffness" },
        { 20.0, NAN, "interbracket distance" },
        { 20.0, 0.3, "no meaningful force" },
        { 20.0, 0.499, "closer than 0.5 mm" },
    };
    for (const Case& c : cases) {
        for (bool fromMoments : { true, false }) {
            const WireActivation::Result result = fromMoments
                ? WireActivation::MomentsToAngles(100.0, 500.0, c.ws, c.distance, Convention::Wire)
                : WireActivation::AnglesToMoments(1.0, 2.0, c.ws, c.distance, Convention::Wire);
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.error.contains(QLatin1String(c.says))) << qPrintable(result.error);
        }
    }
    // No moments, no bend; no angles, no moments.
    const WireActivation::Result none = WireActivation::MomentsToAngles(0.0, 0.0, 20.0, 10.0, Convention::Wire);
    // Two zero moments have no ratio (0 / 0), yet the model answers ok with zero angles. The
    // spring calculator warns of the same input instead.
    EXPECT_TRUE(none.ok);
    EXPECT_EQ(none.thetaA, 0.0);
    EXPECT_EQ(none.thetaB, 0.0);
    const WireActivation::Result straight = WireActivation::AnglesToMoments(0.0, 0.0, 20.0, 10.0, Convention::Wire);
    EXPECT_TRUE(straight.ok);
    EXPECT_EQ(straight.ma, 0.0);
    EXPECT_EQ(straight.force, 0.0);
}

} // namespace
