/*
 * Drives one bracket on a wedge-shaped crown through the scene's setters and arrow-key calls, and
 * checks which changes are taken, clamped or refused and what they leave in the undo history. The
 * fixture puts crown and bracket on the same tooth, picks that tooth and switches the scene to the
 * bracket work, because those calls act on the picked tooth's bracket. The base points and the
 * catalogue's distance come from callbacks that read globals, so these globals need their values
 * before the bracket is seated. A test that counts undo steps clears the shared history after its
 * own preparation.
 */
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using Zelk::Geometry::WorkMode;

using namespace SceneFixtures;
using Zelk::Brackets::BracketCatalogue;
using Zelk::Brackets::BracketMeshSource;
using Zelk::Brackets::BracketSettings;
using Zelk::Brackets::ToothBracket;
using Zelk::Brackets::ToothSurface;
using Zelk::History::HistoryManager;
using Zelk::Math::Vector;

namespace {

constexpr int kTooth = 3;

// The biting end of an upper crown as a wedge: outer face from (y 12, z 5) down to the edge at
// (y 10.2, z 0), inner face back up to (y 8, z 5).
const Point kCrown[6] = { Point(-4, 12, 5), Point(4, 12, 5), Point(-4, 10.2f, 0), Point(4, 10.2f, 0), Point(-4, 8, 5),
    Point(4, 8, 5) };
// The corner order makes the normals point out of the crown: the first triangle's edges (8, 0, 0)
// and (8, -1.8, -5) have the cross product (0, 40, -14.4), which leads away from the outer face.
// The first two triangles are the outer face, the last two the inner one.
const unsigned kCrownFaces[4][3] = { { 0, 1, 3 }, { 0, 3, 2 }, { 2, 3, 5 }, { 2, 5, 4 } };

ToothSurface CrownSurface()
{
    ToothSurface surface;
    surface.vertices.assign(kCrown, kCrown + 6);
    for (const auto& face : kCrownFaces)
        surface.faces.insert(surface.faces.end(), face, face + 3);
    return surface;
}

void FillCrown(GeometryObject& tooth)
{
    tooth.CreateVertices(6);
    tooth.CreateFaces(4);
    for (unsigned i = 0; i < 6; ++i)
        tooth.GetVertices()[i].position = kCrown[i];
    for (unsigned f = 0; f < 4; ++f)
        std::memcpy(tooth.GetFaces()[f].indices, kCrownFaces[f], sizeof kCrownFaces[f]);
    tooth.CalculateNormals();
    tooth.CalculateBoundBoxLimits();
}

std::vector<Point> g_critical;
bool Critical(int, int, int, std::vector<Point>& out)
{
    out = g_critical;
    return true;
}

// Read at the time of the call, so a test can change the distance between two selections without
// installing the provider again.
float g_distanceToEdge = 0.0f;
float DistanceToEdge(int, int, int) { return g_distanceToEdge; }

void SetReferencePoints(BracketSettings& s)
{
    const Point r[4] = { Point(-4, 10, 6), Point(4, 10, 6), Point(0, 8, 5), Point(0, 12, 5) };
    for (int i = 0; i < 4; ++i) {
        s.referencePoints[i].position = r[i];
        s.referencePointSet[i] = true;
    }
    s.mesialDistalCenter = 0.5f;
    s.frontBackCenter = 0.5f;
    s.bracketOffset = 2.5f;
    s.use = true;
}

// A base curved both ways, its middle point in front, for either sense of the frame's X axis.
std::vector<Point> CurvedBase()
{
    ToothBracket probe(nullptr, kTooth, 0);
    SetReferencePoints(probe.GetSettings());
    probe.CalculateCrossSection(CrownSurface(), true, false);
    const Vector n = Vector(0.0f, 5.0f, -1.8f);
    const auto outside = [&n](const Point& p) { return n.Dot(Vector(p - Point(0, 12, 5))); };
    // Compares the frame's point one unit along X with its origin. If that point lies less far
    // outside, X leads into the tooth and the result is 1, otherwise -1. The normal n is not of
    // length one, which does no harm where two values are only compared.
    const float towards
        = outside(Point(1, 0, 0) * probe.GetPositionMatrix()) < outside(Point() * probe.GetPositionMatrix()) ? 1.0f
                                                                                                              : -1.0f;
    // The corners stand 0.4 back from the tooth whichever way X leads: c is -0.4 when X goes into
    // the tooth and 0.4 when it goes away from it. The middle point stays at 0 and so comes
    // nearest to the crown.
    const float c = -0.4f * towards;
    return { Point(0, 0, 0), Point(c, 1, 1), Point(c, -1, 1), Point(c, 1, -1), Point(c, -1, -1) };
}

class GeometryBracketRefineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        g_critical = CurvedBase();
        BracketMeshSource::SetCriticalPointProvider(&Critical);
        FillCrown(*AddObject(m_scene, Zelk::Geometry::GetTypeOfToothIndex(kTooth)));
        auto bracket = std::make_unique<ToothBracket>(&m_scene, kTooth, 0);
        SetReferencePoints(bracket->GetSettings());
        // Taken before the move below empties the unique_ptr. The scene owns the bracket from then
        // on, so the pointer holds as long as the scene keeps this bracket on the tooth.
        m_bracket = bracket.get();
        m_scene.SetToothBracket(kTooth, std::move(bracket));
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.pickedTooth = kTooth; });
        m_scene.SetWorkMode(WorkMode::Brackets);
    }
    // History and both providers are shared by the whole process. They are reset after each test,
    // including those that installed no catalogue, so that the next test does not meet this one's
    // callbacks.
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        BracketMeshSource::SetCriticalPointProvider(nullptr);
        BracketCatalogue::SetProvider(BracketCatalogue::Provider());
    }
    // Seated on the crown and switched to refining: its base touches the tooth.
    void SeatForRefining()
    {
        // The order matters: the cross-section is cut first, the position is found on it, and the
        // refining mode then starts from that seat. Clearing the history last lets the tests count
        // their steps from zero.
        const ToothSurface surface = CrownSurface();
        m_bracket->CalculateCrossSection(surface, true, false);
        m_bracket->CalculatePosition(surface);
        m_bracket->SetAfterPositioningMode(true, &surface);
        ASSERT_TRUE(m_bracket->IsAfterPositioningMode());
        HistoryManager::Instance().Clear();
    }
    // Offset 1 in the sense that takes the bracket off the tooth; its value.
    float LiftOff()
    {
        // Works only from an offset of 0: a refused value leaves the setting at 0, which is how
        // the wrong sense is recognised and -1 tried instead. The result is 1 or -1, depending on
        // the sense of the frame's X axis.
        m_scene.SetSelectedBracketOffset1(1.0f);
        if (m_bracket->GetSettings().offsetAfterPositioning == 0.0f)
            m_scene.SetSelectedBracketOffset1(-1.0f);
        return m_bracket->GetSettings().offsetAfterPositioning;
    }
    static int UndoSteps() { return HistoryManager::Instance().GetUndoCount(); }

    Geometry m_scene;
    ToothBracket* m_bracket = nullptr;
};

} // namespace

TEST_F(GeometryBracketRefineTest, OffsetsThatBringTheBracketIntoTheToothAreRefused)
{
    SeatForRefining();
    const BracketSettings& s = m_bracket->GetSettings();
    // Touching the tooth, sliding along it is refused.
    m_scene.SetSelectedBracketOffset2(0.5f);
    m_scene.SetSelectedBracketOffset3(0.5f);
    EXPECT_FLOAT_EQ(s.offsetLeftRightAfterPositioning, 0.0f);
    EXPECT_FLOAT_EQ(s.offsetUpDownAfterPositioning, 0.0f);
    EXPECT_EQ(UndoSteps(), 0);

    // One of the two senses may be refused first; the count of 1 below shows that such a refusal
    // leaves no undo step.
    m_scene.SetSelectedBracketOffset1(1.0f);
    if (s.offsetAfterPositioning == 0.0f)
        m_scene.SetSelectedBracketOffset1(-1.0f);
    const float lifted = s.offsetAfterPositioning;
    ASSERT_FLOAT_EQ(std::abs(lifted), 1.0f);
    EXPECT_EQ(UndoSteps(), 1) << "only the accepted value is a step";
    // The setters take the offset itself, not a change to it, so this asks for a move from 1 to -1
    // or the other way round, through the seat and into the crown.
    m_scene.SetSelectedBracketOffset1(-lifted);
    EXPECT_FLOAT_EQ(s.offsetAfterPositioning, lifted) << "into the tooth";
    EXPECT_EQ(UndoSteps(), 1);

    // Lifted off, the other two offsets are taken.
    m_scene.SetSelectedBracketOffset2(0.2f);
    m_scene.SetSelectedBracketOffset3(0.2f);
    EXPECT_FLOAT_EQ(s.offsetLeftRightAfterPositioning, 0.2f);
    EXPECT_FLOAT_EQ(s.offsetUpDownAfterPositioning, 0.2f);
    EXPECT_EQ(UndoSteps(), 3);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(s.offsetUpDownAfterPositioning, 0.0f);
}

TEST_F(GeometryBracketRefineTest, ArrowKeyTurnsAreRefusedWhileTheBracketTouchesItsTooth)
{
    struct Row {
        const char* name;
        void (Geometry::*key)();
        float BracketSettings::*field;
        float step;
    };
    const Row rows[] = {
        { "right", &Geometry::NudgeSelectedBracketRight, &BracketSettings::aroundSagittal, 1.0f },
        { "left", &Geometry::NudgeSelectedBracketLeft, &BracketSettings::aroundSagittal, -1.0f },
        { "up", &Geometry::NudgeSelectedBracketUp, &BracketSettings::aroundAxial, 1.0f },
        { "down", &Geometry::NudgeSelectedBracketDown, &BracketSettings::aroundAxial, -1.0f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            // The row before left the bracket lifted off. Leaving the mode without a record and
            // writing the offset straight to 0 gives SeatForRefining the same start for each key,
            // past the setter that would check the value against the tooth.
            const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded);
            m_bracket->SetAfterPositioningMode(false, nullptr);
        }
        m_bracket->GetSettings().offsetAfterPositioning = 0.0f;
        SeatForRefining();
        BracketSettings& s = m_bracket->GetSettings();
        s.aroundSagittal = s.aroundAxial = 0.0f;
        (m_scene.*row.key)();
        EXPECT_FLOAT_EQ(s.*row.field, 0.0f) << "seated, a turn goes into the tooth";
        EXPECT_EQ(UndoSteps(), 0);

        LiftOff();
        // LiftOff has recorded a step of its own, which must go before the turn's single step is
        // counted.
        HistoryManager::Instance().Clear();
        (m_scene.*row.key)();
        EXPECT_FLOAT_EQ(s.*row.field, row.step);
        EXPECT_EQ(UndoSteps(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_FLOAT_EQ(s.*row.field, 0.0f);
    }
}

TEST_F(GeometryBracketRefineTest, PlacementParametersAreClampedAndUndoable)
{
    struct Row {
        const char* name;
        void (Geometry::*setter)(float);
        float BracketSettings::*field;
        float value, expected;
    };
    // The share across the tooth is held between 0.01 and 0.99, so 1.5 becomes 0.99 and -1 becomes
    // 0.01. The offset from the edge has a lower limit of 1, which turns 0.5 into 1.
    const Row rows[] = {
        { "across, inside", &Geometry::SetSelectedBracketParam2, &BracketSettings::mesialDistalCenter, 0.3f, 0.3f },
        { "across, beyond the side", &Geometry::SetSelectedBracketParam2, &BracketSettings::mesialDistalCenter, 1.5f,
            0.99f },
        { "across, below", &Geometry::SetSelectedBracketParam2, &BracketSettings::mesialDistalCenter, -1.0f, 0.01f },
        { "from the edge", &Geometry::SetSelectedBracketParam3, &BracketSettings::bracketOffset, 3.0f, 3.0f },
        { "from the edge, too short", &Geometry::SetSelectedBracketParam3, &BracketSettings::bracketOffset, 0.5f, 1.0f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        BracketSettings& s = m_bracket->GetSettings();
        // Back to 0.5 across and 2.5 from the edge, values that differ from each row's expected
        // one, so that both the change and its undo show.
        SetReferencePoints(s);
        const float before = s.*row.field;
        (m_scene.*row.setter)(row.value);
        EXPECT_FLOAT_EQ(s.*row.field, row.expected);
        EXPECT_TRUE(s.positioned) << "placed again on the tooth";
        EXPECT_EQ(UndoSteps(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_FLOAT_EQ(s.*row.field, before);
    }
    HistoryManager::Instance().Clear();
    {
        const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded);
        m_scene.SetSelectedBracketParam2(0.4f);
    }
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_FLOAT_EQ(m_bracket->GetSettings().mesialDistalCenter, 0.4f);
}

TEST_F(GeometryBracketRefineTest, ForwardersWithoutAPickedBracketChangeNothing)
{
    // A copy, not a reference; a reference would follow the bracket and the comparisons below
    // would hold whatever happened.
    const BracketSettings before = m_bracket->GetSettings();
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.pickedTooth = kTooth + 1; });
    m_scene.SetSelectedBracketParam2(0.2f);
    m_scene.SetSelectedBracketParam3(4.0f);
    m_scene.SetSelectedBracketOffset1(1.0f);
    m_scene.NudgeSelectedBracketRight();
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_FLOAT_EQ(m_bracket->GetSettings().mesialDistalCenter, before.mesialDistalCenter);
    EXPECT_FLOAT_EQ(m_bracket->GetSettings().bracketOffset, before.bracketOffset);
}

TEST_F(GeometryBracketRefineTest, SelectingAToothSeatsItsBracketAtTheCataloguesDistance)
{
    BracketCatalogue::Provider provider;
    provider.distanceToEdge = &DistanceToEdge;
    BracketCatalogue::SetProvider(provider);
    float offsets[2] = {};
    const float distances[2] = { 2.0f, 3.0f };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(distances[i]);
        g_distanceToEdge = distances[i];
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.pickedTooth = Geometry::kNoTooth; });
        m_bracket->GetSettings().SetLibraryNr(-1);
        HistoryManager::Instance().Clear();
        m_scene.SelectTooth(kTooth);
        EXPECT_EQ(m_scene.GetParameters().pickedTooth, kTooth);
        EXPECT_TRUE(m_bracket->GetSettings().positioned);
        offsets[i] = m_bracket->GetSettings().bracketOffset;
        EXPECT_EQ(UndoSteps(), 1);
    }
    // Just the order is compared, because the offset runs along the crown and need not equal the
    // catalogue's distance.
    EXPECT_GT(offsets[1], offsets[0]) << "further from the edge, further along the crown";
}
