// Teeth placed along the arch wire, with and without the collision search.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/arches/Arch.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/ObjectCollision.h"
#include "zelk/geometry/TeethOnWire.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Vector.h"
#include "support/SceneParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace SceneFixtures;
using Zelk::Arches::ArchShape;
using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::GeometryObjectIndirectMatrix;
using Zelk::Geometry::GetWireTangentAngle;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Vector;

namespace {

// A lopsided diamond about 4 wide: unlike a cube or a regular diamond, two copies side by side
// meet face through face, never only along shared planes.
void FillOctahedron(GeometryObject& object, float r)
{
    const Point v[6] = { Point(r, 0.3f, 0.2f), Point(-r, -0.2f, 0.3f), Point(0.1f, r, -0.2f), Point(0.2f, -r, 0.1f),
        Point(0.3f, 0.1f, r), Point(-0.1f, 0.2f, -r) };
    const unsigned f[8][3] = { { 0, 2, 4 }, { 2, 1, 4 }, { 1, 3, 4 }, { 3, 0, 4 }, { 2, 0, 5 }, { 1, 2, 5 }, { 3, 1, 5 },
        { 0, 3, 5 } };
    object.CreateVertices(6);
    object.CreateFaces(8);
    for (unsigned i = 0; i < 6; ++i)
        object.GetVertices()[i].position = v[i];
    for (unsigned i = 0; i < 8; ++i)
        for (int k = 0; k < 3; ++k)
            object.GetFaces()[i].indices[k] = f[i][k];
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

class TeethOnWireTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        auto shape = std::make_unique<ArchShape>();
        shape->Points = { Point(-50, 0, 0), Point(0, 0, 0), Point(50, 0, 0) };
        m_scene.GetUpperArch()->Shapes.push_back(std::move(shape));
        m_scene.GetUpperArch()->RestoreShapeByIndex(0);
        for (int index : { 0, 1, 8 })
            AddBracketedTooth(index);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    // A tooth 4 wide with a used bracket on the wire.
    ToothBracket* AddBracketedTooth(int index)
    {
        GeometryObject* tooth
            = AddObject(m_scene, Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index)));
        FillOctahedron(*tooth, 2.0f);
        auto bracket = std::make_unique<ToothBracket>(&m_scene, index, 0);
        auto& s = bracket->GetSettings();
        s.use = true;
        s.positioned = true;
        s.onWire = true;
        ToothBracket* held = bracket.get();
        m_scene.SetToothBracket(index, std::move(bracket));
        return held;
    }
    Point WirePointOf(int index) const { return m_scene.GetToothBracket(index)->GetWirePosition(); }
    Geometry m_scene;
};

} // namespace

TEST(WireTangentAngle, TurnsCounterclockwiseFromTheAxis)
{
    const Vector axis(0, 1, 0);
    const Point o(0, 0, 0);
    // Along the axis itself the angle is 360, along +x 270, along -x 90.
    EXPECT_NEAR(GetWireTangentAngle(Point(0, -1, 0), o, Point(0, 10, 0), Point(0, 11, 0), 0.5f, axis), 360.0f, 1e-3f);
    EXPECT_NEAR(GetWireTangentAngle(Point(-1, 0, 0), o, Point(10, 0, 0), Point(11, 0, 0), 0.5f, axis), 270.0f, 1e-3f);
    EXPECT_NEAR(GetWireTangentAngle(Point(1, 0, 0), o, Point(-10, 0, 0), Point(-11, 0, 0), 0.5f, axis), 90.0f, 1e-3f);
    // At the corner of a right-angled bend 1.5 mm of each side count, plus the segment itself.
    const float corner = 360.0f - static_cast<float>(std::atan2(30.0, 31.0) * 180.0 / M_PI);
    EXPECT_NEAR(GetWireTangentAngle(Point(-10, 0, 0), o, Point(0, 10, 0), Point(0, 20, 0), 0.0f, axis), corner, 1e-3f);
}

TEST_F(TeethOnWireTest, WithoutWidthsTeethSitTheDefaultDistanceApartAndKeepItUnstored)
{
    m_scene.PutOnWire(false, false, nullptr);
    EXPECT_NEAR(WirePointOf(0).x, -1.4f, 1e-5f);
    EXPECT_NEAR(WirePointOf(1).x, -2.8f, 1e-5f);
    EXPECT_NEAR(WirePointOf(8).x, 0.0f, 1e-5f); // 1.4 beyond 11, across the midline
    EXPECT_EQ(m_scene.GetToothBracket(1)->GetSettings().distanceToPrevious, -1.0f);
    EXPECT_NEAR(m_scene.GetToothBracket(0)->GetWireAngle(0), 270.0f, 1e-3f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // A midline offset moves every tooth of the jaw along the wire.
    m_scene.GetUpperArch()->Parameters.MiddlePointOffset = 3.0f;
    m_scene.PutOnWire(false, false, nullptr);
    EXPECT_NEAR(WirePointOf(0).x, 1.6f, 1e-5f);
    EXPECT_NEAR(WirePointOf(8).x, 3.0f, 1e-5f);
}

TEST_F(TeethOnWireTest, CollisionSearchFreesEveryToothByTheFewestFineStepsAndUndoesInOneStep)
{
    SceneTest::EditParameters(m_scene, [](auto& p) { p.bracketsOnWires = true; });
    m_scene.PutOnWire(true, true, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    const GeometryObjectIndirectMatrix indirect(&m_scene, 255);
    const auto worldOf = [&](int index) {
        const GeometryObject* tooth = m_scene.GetToothObjectOfIndex(static_cast<unsigned>(index));
        Matrix m = indirect.GetMatrix(tooth);
        m.Multiply(m_scene.GetParameters().globalMatrix);
        m.Multiply(tooth->GetModelMatrix());
        return m;
    };
    // On the wire the indirect matrix places the tooth: its centre is its bracket's place.
    const Point centre = Point() * worldOf(0);
    EXPECT_NEAR(centre.y, -20.0f + 0.0f, 0.5f);
    EXPECT_NE(indirect.GetMatrix(m_scene.GetToothObjectOfIndex(0)), Matrix());

    // Each tooth is free of its predecessor, and one fine step back towards it would touch it.
    for (auto [a, b] : { std::pair<int, int> { 0, 1 }, std::pair<int, int> { 0, 8 } }) {
        SCOPED_TRACE(b);
        const GeometryObject* ta = m_scene.GetToothObjectOfIndex(static_cast<unsigned>(a));
        const GeometryObject* tb = m_scene.GetToothObjectOfIndex(static_cast<unsigned>(b));
        EXPECT_FALSE(Zelk::Geometry::AreObjectsColliding(*ta, worldOf(a), *tb, worldOf(b)));
        const Point back = WirePointOf(b) + (WirePointOf(a) - WirePointOf(b)) * (0.025f / WirePointOf(a).Distance(WirePointOf(b)));
        const Matrix closer = indirect.GetToothOnWireAt(tb, back, m_scene.GetToothBracket(b)->GetWireAngle(0));
        EXPECT_TRUE(Zelk::Geometry::AreObjectsColliding(*ta, worldOf(a), *tb, closer));
        EXPECT_NEAR(m_scene.GetToothBracket(b)->GetSettings().distanceToPrevious,
            WirePointOf(a).Distance(WirePointOf(b)), 1e-3f);
    }
    HistoryManager::Instance().Undo();
    EXPECT_EQ(WirePointOf(1), Point());
    EXPECT_EQ(m_scene.GetToothBracket(1)->GetSettings().distanceToPrevious, -1.0f);
}

// Putting the teeth on the wires is one step whose block record comes before the wire's own
// commands: undo takes the teeth off and makes the first collision check due again.
TEST_F(TeethOnWireTest, PuttingTheTeethOnTheWiresIsOneStepUndoneWithTheFirstCheck)
{
    const auto& p = m_scene.GetParameters();
    ASSERT_FALSE(p.bracketsOnWires);
    ASSERT_TRUE(p.firstWireCollisionCheck);
    Zelk::Geometry::SetBracketsOnWires(m_scene, true, nullptr);
    EXPECT_TRUE(p.bracketsOnWires);
    EXPECT_FALSE(p.firstWireCollisionCheck);
    EXPECT_NE(WirePointOf(1), Point());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Already on the wires: no step.
    Zelk::Geometry::SetBracketsOnWires(m_scene, true, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    HistoryManager::Instance().Undo();
    EXPECT_FALSE(p.bracketsOnWires);
    EXPECT_TRUE(p.firstWireCollisionCheck);
    EXPECT_EQ(WirePointOf(1), Point());
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(p.bracketsOnWires);
    EXPECT_FALSE(p.firstWireCollisionCheck);

    // Taken off again after the first check: the check stays done, and undo puts them back on.
    Zelk::Geometry::SetBracketsOnWires(m_scene, false, nullptr);
    EXPECT_FALSE(p.bracketsOnWires);
    EXPECT_FALSE(p.firstWireCollisionCheck);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(p.bracketsOnWires);
    EXPECT_FALSE(p.firstWireCollisionCheck);
}
