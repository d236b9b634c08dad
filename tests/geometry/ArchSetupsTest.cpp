// Set-ups stored as named stages: from the brackets on the wire and from the arch curves.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/GavartArch.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/ArchSetups.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/ToothStripping.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/namedmatrices/NamedMatrices.h"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>

using namespace SceneFixtures;
using Zelk::Arches::ArchShape;
using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::GeometryObjectIndirectMatrix;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;

namespace {

// Builds the scene the tests start from: a straight upper wire along x, a jaw, and two teeth whose
// brackets are positioned on that wire. Undo history is a shared singleton, so SetUp and TearDown
// both clear it; otherwise steps from one test would show up in the undo counts of the next.
class ArchSetupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        auto shape = std::make_unique<ArchShape>();
        shape->Points = { Point(-50, 0, 0), Point(0, 0, 0), Point(50, 0, 0) };
        m_scene.GetUpperArch()->Shapes.push_back(std::move(shape));
        m_scene.GetUpperArch()->RestoreShapeByIndex(0);
        m_jaw = AddObject(m_scene, 0);
        FillCube(*m_jaw, 10.0f, Point());
        // Indices 0 and 8 are teeth 11 and 21, the neighbours on either side of the upper midline,
        // and they become m_teeth[0] and m_teeth[1] in that order.
        for (int index : { 0, 8 }) {
            GeometryObject* tooth
                = AddObject(m_scene, Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index)));
            FillCube(*tooth, 2.0f, Point());
            auto bracket = std::make_unique<ToothBracket>(&m_scene, index, 0);
            bracket->GetSettings().use = true;
            bracket->GetSettings().positioned = true;
            bracket->GetSettings().onWire = true;
            m_scene.SetToothBracket(index, std::move(bracket));
            m_teeth.push_back(tooth);
        }
        // Called after the objects exist. The tests rely on the scene then standing on the stage
        // named "Manual setup".
        m_scene.InitializeNamedMatrices(nullptr);
        // Whatever the set-up itself recorded is dropped, so that GetUndoCount in a test counts
        // only the operation under test.
        HistoryManager::Instance().Clear();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    std::wstring CurrentStageName() const
    {
        // at() throws when the final matrix ID has no name, so a bad ID fails the test instead of
        // reading past the table.
        return m_scene.GetNamedMatricesTable().names.at(m_scene.GetFinalMatrixID());
    }
    Geometry m_scene;
    GeometryObject* m_jaw = nullptr;
    std::vector<GeometryObject*> m_teeth;
};

// A complete 3D arch: straight arch forms along x (the lower 5 below), two picked teeth per side
// of each jaw, 8 wide, from the midline outward.
void MakeComplete3DArch(Zelk::Arches::GavartArch& arch)
{
    arch.upperPoints = { Point(-40, 0, 0), Point(0, 0, 0), Point(40, 0, 0) };
    arch.lowerPoints = { Point(-40, 0, -5), Point(0, 0, -5), Point(40, 0, -5) };
    const float z[4] = { 0, 0, -5, -5 };
    const float sign[4] = { -1, 1, -1, 1 };
    // Lists 0 and 1 are the two sides of the upper jaw, 2 and 3 those of the lower. List 1, for
    // example, gets x = 0.5, 8.5, 9 and 16: one tooth from 0.5 to 8.5, a space of 0.5, then the
    // next from 9 to 16. The even lists mirror this to negative x.
    for (int list = 0; list < 4; ++list)
        arch.pointLists[list] = { Point(sign[list] * 0.5f, 0, z[list]), Point(sign[list] * 8.5f, 0, z[list]),
            Point(sign[list] * 9.0f, 0, z[list]), Point(sign[list] * 16.0f, 0, z[list]) };
    // Comes last because it works from the points assigned above.
    arch.Recompute();
}

} // namespace

TEST_F(ArchSetupsTest, From3DArchSeatsTheTeethButTheThirdMolarsAndResetsTheSpaces)
{
    Zelk::Arches::GavartArch& arch = m_scene.GetGavartArch();
    MakeComplete3DArch(arch);
    ASSERT_TRUE(arch.IsComplete());
    // A bracketed third molar that stays where it is.
    GeometryObject* molar = AddObject(m_scene, Zelk::Geometry::GetTypeOfToothIndex(7));
    FillCube(*molar, 2.0f, Point());
    m_scene.SetToothBracket(7, std::make_unique<ToothBracket>(&m_scene, 7, 0));
    // The molar stands away from the origin, so that staying put can be told apart from being
    // reset to the identity.
    Matrix molarAt;
    molarAt.Translate(30.0f, 0.0f, 0.0f);
    molar->SetMatrix(molarAt);
    // Run a second time because the molar was added and moved after SetUp had made its call.
    m_scene.InitializeNamedMatrices(nullptr);
    // A gap other than zero makes the reset visible: the set-up must bring it to 0 and the undo
    // must bring 2.5 back.
    arch.upperTable.SetGapBefore(0, 2.5f);
    arch.Recompute();
    HistoryManager::Instance().Clear();

    Zelk::Geometry::SetupFrom3DArch(m_scene);
    EXPECT_EQ(CurrentStageName(), L"Setup from arch");
    EXPECT_EQ(arch.upperTable.GetGapBefore(0), 0.0f);
    for (GeometryObject* tooth : m_teeth) {
        const Matrix frame = Zelk::Geometry::GetToothFrameOn3DArch(m_scene, *tooth);
        // Without this check the next comparison would also pass for a tooth that has no place on
        // the arch and never moved, since both sides would be the identity.
        EXPECT_NE(frame, Matrix());
        EXPECT_EQ(tooth->GetMatrix(), frame);
    }
    EXPECT_NE(m_teeth[0]->GetMatrix(), m_teeth[1]->GetMatrix());
    EXPECT_EQ(molar->GetMatrix(), molarAt);
    EXPECT_EQ(m_jaw->GetMatrix(), Matrix());
    // An object without a place on the arch, such as the jaw, gets the identity as its frame.
    EXPECT_EQ(Zelk::Geometry::GetToothFrameOn3DArch(m_scene, *m_jaw), Matrix());
    // The new stage, the tooth positions and the cleared gap share a single undo step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(CurrentStageName(), L"Manual setup");
    EXPECT_EQ(arch.upperTable.GetGapBefore(0), 2.5f);
    for (GeometryObject* tooth : m_teeth)
        EXPECT_EQ(tooth->GetMatrix(), Matrix());
    EXPECT_EQ(molar->GetMatrix(), molarAt);
}

TEST_F(ArchSetupsTest, WithA3DArchStrippingActsOnItInsteadOfTheCurves)
{
    Zelk::Arches::GavartArch& arch = m_scene.GetGavartArch();
    MakeComplete3DArch(arch);
    const int type11 = Zelk::Geometry::GetTypeOfToothIndex(0);
    Zelk::Geometry::SetToothDistanceValue(m_scene, type11, 2, 1, -0.3f);
    // With a complete 3D arch the value goes into that arch's own table, and the arch curve's
    // space for the same tooth stays at 0.
    EXPECT_FLOAT_EQ(arch.upperTable.GetMesialSpace(0), -0.3f);
    EXPECT_EQ(m_scene.GetUpperArchCurve()->GetMesialSpace(0), 0.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(arch.upperTable.GetMesialSpace(0), 0.0f);

    // The minimum distance raises the 3D arch's gap of the tooth farther from the midline (21 of
    // the pair 11-21) up to the stop, in one step. The distance needs the contact points.
    for (int index : { 0, 8 }) {
        auto& settings = m_scene.GetToothBracket(index)->GetSettings();
        settings.referencePoints[0].position = Point(1, 0, 0);
        settings.referencePoints[1].position = Point(-1, 0, 0);
    }
    // The 1000 asked for lies far beyond the stop, so the gap ends at 50. Only tooth 21 takes it
    // up; the gap of 11 stays 0.
    Zelk::Geometry::SetMinimumToothDistanceOn3DArch(m_scene, 0, 8, 1000.0f);
    EXPECT_NEAR(arch.GetToothGap(21), 50.0f, 0.01f);
    EXPECT_EQ(arch.GetToothGap(11), 0.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(arch.GetToothGap(21), 0.0f);
}

TEST_F(ArchSetupsTest, FromBracketsTheTeethTakeTheirPlacesOnTheWireAsTheCurrentStage)
{
    Zelk::Geometry::SetupFromBrackets(m_scene);
    EXPECT_EQ(CurrentStageName(), L"Setup from brackets");
    // The set-up switches both flags off. The check after the undo shows that
    // firstWireCollisionCheck belongs to the recorded step as well.
    EXPECT_FALSE(m_scene.GetParameters().bracketsOnWires);
    EXPECT_FALSE(m_scene.GetParameters().firstWireCollisionCheck);
    // Arranged on the wire first: the two central incisors stand apart, each where its bracket says.
    const GeometryObjectIndirectMatrix indirect(&m_scene, 255);
    for (GeometryObject* tooth : m_teeth) {
        // The expected place is computed independently from the bracket and the wire, and the
        // check against the identity proves that the tooth really moved to it.
        EXPECT_EQ(tooth->GetMatrix(), indirect.GetToothOnWire(tooth));
        EXPECT_NE(tooth->GetMatrix(), Matrix());
    }
    EXPECT_EQ(m_jaw->GetMatrix(), Matrix());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(CurrentStageName(), L"Manual setup");
    for (GeometryObject* tooth : m_teeth)
        EXPECT_EQ(tooth->GetMatrix(), Matrix());
    EXPECT_TRUE(m_scene.GetParameters().firstWireCollisionCheck);
}

// The measured widths of the three front teeth on each side of the upper midline, along a U of
// radius 30, and the upper arch curve drawn through them, which lays the teeth along it.
void MeasureUpperFrontWidths(Geometry& scene)
{
    for (int id : { 0, 1, 2, 8, 9, 10 }) {
        const float side = id < 8 ? -1.0f : 1.0f;
        // The angle of the tooth's middle in radians: 0.15, 0.41 and 0.67 going outward, negative
        // for ids below 8. With 0.12 to either side, a tooth spans 0.24, which on radius 30 is a
        // width of about 7.18, and neighbours stay 0.02 apart.
        const float middle = side * (0.15f + 0.26f * float(id % 8));
        auto m = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
        for (int k = 0; k < 2; ++k) {
            const float a = middle + (k == 0 ? -0.12f : 0.12f);
            m->GetPoints()[k].defined = true;
            // The angle is measured from the y axis, so 0 would be the midline point (0, 30, 0)
            // and positive angles lead to positive x.
            m->GetPoints()[k].point.position = Point(30.0f * std::sin(a), 30.0f * std::cos(a), 0.0f);
        }
        scene.GetToothMeasurements()[id] = m;
    }
    // As the shown 3D arch draws it.
    scene.GetUpperArchCurve()->BuildCurve(false);
}

TEST_F(ArchSetupsTest, FromArchEveryOtherObjectKeepsItsPlaceAndOneUndoRestores)
{
    MeasureUpperFrontWidths(m_scene);
    Matrix moved;
    // Moved off the identity, so that a set-up that reset the jaw would be noticed. The undo must
    // leave this move alone too, as it was made before the set-up.
    moved.Translate(0.0f, 0.0f, 4.0f);
    m_jaw->SetMatrix(moved);
    Zelk::Geometry::SetupFromArch(m_scene);
    EXPECT_EQ(CurrentStageName(), L"Setup from arch");
    EXPECT_EQ(m_jaw->GetMatrix(), moved);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(CurrentStageName(), L"Manual setup");
    EXPECT_EQ(m_jaw->GetMatrix(), moved);
}

TEST_F(ArchSetupsTest, FromArchWithoutWidthsMakesNoStage)
{
    // Taken beforehand, because a refused set-up must add neither a stage nor an undo step.
    const std::size_t stages = m_scene.GetNamedMatricesTable().names.size();
    EXPECT_FALSE(Zelk::Geometry::SetupFromArch(m_scene)) << "the curves have a place for no tooth";
    EXPECT_EQ(m_scene.GetNamedMatricesTable().names.size(), stages);
    EXPECT_EQ(CurrentStageName(), L"Manual setup");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}
