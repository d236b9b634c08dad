// Placing a tooth on an arch curve: the arch's points and tangents, the turns between directions
// against glm's own quaternions, the placement itself and the curve smoother.
#define GLM_ENABLE_EXPERIMENTAL
#include "zelk/components/tabs/autosetup/ToothPlacement.h"

#include "support/GlmExpectNear.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <gtest/gtest.h>

#include <random>

using namespace Zelk::Components;

namespace {

void ExpectPlacementNear(const glm::dmat4& a, const glm::dmat4& b, double tolerance)
{
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(a[c][r], b[c][r], tolerance) << c << "," << r;
}

glm::dvec3 ApplyPlacement(const glm::dmat4& m, const glm::dvec3& p) { return glm::dvec3(m * glm::dvec4(p, 1.0)); }

} // namespace

TEST(ToothPlacement, ArchPointsAndTangents)
{
    const ArchPolyline one { glm::dvec3(2, 3, 4) };
    for (double t : { 0.0, 0.5, 1.0 }) {
        ZelkTest::ExpectNear(ArchPointAt(one, t), glm::dvec3(2, 3, 4));
        ZelkTest::ExpectNear(ArchTangentAt(one, t), glm::dvec3(1, 0, 0));
    }
    ZelkTest::ExpectNear(ArchPointAt(ArchPolyline {}, 0.3), glm::dvec3(0));

    const ArchPolyline bent { glm::dvec3(0, 0, 0), glm::dvec3(10, 0, 0), glm::dvec3(10, 0, 10) };
    EXPECT_EQ(ArchPointAt(bent, 0.0), bent.front());
    EXPECT_EQ(ArchPointAt(bent, 1.0), bent.back());
    ZelkTest::ExpectNear(ArchPointAt(bent, 0.25), glm::dvec3(5, 0, 0));
    ZelkTest::ExpectNear(ArchTangentAt(bent, 0.0), glm::dvec3(1, 0, 0));
    ZelkTest::ExpectNear(ArchTangentAt(bent, 1.0), glm::dvec3(0, 0, 1));
    // Up is square to the tangent and nearest to +y; the normal completes the frame.
    ZelkTest::ExpectNear(ArchUpAt(bent, 0.25), glm::dvec3(0, 1, 0));
    ZelkTest::ExpectNear(ArchNormalAt(bent, 0.25), glm::dvec3(0, 0, 1));
}

TEST(ToothPlacement, OppositeDirectionsTurnHalfAboutZ)
{
    const glm::dmat4 expected = glm::rotate(glm::dmat4(1.0), Zelk::Math::kPi, glm::dvec3(0, 0, 1));
    ExpectPlacementNear(RotationBetween(glm::dvec3(1, 0, 0), glm::dvec3(-1, 0, 0)), expected, 1e-12);
    ExpectPlacementNear(RotationBetween(glm::dvec3(0, 2, 0), glm::dvec3(0, 5, 0)), glm::dmat4(1.0), 0.0);
}

TEST(ToothPlacement, TurnsAgreeWithGlmOnRandomDirections)
{
    std::mt19937 random(96);
    std::normal_distribution<double> normal;
    const auto direction = [&]() { return glm::dvec3(normal(random), normal(random), normal(random)); };
    for (int i = 0; i < 1000; ++i) {
        const glm::dvec3 from = direction();
        glm::dvec3 to = direction();
        if (glm::dot(glm::normalize(from), glm::normalize(to)) < -0.999)
            to = -to;
        const glm::dmat4 own = glm::mat4_cast(glm::rotation(glm::normalize(from), glm::normalize(to)));
        SCOPED_TRACE(i);
        ExpectPlacementNear(RotationBetween(from, to), own, 1e-12);
        // Then about to until the reference's part square to to follows the target's: glm's turn
        // between the two parts.
        const glm::dvec3 u = glm::normalize(to);
        const glm::dvec3 reference = direction();
        glm::dvec3 target = direction();
        const glm::dvec3 turned = glm::dvec3(own * glm::dvec4(reference, 0.0));
        // glm's half-angle form loses digits within a few thousandths of a half turn (1 + cos
        // cancels): such a target is taken from the other side.
        if (glm::dot(glm::normalize(turned - u * glm::dot(turned, u)), glm::normalize(target - u * glm::dot(target, u)))
            < -0.999)
            target = -target;
        const glm::dquat second = glm::rotation(glm::normalize(turned - u * glm::dot(turned, u)),
            glm::normalize(target - u * glm::dot(target, u)));
        const glm::dmat4 aligned = AlignFrame(from, u, reference, target);
        ExpectPlacementNear(aligned, glm::mat4_cast(second * glm::rotation(glm::normalize(from), u)), 1e-12);
        ZelkTest::ExpectNear(glm::dvec3(aligned * glm::dvec4(glm::normalize(from), 0.0)), u, 1e-12);
    }
}

TEST(ToothPlacement, ToothGoesOntoTheArchTurnedToItsTangent)
{
    Tooth tooth;
    tooth.longAxisStart = glm::dvec3(0, 0, 0);
    tooth.longAxisEnd = glm::dvec3(0, 0, 10);
    tooth.mesialPoint = glm::dvec3(0, -1, 5);
    tooth.distalPoint = glm::dvec3(0, 1, 5);
    tooth.boxMin = glm::dvec3(-1, -1, 0);
    tooth.boxMax = glm::dvec3(1, 1, 10);
    const glm::dvec3 centre(0, 0, 5);

    // One arch point: the centre lands on it; the tangent (1, 0, 0) turns the y direction onto x.
    const ArchPolyline one { glm::dvec3(20, 30, 40) };
    const glm::dmat4 placed = positionToothOnArch(tooth, one, ToothPlacementParams {});
    ZelkTest::ExpectNear(ApplyPlacement(placed, centre), glm::dvec3(20, 30, 40), 1e-12);
    const glm::dvec3 md = glm::dvec3(placed * glm::dvec4(tooth.distalPoint - tooth.mesialPoint, 0.0));
    ZelkTest::ExpectNear(glm::normalize(md), glm::dvec3(1, 0, 0), 1e-12);

    // A tangent along the long axis leaves the turn out.
    const ArchPolyline upward { glm::dvec3(0, 0, 0), glm::dvec3(0, 0, 10) };
    ToothPlacementParams half;
    half.arcParameter = 0.5;
    const glm::dmat4 moved = positionToothOnArch(tooth, upward, half);
    ExpectPlacementNear(moved, glm::translate(glm::dmat4(1.0), glm::dvec3(0, 0, 5) - centre), 1e-12);

    // The flipped tangent turns the other way.
    half.flipTangent = true;
    const ArchPolyline along { glm::dvec3(0, 0, 5), glm::dvec3(10, 0, 5) };
    const glm::dmat4 flipped = positionToothOnArch(tooth, along, half);
    const glm::dvec3 back = glm::dvec3(flipped * glm::dvec4(tooth.distalPoint - tooth.mesialPoint, 0.0));
    ZelkTest::ExpectNear(glm::normalize(back), glm::dvec3(-1, 0, 0), 1e-12);
}

TEST(ToothPlacement, TurnAboutAPointOfTheMatrixFrame)
{
    const glm::dmat4 m = glm::translate(glm::dmat4(1.0), glm::dvec3(5, 0, 0));
    // A quarter turn about the frame's z through its (1, 0, 0), which is (6, 0, 0) in the world.
    const glm::dmat4 r = RotateAboutPointInMatrix(m, glm::dvec3(0, 0, 1), 90.0, glm::dvec3(1, 0, 0));
    ZelkTest::ExpectNear(ApplyPlacement(r, glm::dvec3(1, 0, 0)), glm::dvec3(6, 0, 0), 1e-12);
    ZelkTest::ExpectNear(ApplyPlacement(r, glm::dvec3(2, 0, 0)), glm::dvec3(6, 1, 0), 1e-12);

    Zelk::Math::Matrix zm;
    zm.Translate(5, 0, 0);
    const Zelk::Math::Matrix zr
        = RotateAboutPointInMatrix(zm, Zelk::Math::Point(0, 0, 1), 90.0, Zelk::Math::Point(1, 0, 0));
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(zr[k], r[k / 4][k % 4], 1e-12) << k;
}

TEST(ToothPlacement, SmoothingTwoPointsStaysOnTheirSegment)
{
    const std::vector<Zelk::Math::Point> two { Zelk::Math::Point(0, 0, 0), Zelk::Math::Point(10, 20, 0) };
    const std::vector<Zelk::Math::Point> curve = SmoothCurve(two, 20, 2);
    ASSERT_EQ(curve.size(), 21u);
    EXPECT_EQ(curve.front(), two.front());
    EXPECT_EQ(curve.back(), two.back());
    for (const Zelk::Math::Point& p : curve) {
        EXPECT_NEAR(p.y, 2.0f * p.x, 1e-4f);
        EXPECT_EQ(p.z, 0.0f);
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LE(p.x, 10.0f);
    }
    EXPECT_EQ(SmoothCurve(std::vector<Zelk::Math::Point> { two.front() }, 20, 2).size(), 1u);
    // The double form goes through the same sampler.
    const ArchPolyline arch = SmoothCurve(ArchPolyline { glm::dvec3(0, 0, 0), glm::dvec3(10, 20, 0), glm::dvec3(30, 20, 0) }, 5, 1);
    ASSERT_EQ(arch.size(), 11u);
    ZelkTest::ExpectNear(arch.back(), glm::dvec3(30, 20, 0));
}
