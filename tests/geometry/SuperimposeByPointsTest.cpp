// Registration of two models by picked point pairs and its application with undo.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/SuperimposeByPoints.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/RenderableVertex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace SceneFixtures;
using Zelk::Geometry::ApplySuperimposition;
using Zelk::Geometry::GeometryParameters;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Matrix;

namespace {

// Six points spread over some 35 units and not all in one plane, so pairing them with their moved
// copies leaves one rigid motion that fits.
const std::vector<Point> kPicked = { Point(10, 2, 1), Point(-12, 4, 0), Point(3, -20, 2), Point(25, 8, -3),
    Point(-7, 15, 5), Point(0, 0, 9) };

// Angles are in degrees. With nothing but a translation and turns in it, the matrix keeps
// distances, so a rigid fit can reproduce it without a residue.
Matrix Rigid(float turnZ, float turnX, const Point& move)
{
    Matrix m;
    m.Translate(move.x, move.y, move.z);
    m.RotateZ(turnZ);
    m.RotateX(turnX);
    return m;
}

// Angle in degrees of the turn that takes one rotation to the other. The sum of products over the
// 3 by 3 block is the trace of one rotation's transpose times the other, which equals 1 + 2
// cos(angle): equal rotations give 3, a cosine of 1 and so 0 degrees. The translation is not read,
// so it has to be checked separately.
double AngleBetween(const Matrix& a, const Matrix& b)
{
    double trace = 0.0;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            trace += a.m[4 * column + row] * b.m[4 * column + row];
    // Rounding can push the cosine slightly past 1 for nearly equal matrices, and acos would then
    // return NaN.
    return std::acos(std::max(-1.0, std::min(1.0, (trace - 1.0) / 2.0))) * 180.0 / M_PI;
}

class SuperimposeByPointsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history is one instance shared by all tests, so an undo count is meaningful only
        // after it has been emptied.
        HistoryManager::Instance().Clear();
        m_jaw = AddObject(m_scene, 0);
        FillCube(*m_jaw, 5.0f, Point());
        // The same cube as the jaw's, on an object of another type: a move that should leave this
        // one alone shows up in its vertices.
        m_other = AddObject(m_scene, 0x20001);
        FillCube(*m_other, 5.0f, Point());
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    // Sources and targets are paired by their index, and the two lists may differ in length.
    // Points are appended, so a second call adds to the pairs already there.
    void Pick(const std::vector<Point>& sources, const std::vector<Point>& targets)
    {
        SceneTest::EditParameters(m_scene, [&](GeometryParameters& p) {
            for (const Point& s : sources) {
                GeometryObjectPoint point(s.x, s.y, s.z);
                point.objectType = 0;
                p.superimpositionPoints.push_back(point);
            }
            for (const Point& t : targets)
                p.superimpositionTargets.push_back({ t, 0 });
        });
    }
    Geometry m_scene;
    GeometryObject* m_jaw = nullptr;
    GeometryObject* m_other = nullptr;
};

} // namespace

TEST_F(SuperimposeByPointsTest, OneOrTwoPairsOnlyMoveAndSurplusPointsAreIgnored)
{
    // Without any pair the result is the identity.
    EXPECT_EQ(m_scene.GetSuperimpositionMatrix(), Matrix());
    // The third target has no source. Were it counted, the mean of the targets would have x = (1 +
    // 5 + 99) / 3 = 35 instead of 3. The sources lie 2 apart and the targets 4, so no rigid motion
    // meets both pairs and only the means can coincide.
    Pick({ Point(0, 0, 0), Point(2, 0, 0) }, { Point(1, 1, 0), Point(5, 1, 0), Point(99, 99, 99) });
    const Matrix m = m_scene.GetSuperimpositionMatrix();
    // Means (1, 0, 0) and (3, 1, 0): a translation by (2, 1, 0), no turn.
    const Point moved = Point(7, 3, 2) * m;
    EXPECT_NEAR(moved.x, 9.0f, 1e-5f);
    EXPECT_NEAR(moved.y, 4.0f, 1e-5f);
    EXPECT_NEAR(moved.z, 2.0f, 1e-5f);
}

TEST_F(SuperimposeByPointsTest, ARigidCopyIsRecoveredAndNoisyPicksStayWithinHalfADegree)
{
    const Matrix truth = Rigid(35.0f, -20.0f, Point(4, -6, 12));
    std::vector<Point> exact;
    for (const Point& p : kPicked)
        exact.push_back(p * truth);
    Pick(kPicked, exact);
    const Matrix fitted = m_scene.GetSuperimpositionMatrix();
    EXPECT_LT(AngleBetween(fitted, truth), 1e-3);
    // Covers the translation too, which the angle alone would miss.
    for (const Point& p : kPicked)
        EXPECT_LT((p * fitted).Distance(p * truth), 1e-3f);

    // 0.1 mm of noise on each picked target.
    std::mt19937 random(11);
    // The seed repeats the engine's bits, but the standard does not fix how a normal distribution
    // uses them, so the check below is a bound and not an exact value.
    std::normal_distribution<float> noise(0.0f, 0.1f);
    std::vector<GeometryParameters::SuperimpositionTarget> targets;
    for (const Point& p : exact)
        targets.push_back({ p + Point(noise(random), noise(random), noise(random)), 0 });
    // Replaces the targets and leaves the sources, so the pairs still match by index.
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.superimpositionTargets = std::move(targets); });
    EXPECT_LT(AngleBetween(m_scene.GetSuperimpositionMatrix(), truth), 0.5);
}

TEST_F(SuperimposeByPointsTest, ApplyingMovesBothJawsOnlyAndOneUndoRestoresMeshesAndPoints)
{
    const Matrix truth = Rigid(90.0f, 0.0f, Point(10, 0, 0));
    std::vector<Point> targets;
    for (const Point& p : kPicked)
        targets.push_back(p * truth);
    Pick(kPicked, targets);
    // Copies taken before the meshes change, to compare with after the move and again after the
    // undo.
    const Point corner = m_jaw->GetVertices()[7].position;
    const Point otherCorner = m_other->GetVertices()[7].position;

    ApplySuperimposition(m_scene);
    EXPECT_TRUE(m_scene.GetParameters().superimpositionPoints.empty());
    EXPECT_TRUE(m_scene.GetParameters().superimpositionTargets.empty());
    EXPECT_EQ(m_scene.GetSuperimpositionMatrix(), Matrix());
    EXPECT_LT(m_jaw->GetVertices()[7].position.Distance(corner * truth), 1e-3f);
    // Compared exactly: a mesh that is not transformed has no rounding to allow for.
    EXPECT_EQ(m_other->GetVertices()[7].position, otherCorner);
    // Moved vertices and two emptied lists together make a single step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    HistoryManager::Instance().Undo();
    EXPECT_LT(m_jaw->GetVertices()[7].position.Distance(corner), 1e-4f);
    EXPECT_EQ(m_scene.GetParameters().superimpositionPoints.size(), kPicked.size());
    EXPECT_EQ(m_scene.GetParameters().superimpositionTargets.size(), kPicked.size());
}
