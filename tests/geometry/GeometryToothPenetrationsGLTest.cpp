/*
 * Overlap between teeth is measured on cubes that carry tooth codes, and the result is read back
 * from the distance rows in the scene's parameters. SetUp places two overlapping cubes; each test
 * then moves, selects or adds objects, triggers the calculation and looks up the row of the
 * current stage. A working GL context is needed before any of this runs.
 */
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "support/GLContext.h"
#include "support/SceneParameters.h"

#include <gtest/gtest.h>

using namespace SceneFixtures;
using Zelk::Geometry::ToothDistances;
using Zelk::Math::Matrix;

namespace {

// The tooth number sits in the second byte and lower teeth add 0x10000: 11 is 0x0B, giving 0x0B00,
// and 31 is 0x1F, giving 0x11F00.
constexpr int kTooth11 = 0x0B00;
constexpr int kTooth21 = 0x1500;
constexpr int kTooth31 = 0x11F00;

class GeometryToothPenetrationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_context.IsValid()) << m_context.Error().toStdString();
        m_first = AddObject(m_scene, kTooth11);
        m_second = AddObject(m_scene, kTooth21);
        FillCube(*m_first, 1.0f, Point(0, 0, 0));
        FillCube(*m_second, 1.0f, Point(0, 0, 0));
        // The cubes reach 1 to each side, so the faces lie at x = 1 and x = 1.5 - 1 = 0.5, which
        // is the stored depth of -0.5.
        Place(m_second, 1.5f);
    }
    static void Place(GeometryObject* object, float x)
    {
        Matrix m;
        m.Translate(x, 0.0f, 0.0f);
        object->SetTransformation(m);
    }
    const std::vector<ToothDistances>& Rows() const
    {
        return m_scene.GetParameters().setupDistances.finalRows;
    }
    // The pointer goes into the row vector, so fetch it again after each calculation; it is null
    // while the current stage has no row.
    const ToothDistances* CurrentRow()
    {
        const int stage = static_cast<int>(m_scene.GetFinalMatrixID());
        for (const ToothDistances& row : Rows())
            if (row.id == stage)
                return &row;
        return nullptr;
    }

    // Declared before the scene, so the context is created first and destroyed last.
    ZelkTest::GLContext m_context;
    Geometry m_scene;
    GeometryObject* m_first = nullptr;
    GeometryObject* m_second = nullptr;
};

TEST_F(GeometryToothPenetrationsTest, OverlapIsStoredForTheCurrentStageOnly)
{
    ToothDistances other(7);
    other.values[{ kTooth11, kTooth21 }] = -2.0f;
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.setupDistances.finalRows.push_back(other); });

    m_scene.CalculateToothCollisions(m_second);
    const ToothDistances* row = CurrentRow();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->values.count({ kTooth11, kTooth21 }), 1u);
    // Faces across the measuring line: only float rounding of the depth image remains.
    EXPECT_NEAR(row->values.at({ kTooth11, kTooth21 }), -0.5f, 1e-3);

    // Apart again: the pair leaves the current row, the other stage keeps it.
    Place(m_second, 2.3f);
    m_scene.CalculateToothCollisions(m_second);
    EXPECT_TRUE(CurrentRow()->values.empty());
    EXPECT_EQ(Rows().front().values.at({ kTooth11, kTooth21 }), -2.0f);
}

TEST_F(GeometryToothPenetrationsTest, SwitchingCollisionDetectionOnMeasuresTheSelectedTooth)
{
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedObjectType = kTooth21; });
    m_scene.SetCollisionDetection(true);
    ASSERT_NE(CurrentRow(), nullptr);
    EXPECT_EQ(CurrentRow()->values.count({ kTooth11, kTooth21 }), 1u);
}

TEST_F(GeometryToothPenetrationsTest, OnlyTeethOfOneJawCount)
{
    GeometryObject* lower = AddObject(m_scene, kTooth31);
    FillCube(*lower, 1.0f, Point(0, 0, 0));
    Place(lower, 1.5f);
    m_scene.CalculateToothCollisions(lower);
    ASSERT_NE(CurrentRow(), nullptr);
    // The lower cube overlaps both upper ones in space, yet its row stays empty.
    EXPECT_TRUE(CurrentRow()->values.empty());

    const std::size_t rows = Rows().size();
    GeometryObject* jaw = AddObject(m_scene, 0);
    FillCube(*jaw, 1.0f, Point(0, 0, 0));
    m_scene.CalculateToothCollisions(jaw);
    m_scene.CalculateToothCollisions(nullptr);
    EXPECT_EQ(Rows().size(), rows);
}

} // namespace
