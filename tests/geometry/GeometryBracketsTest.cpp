/*
 * Tests the scene's handling of brackets and motion appliances from end to end: keeping them by
 * tooth index, loading and saving them, picking and dragging on screen, measuring clicks, placing
 * on a tooth and export to XML and STL. Most tests build a small scene from simple shapes, call
 * the scene as the window would and then read the settings, the reported events and the undo
 * count. History, application settings, catalogue provider and bracket shapes are shared by the
 * process, so the tests clear or guard them. Where a loop over rows builds a scene per row, the
 * history is cleared per row too.
 */
#include "zelk/geometry/Geometry.h"
#include "BracketFixtures.h"
#include "SceneEventLog.h"
#include "SceneFixtures.h"

#include "LabFileBuilder.h"
#include "support/LockedFolder.h"
#include "support/TempDir.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryConfirmation.h"
#include "zelk/geometry/GeometryJobSaveBracketsXml.h"
#include "zelk/geometry/GeometryToothMeasurementPicks.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelScene.h"
#include "zelk/geometry/LabModelWriter.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/measurements/Measurement.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/SelectionKeySteps.h"
#include "zelk/studies/StudyTabTools.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>

namespace TabTools = Zelk::Studies::TabTools;
using Zelk::Geometry::WorkMode;

using namespace BracketFixtures;
using namespace SceneFixtures;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Brackets::BracketMesh;
using Zelk::Brackets::BracketMeshSource;
using Zelk::Brackets::BracketSettings;
using Zelk::Brackets::Motion;
using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::LabBracket;
using Zelk::Geometry::LabModel;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Matrix;
using Zelk::Math::Vector;

namespace {

constexpr int kNone = Geometry::kNoTooth;

class GeometryBracketsTest : public ::testing::Test {
protected:
    // The files' numbers with a dot, whatever the system's locale.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Settings::Instance().SetDecimalSeparator(true);
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        Settings::Instance().SetDecimalSeparator(false);
    }
    int UndoSteps() const { return HistoryManager::Instance().GetUndoCount(); }
    // 11's crown at height 5 with the upper gingiva over its edge and beside it (x 2 to 6, height 2),
    // its bracket chosen in the IPA tab's alignment mode.
    static void StartAligning11(Geometry& scene, GeometryObject*& crown, GeometryObject*& gingiva)
    {
        // Crown and gingiva belong to the scene; the caller just receives pointers to them. The
        // gingiva's square is centred at x 4 and reaches 2 to either side. The tools are started
        // before the measuring mode and the tooth are set, so that both settings apply to the
        // bracket work already begun.
        crown = AddTooth(scene, 0, 5.0f);
        gingiva = AddObject(scene, 0x700);
        FillSquare(*gingiva, 2.0f, 4.0f, 0.0f, 2.0f);
        AddBracket(scene, 0);
        scene.StartTools(TabTools::kBrackets);
        scene.SetToothMeasurementMode(1);
        SceneTest::EditParameters(scene, [&](auto& p) { p.toothMeasurementId = 0; });
    }
};

} // namespace

TEST_F(GeometryBracketsTest, MapsKeepOneApplianceAndFindToothIndicesOfCodes)
{
    Geometry scene;
    AddBracket(scene, 0);
    AddBracket(scene, 24);
    AddBracket(scene, 24); // replaces the first one
    EXPECT_EQ(scene.GetToothBracketCount(), 2);
    struct Row {
        const char* name;
        unsigned code;
        int expected;
    };
    // Codes are compared without their serial, so tooth 41's code plus 3 still gives 24. A code
    // that finds no bracket gives 0, the same number as tooth 11, so the result alone does not
    // tell the two apart.
    const Row rows[] = {
        { "tooth 11", static_cast<unsigned>(ToothType(0)), 0 },
        { "tooth 41, another serial", static_cast<unsigned>(ToothType(24)) + 3, 24 },
        { "tooth 21 has no bracket", static_cast<unsigned>(ToothType(8)), 0 },
        { "lower jaw", 0x10000u, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(scene.GetToothIndexOfBracket(row.code), row.expected);
    }
    EXPECT_EQ(scene.GetToothBracketOfType(ToothType(24) + 2), scene.GetToothBracket(24)) << "any serial";
    EXPECT_EQ(scene.GetToothBracketOfType(0x10700), nullptr) << "gingiva";
    scene.SetToothBracket(0, nullptr);
    EXPECT_EQ(scene.GetToothBracket(0), nullptr);
    EXPECT_EQ(scene.GetToothBracketOfType(ToothType(0)), nullptr);

    EXPECT_TRUE(scene.AddToothMotion(5, std::make_unique<Motion>(&scene, 5, 0)));
    // Motions differ from brackets here: SetToothBracket replaces what the tooth has, while
    // AddToothMotion refuses a second appliance and keeps the first, whose tork of 0 is still
    // there afterwards.
    EXPECT_FALSE(scene.AddToothMotion(5, std::make_unique<Motion>(&scene, 5, 1))) << "one appliance per tooth";
    EXPECT_EQ(scene.GetToothMotion(5)->GetSettings().tork, 0);
    EXPECT_EQ(scene.GetToothIndexOfMotion(static_cast<unsigned>(ToothType(5))), 5);

    scene.Clear();
    EXPECT_EQ(scene.GetToothBracketCount(), 0);
    EXPECT_EQ(scene.GetToothMotionCount(), 0);
}

TEST_F(GeometryBracketsTest, LabBracketsAndMotionsBecomeSceneMembers)
{
    LabModel model;
    LabBracket upper;
    upper.toothNumber = 6; // a third molar takes the second molar's number
    upper.referencePoints[1].position = Point(1, 2, 3);
    upper.referencePoints[1].defined = true;
    upper.referencePoints[1].type = 0x1100;
    upper.mesialDistalCenter = 0.25f;
    upper.use = true;
    upper.axisReversed = true;
    upper.toothMeasured = true;
    upper.longAxisPoints[0].position = Point(0, 0, 4);
    upper.longAxisPoints[1].position = Point(0, 0, -4);
    upper.measurementPoints[2].position = Point(5, 0, 0);
    upper.measurementPoints[2].defined = true;
    // The file carries this value as raw bits. The scene reads the same 32 bits as a float, so
    // 0x3F800000 has to come out as 1.0 and not as the integer converted to a float.
    upper.firstCarriedValue = 0x3F800000; // 1.0f
    // The key 7 decides the place in the scene and toothNumber 6 becomes the bracket's number, so
    // the two are checked apart further down.
    model.brackets[7] = upper;
    LabBracket molar = upper;
    molar.toothNumber = 5;
    model.brackets[5] = molar;
    model.motions[5] = molar;

    Geometry scene;
    AddBracket(scene, 9);
    Zelk::Geometry::AddLabModelToScene(model, scene);
    EXPECT_EQ(scene.GetToothBracket(9), nullptr) << "the file's brackets replace the scene's";
    ASSERT_EQ(scene.GetToothBracketCount(), 2);
    const ToothBracket* bracket = scene.GetToothBracket(7);
    ASSERT_NE(bracket, nullptr);
    const BracketSettings& s = bracket->GetSettings();
    EXPECT_EQ(bracket->GetBracketNr(), 6);
    EXPECT_TRUE(s.referencePointSet[1]);
    EXPECT_FALSE(s.referencePointSet[0]);
    EXPECT_EQ(s.referencePoints[1].objectType, 0x1100);
    EXPECT_EQ(s.referencePoints[1].position, Point(1, 2, 3));
    EXPECT_FLOAT_EQ(s.mesialDistalCenter, 0.25f);
    EXPECT_TRUE(s.use && s.axisOrder && bracket->IsToothMeasured());
    EXPECT_EQ(bracket->GetLongAxisPoint(0), Point(0, 0, 4));
    EXPECT_EQ(s.measurementPointSet[2], 1);
    EXPECT_FLOAT_EQ(s.placementValue3, 1.0f);
    EXPECT_TRUE(s.firstText.empty() && s.secondText.empty());

    const Motion* motion = scene.GetToothMotion(5);
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(scene.GetToothMotionCount(), 1);
    // The map's key 5 and the settings' type tell which tooth the appliance belongs to; its own
    // tooth index does not after a load.
    EXPECT_EQ(motion->GetToothIndex(), 0) << "made for tooth 0, then given the bracket's settings";
    EXPECT_EQ(motion->GetSettings().type, 5);
    EXPECT_FLOAT_EQ(motion->GetSettings().mesialDistalCenter, 0.25f);
}

TEST_F(GeometryBracketsTest, LabBracketAxisCheckSwapsReferencePointsBelowTheMeasurementPlane)
{
    struct Row {
        const char* name;
        int tooth;
        float referenceZ;
        bool measured;
        bool expectSwap;
    };
    // Measurement points 0, 1 and (2 or 3) span the plane z = 0 with its normal up.
    const Row rows[] = {
        { "incisor, below", 0, -1.0f, true, true },
        { "molar, below", 5, -1.0f, true, true },
        { "on the plane", 0, 0.0f, true, false },
        { "above", 5, 1.0f, true, false },
        { "tooth not measured", 0, -1.0f, false, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        BracketSettings& s = AddBracket(scene, row.tooth)->GetSettings();
        s.toothMeasured = row.measured ? 1 : 0;
        s.longAxisPoints[0] = Point(0, 0, 4);
        s.longAxisPoints[1] = Point(0, 0, -4);
        s.measurementPoints[0] = Point(0, 0, 0);
        s.measurementPoints[1] = Point(0, 1, 0);
        // Points 2 and 3 are the same, so the plane is z = 0 whichever of them is used for the
        // kind of tooth. With point 0 at the origin, (1, 0, 0) x (0, 1, 0) gives the normal (0, 0,
        // 1).
        s.measurementPoints[2] = s.measurementPoints[3] = Point(1, 0, 0);
        s.referencePoints[0].position = Point(2, 2, row.referenceZ);
        // The types 11 and 22 are marks that travel with their points. Together with the z values
        // they show that the two points are exchanged as a whole: in a swapped row point 1 ends
        // with type 11's z of -1, otherwise it keeps 5.
        s.referencePoints[0].objectType = 11;
        s.referencePoints[1].position = Point(3, 3, 5);
        s.referencePoints[1].objectType = 22;
        scene.CheckLabBracketsAxes();
        EXPECT_EQ(s.referencePoints[0].objectType, row.expectSwap ? 22 : 11);
        EXPECT_EQ(s.referencePoints[1].position.z, row.expectSwap ? row.referenceZ : 5.0f);
    }
}

TEST_F(GeometryBracketsTest, BracketsTeethListWalksTheArchOfDefinedBrackets)
{
    Geometry scene;
    for (int index : { 0, 3, 9, 16, 20, 31 })
        AddBracket(scene, index);
    // One missing reference point is enough to leave a bracket out of the walk, which is why 9 is
    // not in the list although the scene holds it. The order is not the numeric one: 3 comes
    // before 0 and 20 before 16, while 31 ends the walk.
    scene.GetToothBracket(9)->GetSettings().referencePointSet[0] = false;
    EXPECT_EQ(scene.PrepareBracketsTeethList(), (std::vector<int> { 3, 0, 20, 16, 31 }));
}

TEST_F(GeometryBracketsTest, TabStepsThePickedToothAlongTheWalkAndWraps)
{
    Geometry scene;
    for (int index : { 0, 3, 16 })
        AddBracket(scene, index);
    Zelk::Geometry::TabKeyPressed(scene);
    EXPECT_EQ(scene.GetParameters().pickedTooth, kNone) << "only in the bracket work";
    scene.SetWorkMode(WorkMode::Brackets);
    // The walk is 3, 0, 16; a start outside it begins at its first tooth.
    for (int expected : { 3, 0, 16, 3 }) {
        Zelk::Geometry::TabKeyPressed(scene);
        EXPECT_EQ(scene.GetParameters().pickedTooth, expected);
    }
    // Four presses in the bracket work made four steps; the press before it, in the default work
    // mode, made none. The last press wrapped from 16 to 3, so one undo returns to 16.
    EXPECT_EQ(UndoSteps(), 4);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().pickedTooth, 16);
}

TEST_F(GeometryBracketsTest, ArrowKeysNudgeThePickedBracket)
{
    struct Row {
        const char* name;
        WorkMode workMode;
        bool afterPositioning;
        bool onWires;
        void (Geometry::*key)();
        float angulation, sagittal, axial;
        int steps;
    };
    // Outside after-positioning, right and left change the angulation by 1, with the sign turned
    // round when the brackets are shown on the wires. After positioning, the same keys turn about
    // the sagittal axis, and up and down, which do nothing before, turn about the axial one.
    const Row rows[] = {
        { "right", WorkMode::Brackets, false, false, &Geometry::NudgeSelectedBracketRight, 1, 0, 0, 1 },
        { "left", WorkMode::Brackets, false, false, &Geometry::NudgeSelectedBracketLeft, -1, 0, 0, 1 },
        { "right on the wires", WorkMode::Brackets, false, true, &Geometry::NudgeSelectedBracketRight, -1, 0,
            0, 1 },
        { "left on the wires", WorkMode::Brackets, false, true, &Geometry::NudgeSelectedBracketLeft, 1, 0, 0,
            1 },
        { "up outside after-positioning", WorkMode::Brackets, false, false, &Geometry::NudgeSelectedBracketUp,
            0, 0, 0, 0 },
        { "right after positioning", WorkMode::Brackets, true, false, &Geometry::NudgeSelectedBracketRight, 0,
            1, 0, 1 },
        { "left after positioning", WorkMode::Brackets, true, false, &Geometry::NudgeSelectedBracketLeft, 0,
            -1, 0, 1 },
        { "up after positioning", WorkMode::Brackets, true, false, &Geometry::NudgeSelectedBracketUp, 0, 0, 1,
            1 },
        { "down after positioning", WorkMode::Brackets, true, false, &Geometry::NudgeSelectedBracketDown, 0,
            0, -1, 1 },
        { "another work mode", WorkMode::Default, false, false, &Geometry::NudgeSelectedBracketRight, 0, 0, 0,
            0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        Geometry scene;
        // The checked turns need the tooth the bracket sits on.
        FillCube(*AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(3)), 1.0f, Point(0, 0, 0));
        BracketSettings& s = AddBracket(scene, 3)->GetSettings();
        s.afterPositioningMode = row.afterPositioning ? 1 : 0;
        SceneTest::EditParameters(scene, [&](auto& p) { p.pickedTooth = 3; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.bracketsOnWires = row.onWires; });
        scene.SetWorkMode(row.workMode);
        (scene.*row.key)();
        // Each mode has its own angulation field. After positioning both should stay untouched by
        // the arrows, so the rows expect 0 there.
        const float angulation = row.afterPositioning ? s.angulationAfterPositioning : s.angulation;
        EXPECT_FLOAT_EQ(angulation, row.angulation);
        EXPECT_FLOAT_EQ(s.aroundSagittal, row.sagittal);
        EXPECT_FLOAT_EQ(s.aroundAxial, row.axial);
        EXPECT_EQ(UndoSteps(), row.steps);
        if (row.steps) {
            HistoryManager::Instance().Undo();
            // A key changes at most one of the four values, so a sum of 0 cannot come from two
            // that cancel out.
            EXPECT_FLOAT_EQ(s.angulation + s.angulationAfterPositioning + s.aroundSagittal + s.aroundAxial, 0.0f);
        }
    }
    Geometry scene;
    scene.SetWorkMode(WorkMode::Brackets);
    SceneTest::EditParameters(scene, [&](auto& p) { p.pickedTooth = 3; });
    scene.NudgeSelectedBracketRight();
    EXPECT_EQ(UndoSteps(), 0) << "no bracket on the picked tooth";
}

TEST_F(GeometryBracketsTest, PlacingABracketNeedsItsToothAndAlwaysNotifies)
{
    struct Row {
        const char* name;
        bool tooth, toothVisible, bracket;
        std::vector<std::string> events;
        bool placed;
    };
    const std::vector<std::string> notified { "CC", "GC", "MD" };
    // Observers are told even when nothing is placed, as with the hidden tooth or the missing
    // bracket. Silence is expected only where the scene has neither the tooth nor a jaw to work
    // on.
    const Row rows[] = {
        { "visible tooth with a bracket", true, true, true, notified, true },
        { "hidden tooth", true, false, true, notified, false },
        { "no bracket", true, true, false, notified, false },
        { "no tooth and no jaw", false, false, true, {}, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        SceneTest::EventLog log;
        scene.AddObserver(&log);
        if (row.tooth)
            AddTooth(scene, 3)->GetObjectParameters().visible = row.toothVisible;
        ToothBracket* bracket = row.bracket ? AddBracket(scene, 3) : nullptr;
        if (bracket) {
            // Both flags start at the opposite of what a placing leaves behind: a placed bracket
            // ends with showXAxis true and positioned false. A bracket that was passed over keeps
            // false and true, so either outcome can be told from the other.
            bracket->GetSettings().showXAxis = false;
            bracket->GetSettings().positioned = true;
        }
        scene.PlaceToothBracket(3, 2.5);
        EXPECT_EQ(log.events, row.events);
        EXPECT_EQ(scene.GetToothBracketCount(), row.bracket ? 1 : 0);
        if (bracket) {
            EXPECT_EQ(bracket->GetSettings().showXAxis, row.placed);
            EXPECT_EQ(bracket->GetSettings().positioned, !row.placed);
        }
        EXPECT_EQ(UndoSteps(), row.placed ? 1 : 0);
        HistoryManager::Instance().Clear();
        // The log is declared after the scene and is therefore destroyed before it. Taking it off
        // the scene here leaves no pointer to a dead observer while the scene is torn down.
        scene.RemoveObserver(&log);
    }
}

TEST_F(GeometryBracketsTest, BracketPickTakesTheLowestToothIndexHit)
{
    ShapeGuard shapes;
    Geometry scene;
    AddTooth(scene, 3);
    GeometryObject* tooth4 = AddTooth(scene, 4);
    AddBracket(scene, 3, 1.0f);
    AddBracket(scene, 4, -1.0f); // nearer, but walked later
    GeometryObjectPoint hit;
    EXPECT_FALSE(scene.PickBracketPoint(0.03f, 0.01f, View(), hit)) << "brackets neither shown nor edited";
    scene.StartTools(TabTools::kBrackets);
    ASSERT_TRUE(scene.PickBracketPoint(0.03f, 0.01f, View(), hit));
    // For a bracket the hit's objectType carries the tooth index, not an object's type code. Tooth
    // 3 wins although 4 is nearer, because the walk stops at the first bracket hit and does not
    // compare depths.
    EXPECT_EQ(hit.objectType, 3);
    EXPECT_EQ(scene.GetWorkMode(), WorkMode::Brackets);
    EXPECT_FALSE(scene.PickBracketPoint(0.5f, 0.5f, View(), hit)) << "beside the brackets";

    // A bracket without its full set of reference points cannot be picked, so the same click now
    // reaches 4. Hiding tooth 4 afterwards leaves nothing to hit, since 3 is still out.
    scene.GetToothBracket(3)->GetSettings().referencePointSet[0] = false;
    ASSERT_TRUE(scene.PickBracketPoint(0.03f, 0.01f, View(), hit));
    EXPECT_EQ(hit.objectType, 4);
    tooth4->GetObjectParameters().visible = false;
    EXPECT_FALSE(scene.PickBracketPoint(0.03f, 0.01f, View(), hit)) << "a hidden tooth hides its bracket";
}

// Aligning 11's bracket, the upper gingiva lies in front of the crown's edge (x 2 to 5) and beyond
// it (x 5 to 6): a click on the edge is cast again onto the crown behind, one beside the crown stays
// on the gingiva and is refused with a message naming 11; the alignment mode off, the nearest object
// keeps the click.
TEST_F(GeometryBracketsTest, AlignmentClickOnTheGingivaGoesToTheChosenCrownAlongItsRay)
{
    ShapeGuard shapes;
    Geometry scene;
    GeometryObject* crown = nullptr;
    GeometryObject* gingiva = nullptr;
    StartAligning11(scene, crown, gingiva);
    struct Row {
        const char* name;
        float x;
        int type;
        float z;
        bool refused;
    };
    // The view scales by 0.1, so a click at 0.35 looks along x 3.5, where gingiva (2 to 6) and
    // crown (up to 5) overlap. At 0.55 the ray runs along x 5.5, past the crown's edge, and meets
    // the gingiva alone.
    const Row rows[] = {
        { "on the crown", 0.0f, crown->GetType(), 5.0f, false },
        { "gingiva over the crown's edge", 0.35f, crown->GetType(), 5.0f, false },
        { "gingiva beside the crown", 0.55f, gingiva->GetType(), 2.0f, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GeometryObjectPoint hit;
        ASSERT_TRUE(scene.PickShownGeometryObjectPoint(row.x, 0.0f, View(), hit, 0u, 0xFFFFFFFEu, true, true));
        EXPECT_EQ(hit.objectType, row.type);
        EXPECT_NEAR(hit.position.x, row.x * 10.0f, 1e-3f);
        EXPECT_NEAR(hit.position.z, row.z, 1e-3f);
        const QString message = Zelk::Geometry::GeometryMeasurements::RefusedToothPointMessage(scene, hit);
        EXPECT_EQ(message.isEmpty(), !row.refused) << message.toStdString();
        if (row.refused) {
            EXPECT_TRUE(message.contains(QStringLiteral(" 11"))) << message.toStdString();
            const ToothBracket& bracket = *scene.GetToothBracket(0);
            // Place and first point are noted before the refused click, so that the checks after
            // it compare with the state as it was and do not assume a fresh bracket.
            const int next = bracket.GetRoundTaken();
            const Point first = bracket.GetReferencePoint(0);
            EXPECT_FALSE(Zelk::Geometry::GeometryMeasurements::AddToothMeasurementPoint(scene, hit));
            EXPECT_EQ(bracket.GetRoundTaken(), next) << "nothing taken";
            EXPECT_EQ(bracket.GetReferencePoint(0), first);
            EXPECT_EQ(UndoSteps(), 0);
        }
    }
    // Away from the alignment (the analysis tab's picks) the nearer gingiva takes the click.
    scene.EndTools(TabTools::kBrackets);
    scene.StartTools(TabTools::kAnalysis);
    GeometryObjectPoint hit;
    // The same click as in the second row, now with the analysis tools: it stays on the gingiva
    // because the second cast onto the crown belongs to the alignment alone.
    ASSERT_TRUE(scene.PickShownGeometryObjectPoint(0.35f, 0.0f, View(), hit, 0u, 0xFFFFFFFEu, true, true));
    EXPECT_EQ(hit.objectType, gingiva->GetType());
    EXPECT_TRUE(Zelk::Geometry::GeometryMeasurements::RefusedToothPointMessage(scene, hit).isEmpty());
}

// A measuring round of 11's bracket click by click, each one undo step with the round's place: a
// refused click takes no place, an undone one gives its place back, and the round's points become the
// bracket's only with its last click; a new round leaves the points it replaces until then.
TEST_F(GeometryBracketsTest, ARoundsClicksAreOneUndoStepEachAndReplaceThePointsOnlyWithTheLast)
{
    ShapeGuard shapes;
    Geometry scene;
    GeometryObject* crown = nullptr;
    GeometryObject* gingiva = nullptr;
    StartAligning11(scene, crown, gingiva);
    const ToothBracket& bracket = *scene.GetToothBracket(0);
    ASSERT_EQ(bracket.GetRoundLength(), 5) << "an incisor's round";
    // Makes a picked point directly, without a ray. Its objectType names the surface it is said to
    // lie on, and that type is what gets a click taken or refused, whatever the coordinates are.
    const auto on = [](const GeometryObject* object, float x, float y) {
        GeometryObjectPoint p(x, y, 5.0f);
        p.objectType = static_cast<int>(object->GetType());
        return p;
    };
    const auto click = [&](const GeometryObjectPoint& p) { return Zelk::Geometry::GeometryMeasurements::AddToothMeasurementPoint(scene, p); };
    // Looked up again at each use, so no pointer into the measurements is held across an undo or
    // redo.
    const auto width = [&] { return scene.GetToothMeasurements().at(0).get(); };
    // In click order: the two contacts at x -2 and 2, then three points on the middle line. The
    // fourth click becomes measurement point 1 and the fifth measurement point 2, as the checks
    // below read them.
    const GeometryObjectPoint first[5] = { on(crown, -2.0f, 0.0f), on(crown, 2.0f, 0.0f), on(crown, 0.0f, 1.0f),
        on(crown, 0.0f, 0.2f), on(crown, 0.0f, -1.0f) };

    ASSERT_TRUE(click(first[0]));
    EXPECT_FALSE(click(on(gingiva, 3.0f, 0.0f))) << "the gum";
    EXPECT_EQ(bracket.GetRoundTaken(), 1) << "a refused click keeps the round's place";
    ASSERT_TRUE(click(first[1]));
    EXPECT_EQ(UndoSteps(), 2);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(bracket.GetRoundTaken(), 1) << "the undone contact's place is the next";
    EXPECT_FALSE(width()->GetPoints()[1].defined);
    ASSERT_TRUE(click(first[1]));
    for (int k = 2; k < 5; ++k)
        ASSERT_TRUE(click(first[k])) << k;
    // A completed round reads 0 again, the same as one not begun, so completeness is checked
    // through the bracket's points and not through the count.
    EXPECT_EQ(bracket.GetRoundTaken(), 0);
    ASSERT_TRUE(bracket.HasAllReferencePoints() && bracket.IsToothMeasured());
    EXPECT_EQ(bracket.GetReferencePoint(0), first[0].position);
    EXPECT_EQ(bracket.GetReferencePoint(1), first[1].position);
    EXPECT_EQ(bracket.GetMeasurementPoint(1), first[3].position) << "the incisal edge in its place";
    // Two clicks, one undone, then four more give 5 steps. The refused click on the gum adds none,
    // and the undone one is replaced when its contact is clicked again.
    EXPECT_EQ(UndoSteps(), 5);

    // A new round, two clicks of it: the bracket keeps its points; undone, the round is gone.
    ASSERT_TRUE(click(on(crown, -1.5f, 0.1f)));
    ASSERT_TRUE(click(on(crown, 1.5f, 0.1f)));
    EXPECT_EQ(bracket.GetRoundTaken(), 2);
    EXPECT_TRUE(bracket.HasAllReferencePoints() && bracket.IsToothMeasured());
    EXPECT_EQ(bracket.GetReferencePoint(0), first[0].position) << "the points the new round replaces stay";
    // Two undos take back just the clicks of the unfinished round. The width, which shows the
    // round's contacts as they are clicked, must return to the finished round's values and not
    // become empty.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(bracket.GetRoundTaken(), 0);
    EXPECT_EQ(width()->GetPoints()[1].point.position, first[1].position) << "the width as the round left it";
    // The last click undone and redone: the round waits for it, then is complete again.
    HistoryManager::Instance().Undo();
    // The fifth click alone is taken back, so the round is open again with 4 of its 5 places
    // taken. The redo closes it and gives the bracket its points once more.
    EXPECT_EQ(bracket.GetRoundTaken(), 4);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(bracket.GetRoundTaken(), 0);
    EXPECT_EQ(bracket.GetMeasurementPoint(2), first[4].position);
}

// The analysis tab's width of 11, its crown cut: a pick on the crown is taken; one on 12's crown or on
// the gum is refused with a message naming 11 and no undo step; with the pick tool elsewhere no
// message is made. A tooth not cut has only its jaw to be picked on, which counts.
TEST_F(GeometryBracketsTest, AWidthPickOffItsCutCrownIsRefusedNamingTheTooth)
{
    Geometry scene;
    GeometryObject* crown11 = AddTooth(scene, 0, 5.0f);
    GeometryObject* crown12 = AddObject(scene, ToothType(1));
    FillSquare(*crown12, 2.0f, 8.0f, 0.0f, 5.0f);
    GeometryObject* gum = AddObject(scene, 0x700);
    FillSquare(*gum, 20.0f, 0.0f, 0.0f, 2.0f);
    scene.StartTools(TabTools::kAnalysis);
    const auto on = [](const GeometryObject* object, float x) {
        GeometryObjectPoint p(x, 0.0f, 5.0f);
        p.objectType = static_cast<int>(object->GetType());
        return p;
    };
    struct Row {
        const char* name;
        int tooth;
        GeometryObjectPoint point;
        bool refused;
    };
    // The rows build on one another: the first and the fourth give the two ends of 11's width,
    // with two refusals between them. The last row picks on the gum for a tooth that has no crown
    // of its own, which is allowed.
    const Row rows[] = {
        { "on 11's crown", 0, on(crown11, -4.0f), false },
        { "on 12's crown", 0, on(crown12, 7.0f), true },
        { "on the gum", 0, on(gum, 12.0f), true },
        { "on 11's crown again", 0, on(crown11, 4.0f), false },
        { "13 not cut, on the gum", 2, on(gum, 15.0f), false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PickingOf(scene).StartToothMeasurement(static_cast<unsigned>(row.tooth), nullptr);
        // Cleared after the measurement is started, so that the count covers the click alone.
        HistoryManager::Instance().Clear();
        const bool taken = Zelk::Geometry::GeometryMeasurements::AddToothMeasurementPoint(scene, row.point);
        EXPECT_EQ(taken, !row.refused);
        EXPECT_EQ(UndoSteps(), row.refused ? 0 : 1);
        const QString message = Zelk::Geometry::GeometryMeasurements::RefusedToothPointMessage(scene, row.point);
        EXPECT_EQ(message.isEmpty(), !row.refused) << message.toStdString();
        if (row.refused) {
            EXPECT_TRUE(message.contains(QStringLiteral("tooth 11:"))) << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("width"))) << message.toStdString();
        }
    }
    // Starting the measurement again for each row did not lose the first end: both points are
    // defined and the second lies on 11's crown, not on 12's or the gum.
    const auto* width = scene.GetToothMeasurements().at(0).get();
    EXPECT_TRUE(width->GetPoints()[0].defined && width->GetPoints()[1].defined) << "both ends on 11's crown";
    EXPECT_EQ(width->GetPoints()[1].point.objectType, static_cast<int>(crown11->GetType()));
    // Another tool's refusal is not the width's.
    PickingOf(scene).StartToothMeasurement(0u, nullptr);
    // The point on the gum would be refused for the width of 11. With the contour tool chosen the
    // same point gives an empty message, so the pick tool is looked at before the surface.
    PickingOf(scene).SetPickMode(Zelk::Geometry::PickTool::ToothContour, nullptr);
    EXPECT_TRUE(Zelk::Geometry::GeometryMeasurements::RefusedToothPointMessage(scene, on(gum, 12.0f)).isEmpty());
}

TEST_F(GeometryBracketsTest, MotionPickSelectsItsToothAndDeselectsWithUndo)
{
    ShapeGuard shapes;
    Geometry scene;
    AddTooth(scene, 5);
    AddMotion(scene, 5);
    GeometryObjectPoint hit;
    EXPECT_FALSE(scene.PickMotionPoint(0.03f, 0.01f, View(), hit)) << "motion tab hidden";
    scene.StartTools(TabTools::kMotion);
    ASSERT_TRUE(scene.PickMotionPoint(0.03f, 0.01f, View(), hit));
    EXPECT_EQ(scene.GetParameters().currentMotionTooth, 5);
    // Selecting an appliance by a pick is not recorded, while the second pick on the same tooth,
    // which deselects it, is one step. The undo therefore brings the selection back to 5.
    EXPECT_EQ(UndoSteps(), 0);
    ASSERT_TRUE(scene.PickMotionPoint(0.03f, 0.01f, View(), hit));
    EXPECT_EQ(scene.GetParameters().currentMotionTooth, kNone);
    EXPECT_EQ(UndoSteps(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().currentMotionTooth, 5);
}

TEST_F(GeometryBracketsTest, HandleRowsOfBracketsAndMotionAppliances)
{
    // Row 8/9 points lie on the x axis at 30; the Y arm of a tripod of 7 reaches 0.7 down on screen.
    struct Row {
        const char* name;
        std::function<void(Geometry&)> setUp;
        float x, y;
        int kind, index, axis;
    };
    const auto contours = [](Geometry& g) {
        g.StartTools(TabTools::kContour);
        g.GetToothContourMap()[3] = std::make_shared<Zelk::Contours::ToothContour>(&g);
        SceneTest::EditParameters(g, [&](auto& p) { p.currentContourTooth = 3; });
        g.SetModelState(3, nullptr);
    };
    // Screen positions are a tenth of the scene's: 3.0 is the point at x 30 and 2.0 the one at x
    // 20. The y of -0.35 is halfway down the arm of 0.7, clear of the point itself. With the roots
    // being adjusted the long-axis points answer in place of the bracket's axis points.
    const Row rows[] = {
        { "bracket axis point 1", contours, 3.0f, -0.35f, 6, 1, 2 },
        { "axis points need a contour",
            [&](Geometry& g) {
                contours(g);
                // The current contour tooth stays at 3 and just its contour goes, so the row shows
                // that the number alone does not bring out the axis points.
                g.GetToothContourMap().clear();
            },
            3.0f, -0.35f, 0, 0, 0 },
        { "long-axis point 0 while roots are adjusted",
            [&](Geometry& g) {
                contours(g);
                g.SetRootsAdjustment(true);
            },
            2.0f, -0.35f, 19, 0, 2 },
        { "bracket gizmo of the picked tooth",
            [](Geometry& g) {
                g.StartTools(TabTools::kBrackets);
                SceneTest::EditParameters(g, [&](auto& p) { p.pickedTooth = 3; });
            },
            0.0f, 0.05f, 7, 0, 4 },
        { "gizmo behind a tooth",
            [](Geometry& g) {
                g.StartTools(TabTools::kBrackets);
                SceneTest::EditParameters(g, [&](auto& p) { p.pickedTooth = 3; });
                // In this view a smaller z is nearer, so the square at z -5 covers the gizmo. The
                // row still expects axis 4 with kind 0: the axis may be left set when nothing is
                // grabbed, so a caller has to go by the kind.
                FillSquare(*AddObject(g, 0x20001), 5.0f, 0.0f, 0.0f, -5.0f);
            },
            0.0f, 0.05f, 0, 0, 4 },
        { "brackets tab measuring teeth",
            [](Geometry& g) {
                g.StartTools(TabTools::kBrackets);
                g.SetToothMeasurementMode(1);
                SceneTest::EditParameters(g, [&](auto& p) { p.pickedTooth = 3; });
            },
            0.0f, 0.05f, 0, 0, 0 },
        { "motion appliance gizmo",
            [](Geometry& g) {
                g.StartTools(TabTools::kMotion);
                SceneTest::EditParameters(g, [&](auto& p) { p.currentMotionTooth = 3; });
            },
            0.0f, 0.05f, 18, 0, 4 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        AddTooth(scene, 3);
        BracketSettings& s = AddBracket(scene, 3)->GetSettings();
        s.axisPoints[0].position = Point(20, 0, 0);
        s.axisPoints[1].position = Point(30, 0, 0);
        s.longAxisPoints[0] = Point(20, 0, 0);
        s.longAxisPoints[1] = Point(30, 0, 0);
        AddMotion(scene, 3);
        row.setUp(scene);
        const bool hit = row.kind != 0;
        // The last argument true asks whether a handle is there and leaves the state alone, as
        // hovering needs; false grabs it. Both calls must give the same answer, and the index is
        // compared only on a hit.
        EXPECT_EQ(scene.CheckMoveAdditionalPoint(row.x, row.y, View(), 800, 600, true), hit);
        EXPECT_EQ(scene.GetHandleState().kind, Zelk::Geometry::Geometry::NoHandle) << "a test-only call grabs nothing";
        EXPECT_EQ(scene.CheckMoveAdditionalPoint(row.x, row.y, View(), 800, 600, false), hit);
        EXPECT_EQ(scene.GetHandleState().kind, row.kind);
        EXPECT_EQ(scene.GetHandleState().axis, row.axis);
        if (hit) {
            EXPECT_EQ(scene.GetHandleState().index, row.index);
        }
    }
}

TEST_F(GeometryBracketsTest, AxisPointDragIsOneUndoStep)
{
    struct Row {
        const char* name;
        bool roots;
        int kind;
    };
    const Row rows[] = { { "bracket axis point", false, 6 }, { "long-axis point", true, 19 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        Geometry scene;
        AddTooth(scene, 3);
        BracketSettings& s = AddBracket(scene, 3)->GetSettings();
        s.axisPoints[1].position = Point(30, 0, 0);
        s.longAxisPoints[1] = Point(30, 0, 0);
        scene.StartTools(TabTools::kContour);
        scene.GetToothContourMap()[3] = std::make_shared<Zelk::Contours::ToothContour>(&scene);
        SceneTest::EditParameters(scene, [&](auto& p) { p.currentContourTooth = 3; });
        scene.SetModelState(3, nullptr);
        scene.SetRootsAdjustment(row.roots);
        ASSERT_TRUE(scene.CheckMoveAdditionalPoint(3.0f, -0.35f, View(), 800, 600, false));
        ASSERT_EQ(scene.GetHandleState().kind, row.kind);
        // Three moves of (1, 2, 3) on the arm along y add 3 x 2 = 6 to y, and x and z stay as they
        // were. The last argument is true for the first move, which opens the step that the two
        // later moves join.
        for (int move = 0; move < 3; ++move)
            scene.MoveAdditionalPoint(View(), Point(), Point(), Vector(1.0f, 2.0f, 3.0f), move == 0);
        scene.MoveAdditionalPointFinished();
        EXPECT_EQ(scene.GetHandleState().kind, Zelk::Geometry::Geometry::NoHandle);
        const Point moved = row.kind == 6 ? s.axisPoints[1].position : s.longAxisPoints[1];
        EXPECT_EQ(moved, Point(30, 6, 0)) << "only the grabbed arm's axis moves";
        EXPECT_EQ(UndoSteps(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(row.kind == 6 ? s.axisPoints[1].position : s.longAxisPoints[1], Point(30, 0, 0));
    }
}

TEST_F(GeometryBracketsTest, RootFollowsTheDraggedLongAxisAndUndoRestoresBoth)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    // An upper crown cut out at its neck: a cup open toward +z, its tip at z = -7.
    GeometryObject* tooth = AddObject(scene, ToothType(3));
    // 24 x 6 ring points and the tip make 145 vertices. Five bands of 24 quads cut in two and a
    // fan of 24 triangles make 240 + 24 = 264 faces. The counts given to the mesh have to match
    // what the loops below fill.
    constexpr unsigned kSegments = 24, kRings = 6;
    tooth->CreateVertices(kSegments * kRings + 1);
    tooth->CreateFaces(2 * kSegments * (kRings - 1) + kSegments);
    for (unsigned k = 0; k < kRings; ++k)
        for (unsigned j = 0; j < kSegments; ++j) {
            // Rings lie 15 degrees apart, from the open rim at z 0 with radius 4 to k = 5 at 75
            // degrees, with radius about 1.04 and z about -6.76. At 90 degrees a ring would shrink
            // to one point, so the tip is added as a single vertex.
            const double t = 1.5707963 * k / kRings, a = 6.2831853 * j / kSegments;
            tooth->GetVertices()[k * kSegments + j].position = Point(static_cast<float>(4 * std::cos(t) * std::cos(a)),
                static_cast<float>(4 * std::cos(t) * std::sin(a)), static_cast<float>(-7 * std::sin(t)));
        }
    tooth->GetVertices()[kSegments * kRings].position = Point(0, 0, -7);
    unsigned f = 0;
    const auto face = [&](unsigned a, unsigned b, unsigned c) {
        const unsigned corners[3] = { a, b, c };
        std::memcpy(tooth->GetFaces()[f++].indices, corners, sizeof corners);
    };
    // The remainder joins the last segment to the first: j = 24 becomes 0. Without it the seam
    // would take vertices of the next ring. The ring number is not wrapped, so k must stay below
    // kRings.
    const auto at = [&](unsigned k, unsigned j) { return k * kSegments + j % kSegments; };
    for (unsigned k = 0; k + 1 < kRings; ++k)
        for (unsigned j = 0; j < kSegments; ++j) {
            face(at(k, j), at(k + 1, j + 1), at(k, j + 1));
            face(at(k, j), at(k + 1, j), at(k + 1, j + 1));
        }
    // Closes the tip. No faces are made at ring 0, which leaves the rim open as the neck where the
    // root starts.
    for (unsigned j = 0; j < kSegments; ++j)
        face(kSegments * kRings, at(kRings - 1, j + 1), at(kRings - 1, j));
    tooth->CalculateNormals();
    tooth->CalculateBoundBoxLimits();
    // Noted before any root exists, so 145 is the count that undo has to return to.
    const unsigned crownVertices = tooth->GetVertexCount();

    BracketSettings& s = AddBracket(scene, 3)->GetSettings();
    s.longAxisPoints[0] = Point(0, 0, 8);
    s.longAxisPoints[1] = Point(30, 0, 0);
    const Point references[4] = { Point(3, 0, -4), Point(-3, 0, -4), Point(0, 3, -4), Point(0, -3, -4) };
    for (int i = 0; i < 4; ++i)
        s.referencePoints[i].position = references[i];
    scene.GetToothContourMap()[3] = std::make_shared<Zelk::Contours::ToothContour>(&scene);
    SceneTest::EditParameters(scene, [&](auto& p) { p.currentContourTooth = 3; });
    scene.SetModelState(3, nullptr);
    scene.SetRootsAdjustment(true);
    ASSERT_TRUE(scene.CheckMoveAdditionalPoint(3.0f, -0.35f, View(), 800, 600, false));
    ASSERT_EQ(scene.GetHandleState().kind, 19);
    // The grabbed arm moves point 1 along y only.
    scene.MoveAdditionalPoint(View(), Point(), Point(), Vector(1.0f, 2.0f, 3.0f), true);
    // Two moves with y 2 each take the point from (30, 0, 0) to (30, 4, 0).
    scene.MoveAdditionalPoint(View(), Point(), Point(), Vector(1.0f, 2.0f, 3.0f), false);
    scene.MoveAdditionalPointFinished();
    ASSERT_EQ(s.longAxisPoints[1], Point(30, 4, 0));
    const unsigned grown = tooth->GetVertexCount();
    EXPECT_GT(grown, crownVertices + 1000) << "the root follows the axis";
    // Axis and root share one step. Were they recorded apart, a single undo would leave the root
    // of an axis that is no longer there.
    EXPECT_EQ(UndoSteps(), 1);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(s.longAxisPoints[1], Point(30, 0, 0));
    EXPECT_EQ(tooth->GetVertexCount(), crownVertices) << "the crown without the root of the moved axis";
    HistoryManager::Instance().Redo();
    EXPECT_EQ(s.longAxisPoints[1], Point(30, 4, 0));
    // The redo gives the same number of vertices as the drag did, so the root comes back along
    // with the axis.
    EXPECT_EQ(tooth->GetVertexCount(), grown);
}

TEST_F(GeometryBracketsTest, BracketGizmoDragMovesTheBracketAsOneStep)
{
    Geometry scene;
    AddTooth(scene, 3);
    BracketSettings& s = AddBracket(scene, 3)->GetSettings();
    scene.StartTools(TabTools::kBrackets);
    SceneTest::EditParameters(scene, [&](auto& p) { p.pickedTooth = 3; });
    SceneTest::EventLog log;
    scene.AddObserver(&log);
    ASSERT_TRUE(scene.CheckMoveAdditionalPoint(0.0f, 0.05f, View(), 800, 600, false));
    ASSERT_EQ(scene.GetHandleState().kind, Zelk::Geometry::Geometry::BracketGizmoHandle);
    // Up the screen along the handle line: the bracket moves away from the edge.
    scene.MoveAdditionalPoint(View(), Point(0, 0, 0), Point(0, 0.02f, 0), Vector(), true);
    scene.MoveAdditionalPoint(View(), Point(0, 0.02f, 0), Point(0, 0.05f, 0), Vector(), false);
    // The drag covers 0.05 on screen in two parts, 0.02 and 0.03. At a scale of 0.1 that is 0.5 in
    // the scene, added to the starting offset of 3.
    EXPECT_NEAR(s.bracketOffset, 3.5f, 1e-4);
    EXPECT_EQ(UndoSteps(), 1);
    // The moves have reported events too; clearing them leaves those of the finished drag to be
    // compared, in their exact order.
    log.events.clear();
    scene.MoveAdditionalPointFinished();
    EXPECT_EQ(log.events, (std::vector<std::string> { "RP", "CC" })) << "the one visible bracket is placed again";
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(s.bracketOffset, 3.0f);
    scene.RemoveObserver(&log);
}

TEST_F(GeometryBracketsTest, RemovingAToothResetsItsOwnBracketOnly)
{
    // Answers yes to what the scene asks, so the removal runs without a window. It is declared
    // before the scenes that point to it and so outlives them.
    struct Yes : Zelk::Geometry::GeometryConfirmation {
        bool Confirm(const std::wstring&, const std::wstring&) override { return true; }
    } yes;
    struct Row {
        const char* name;
        int bracketTooth;
        bool expectCleared;
    };
    // The second row guards a particular mix-up: looking up a tooth without a bracket gives index
    // 0, which is also tooth 11. Removing tooth 3 must not reset 11's bracket on the strength of
    // that answer.
    const Row rows[] = {
        { "the removed tooth's bracket", 3, true },
        { "another tooth's bracket, even tooth 11's", 0, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        Geometry scene;
        scene.SetConfirmation(&yes);
        AddTooth(scene, 3);
        BracketSettings& s = AddBracket(scene, row.bracketTooth)->GetSettings();
        scene.RemoveGeometryObjectOfType(static_cast<unsigned>(ToothType(3)), nullptr, false);
        EXPECT_EQ(scene.GetGeometryObjectOfType(ToothType(3)), nullptr);
        EXPECT_EQ(s.referencePointSet[0], !row.expectCleared);
        EXPECT_EQ(s.referencePointSet[3], !row.expectCleared);
        // Mesh and bracket go in one step, so one undo brings back both. The reference s stays
        // usable throughout because the bracket is reset in place and not taken out of the scene.
        ASSERT_EQ(UndoSteps(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_NE(scene.GetGeometryObjectOfType(ToothType(3)), nullptr);
        EXPECT_TRUE(s.referencePointSet[0] && s.referencePointSet[3]);
    }
}

namespace {

const char* CatalogueNumber(int library, int bracket, int)
{
    // One bracket gets a text with an ampersand, quotes and angle brackets, which would break an
    // XML attribute if written as they are.
    return library == 2 && bracket == 8 ? "A&B \"slim\" <7>" : "N-1";
}
const char* LibraryName(int) { return "Lib"; }

QString ReadText(const QString& path)
{
    QFile file(path);
    // The text for a file that cannot be opened differs from an empty string, so a missing file
    // and an empty one fail in different ways.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

} // namespace

TEST_F(GeometryBracketsTest, BracketsXmlListsUsedBracketsInToothOrderWithEscapedTexts)
{
    Zelk::Brackets::BracketCatalogue::Provider provider;
    provider.catalogNumber = &CatalogueNumber;
    provider.libraryName = &LibraryName;
    Zelk::Brackets::BracketCatalogue::SetProvider(provider);
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath("brackets.xml");

    Geometry scene;
    scene.ProduceBracketsXml(path.toStdWString());
    EXPECT_EQ(ReadText(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BracketSet>\n</BracketSet>\n");

    // Added out of order on purpose of the check: the file lists tooth 11 (index 0) before tooth
    // 21 (index 8), whatever the order of adding.
    for (int index : { 8, 0, 5 })
        AddBracket(scene, index)->GetSettings().library = 2;
    scene.GetToothBracket(8)->GetSettings().angulation = -3.5f;
    scene.GetToothBracket(8)->GetSettings().attention = true;
    // 4.125 lies exactly between two values of two decimals and is expected as 4.13, which pins
    // the rounding as well as the number of digits.
    scene.GetToothBracket(8)->SetDistanceToEdge(4.125f);
    scene.GetToothBracket(0)->GetSettings().afterPositioningMode = 1;
    scene.GetToothBracket(0)->GetSettings().angulationAfterPositioning = 2.0f;
    scene.GetToothBracket(5)->GetSettings().use = false; // not written
    scene.ProduceBracketsXml(path.toStdWString());
    const QStringList lines = ReadText(path).split('\n');
    // Two lines at the head, two brackets, the closing tag and the empty piece after the final
    // line feed make six.
    ASSERT_EQ(lines.size(), 6); // the last line ends with a line feed
    EXPECT_EQ(lines[2],
        "\t<Bracket Tooth=\"11\" CatalogNumber=\"N-1\" AdditionalInfo=\"\" LibraryName=\"Lib\" TorkName=\"\" "
        "Angulation=\"2.00\" DistanseToEdge=\"0.00\" OnRefine=\"1\" SlotPlay=\"0.00\" Attention=\"0\"></Bracket>");
    EXPECT_EQ(lines[3],
        "\t<Bracket Tooth=\"21\" CatalogNumber=\"A&amp;B &quot;slim&quot; &lt;7&gt;\" AdditionalInfo=\"\" "
        "LibraryName=\"Lib\" TorkName=\"\" Angulation=\"-3.50\" DistanseToEdge=\"4.13\" OnRefine=\"0\" "
        "SlotPlay=\"0.00\" Attention=\"1\"></Bracket>");
    EXPECT_EQ(lines[4], "</BracketSet>");
    // The fixture's TearDown does not touch the catalogue, so the provider is taken out here
    // before other tests run.
    Zelk::Brackets::BracketCatalogue::SetProvider({});

    // 31 is the last tooth index; 32 is the first beyond it and has to give a name instead of
    // reading past the teeth.
    EXPECT_EQ(Zelk::Geometry::GeometryJobSaveBracketsXml::GetToothName(31), "48");
    EXPECT_EQ(Zelk::Geometry::GeometryJobSaveBracketsXml::GetToothName(32), "none");
}

// The lab's file takes the system's decimal separator, or a dot where the settings ask for one, never
// the window's: a program in Polish on a system with the C locale writes its dates the Polish way but
// the file with a dot. The system's locale is the process's own, so each row writes the file in a copy
// of this test program started with that locale, left with the locale the window installs.
TEST_F(GeometryBracketsTest, BracketsXmlNumbersFollowTheSystemLocaleWithoutGroupSeparators)
{
    // Set only in the started copy, where it names the file to write. The copy writes it and
    // returns before the part that starts processes, otherwise each copy would start further
    // copies.
    const QString written = QString::fromLocal8Bit(qgetenv("ZELK_TEST_BRACKETS_XML"));
    if (!written.isEmpty()) {
        Settings& settings = Settings::Instance();
        settings.SetLanguage(2); // Polish
        settings.SetDecimalSeparator(qgetenv("ZELK_TEST_DECIMAL_DOT") == "1");
        QLocale::setDefault(settings.GetInterfaceLocale());
        Geometry scene;
        ToothBracket* bracket = AddBracket(scene, 8);
        bracket->GetSettings().library = 2;
        bracket->GetSettings().angulation = -3.5f;
        // Above a thousand, so a group separator would show: the expected text is 5123.46 or
        // 5123,46, with nothing after the 5.
        bracket->GetSettings().slotPlay = 5123.456f;
        ASSERT_TRUE(scene.ProduceBracketsXml(written.toStdWString()));
        return;
    }
    struct Row {
        const char* locale;
        bool dot;
        const char* angulation;
        const char* slotPlay;
    };
    const Row rows[] = {
        { "C", false, "-3.50", "5123.46" },
        { "POSIX", false, "-3.50", "5123.46" },
        { "en_US.UTF-8", false, "-3.50", "5123.46" },
        { "de_DE.UTF-8", false, "-3,50", "5123,46" },
        { "pl_PL.UTF-8", false, "-3,50", "5123,46" },
        { "de_DE.UTF-8", true, "-3.50", "5123.46" },
    };
    ZelkTest::TempDir dir;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name together limit the copy to this one test.
    const QString filter = QStringLiteral("--gtest_filter=%1.%2").arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()));
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1%2").arg(QLatin1String(row.locale), row.dot ? QStringLiteral(", a dot chosen") : QString()).toStdString());
        const QString path = dir.FilePath(QStringLiteral("brackets%1.xml").arg(++index));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The three variables are set together, since a value inherited in one of them could
        // otherwise override the row's locale.
        for (const char* name : { "LC_ALL", "LC_NUMERIC", "LANG" })
            environment.insert(QLatin1String(name), QLatin1String(row.locale));
        environment.insert(QStringLiteral("ZELK_TEST_BRACKETS_XML"), path);
        environment.insert(QStringLiteral("ZELK_TEST_DECIMAL_DOT"), row.dot ? QStringLiteral("1") : QStringLiteral("0"));
        QProcess copy;
        copy.setProcessEnvironment(environment);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(QCoreApplication::applicationFilePath(), { filter });
        // -1 waits without a time limit. The exit code then tells whether the assertions in the
        // copy held, and because its channels are merged its whole output can be shown on failure.
        ASSERT_TRUE(copy.waitForFinished(-1));
        ASSERT_EQ(copy.exitCode(), 0) << copy.readAll().toStdString();
        const QString text = ReadText(path);
        EXPECT_TRUE(text.contains(QStringLiteral("Angulation=\"%1\"").arg(QLatin1String(row.angulation)))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("SlotPlay=\"%1\"").arg(QLatin1String(row.slotPlay)))) << text.toStdString();
    }
}

// The export reads the brackets as they are: their seats are kept current by what changes them.
TEST_F(GeometryBracketsTest, BracketsXmlWritesTheSeatsAsTheyAreAndReplacesTheFile)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath("brackets.xml");
    Geometry scene;
    for (int index : { 8, 0 }) {
        AddTooth(scene, index);
        AddBracket(scene, index)->GetSettings().library = 2;
        // A distance that seating would not give on these teeth. If the export worked the seats
        // out again, 99 would be gone from the file and from the brackets.
        scene.GetToothBracket(index)->SetDistanceToEdge(99.0f);
    }
    scene.GetToothBracket(8)->GetSettings().use = false;
    ASSERT_TRUE(scene.ProduceBracketsXml(path.toStdWString()));
    const QStringList first = ReadText(path).split('\n');
    ASSERT_EQ(first.size(), 5) << "one bracket line";
    EXPECT_TRUE(first[2].contains("Tooth=\"11\"") && first[2].contains("DistanseToEdge=\"99")) << first[2].toStdString();
    EXPECT_EQ(scene.GetToothBracket(8)->GetDistanceToEdge(), 99.0f) << "not worked out again";
    EXPECT_EQ(scene.GetToothBracket(0)->GetDistanceToEdge(), 99.0f);

    scene.GetToothBracket(8)->GetSettings().use = true;
    ASSERT_TRUE(scene.ProduceBracketsXml(path.toStdWString()));
    const QStringList second = ReadText(path).split('\n');
    ASSERT_EQ(second.size(), 6);
    EXPECT_TRUE(second[2].contains("Tooth=\"11\"") && second[3].contains("Tooth=\"21\""));

    // Three states in one file: five pieces, six, and five again. The last step goes from longer
    // to shorter, where leftovers of the old text would show if the file were overwritten in
    // place.
    scene.SetToothBracket(8, nullptr);
    ASSERT_TRUE(scene.ProduceBracketsXml(path.toStdWString()));
    EXPECT_EQ(ReadText(path).split('\n').size(), 5) << "the shorter file replaces the longer one whole";
}

TEST_F(GeometryBracketsTest, BracketsXmlToAnUnwritableTargetIsFalseAndKeepsTheOldFile)
{
    ZelkTest::TempDir dir;
    Geometry scene;
    AddBracket(scene, 0)->GetSettings().library = 2;
    EXPECT_FALSE(scene.ProduceBracketsXml(dir.FilePath("no/such/folder/brackets.xml").toStdWString()));
    const QString path = dir.WriteFile("locked/brackets.xml", "old");
    // Declared after dir and so released before it, while the folder still exists.
    ZelkTest::LockedFolder lock(dir.FilePath("locked"));
    // Where locking has no effect the export would simply succeed, and the checks below would say
    // nothing about a refused write.
    if (!lock.IsLocked())
        GTEST_SKIP() << "the folder cannot be locked here";
    EXPECT_FALSE(scene.ProduceBracketsXml(path.toStdWString()));
    EXPECT_EQ(ReadText(path), "old");
}

TEST_F(GeometryBracketsTest, SeparateExportWritesOneStlPerUsedBracketWithAShape)
{
    ZelkTest::TempDir dir;
    const std::wstring prefix = (dir.Path() + "/").toStdWString();
    Geometry scene;
    AddBracket(scene, 3);
    AddBracket(scene, 4)->GetSettings().use = false;
    // Having nothing to write counts as success, so the return value does not tell whether files
    // were made; the test looks for the files themselves.
    EXPECT_TRUE(scene.ExportVisibleObjectsSeperately(prefix)) << "without shapes nothing is written";
    EXPECT_FALSE(QFile::exists(dir.FilePath("bracket-3.stl")));

    ShapeGuard shapes;
    EXPECT_TRUE(scene.ExportVisibleObjectsSeperately(prefix));
    QFile stl(dir.FilePath("bracket-3.stl"));
    ASSERT_TRUE(stl.open(QIODevice::ReadOnly));
    // A binary STL has an 80-byte header, a 4-byte count and 50 bytes per triangle, so two faces
    // make 184 bytes.
    EXPECT_EQ(stl.size(), 84 + 2 * 50) << "binary STL of the square's two faces";
    EXPECT_FALSE(QFile::exists(dir.FilePath("bracket-4.stl"))) << "an unused bracket";
}

TEST_F(GeometryBracketsTest, BracketChunksWrittenFromTheSceneReadBackTheSame)
{
    Geometry scene;
    for (int index : { 0, 13, 31 }) {
        BracketSettings& s = AddBracket(scene, index)->GetSettings();
        s.referencePoints[2].position = Point(1.5f, -2.0f, float(index));
        s.referencePoints[2].objectType = Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index));
        s.referencePointSet[3] = index != 13;
        // Gives 0, 0.375 and 0.125 for the indices 0, 13 and 31. Eighths are exact in a float, so
        // nothing is lost in writing them.
        s.mesialDistalCenter = 0.125f * float(index % 5);
        s.angulation = -7.5f;
        s.onWire = true;
        s.extraFlag = 0x5A;
        s.wirePoint = Point(4, 5, 6);
        s.placementValue3 = 2.5f;
        s.placementValue4 = 77;
        s.axisOrder = index == 31;
        s.measurementPoints[1] = Point(0, float(index), 1);
        s.measurementPointSet[1] = 1;
        s.longAxisPoints[0] = Point(0, 0, 9);
        s.longAxisPointSet[0] = 1;
        s.longAxisPoints[1] = Point(0, 0, -9);
        s.longAxisPointSet[1] = 1;
    }
    std::ostringstream out(std::ios::binary);
    // Header, brackets and tooth points go to one stream in this order and are read back as one
    // file. The tooth points have a part of their own, and without it the loaded brackets would
    // lack their measurement and long-axis points.
    ASSERT_TRUE(Zelk::Geometry::LabModelWriter::WriteHeader(out, 3));
    ASSERT_TRUE(scene.SaveZELKLabBrackets(out, 0, 1, nullptr));
    ASSERT_TRUE(scene.SaveZELKTeethPoints(out, 1, 0, nullptr));
    LabModel model;
    ASSERT_TRUE(ZelkTest::LoadBuffer(out.str(), model));
    Geometry copy;
    Zelk::Geometry::AddLabModelToScene(model, copy);
    // Three brackets were saved and 32 come back, so after a load the presence of a bracket does
    // not mean that the tooth has one in use; IsUsed tells that.
    ASSERT_EQ(copy.GetToothBracketCount(), 32) << "the chunk holds every tooth";
    for (int index : { 0, 13, 31 }) {
        SCOPED_TRACE(index);
        const BracketSettings& a = scene.GetToothBracket(index)->GetSettings();
        const BracketSettings& b = copy.GetToothBracket(index)->GetSettings();
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(a.referencePoints[k].position, b.referencePoints[k].position);
            EXPECT_EQ(a.referencePointSet[k], b.referencePointSet[k]);
            EXPECT_EQ(a.positionPoints[k].position, b.positionPoints[k].position);
        }
        EXPECT_EQ(b.referencePoints[2].objectType, a.referencePoints[2].objectType);
        EXPECT_FLOAT_EQ(b.mesialDistalCenter, a.mesialDistalCenter);
        EXPECT_FLOAT_EQ(b.angulation, a.angulation);
        EXPECT_EQ(b.use, a.use);
        EXPECT_EQ(b.onWire, a.onWire);
        EXPECT_EQ(b.extraFlag, a.extraFlag);
        EXPECT_EQ(b.wirePoint, a.wirePoint);
        EXPECT_FLOAT_EQ(b.placementValue3, a.placementValue3);
        EXPECT_EQ(b.placementValue4, a.placementValue4);
        EXPECT_EQ(b.axisOrder, a.axisOrder);
        EXPECT_EQ(b.measurementPoints[1], a.measurementPoints[1]);
        EXPECT_EQ(b.measurementPointSet[1], 1);
        EXPECT_EQ(b.longAxisPoints[0], a.longAxisPoints[0]);
        EXPECT_TRUE(copy.GetToothBracket(index)->IsToothMeasured()) << "the tooth points measure the tooth";
    }
    EXPECT_FALSE(copy.GetToothBracket(5)->IsUsed()) << "a tooth without a bracket wrote a zero record";
    EXPECT_EQ(copy.GetToothMotionCount(), 4) << "the first molars get their motion appliances";
}

TEST_F(GeometryBracketsTest, PlacedBracketSitsOnItsToothAndOffersItsHandles)
{
    Geometry scene;
    // An upper incisal wedge 8 wide: outer face from (y 12, z 5) down to the edge at (y 10.2, z 0).
    GeometryObject* tooth = AddObject(scene, ToothType(3));
    tooth->CreateVertices(6);
    tooth->CreateFaces(4);
    const Point corners[6]
        = { Point(-4, 12, 5), Point(4, 12, 5), Point(-4, 10.2f, 0), Point(4, 10.2f, 0), Point(-4, 8, 5), Point(4, 8, 5) };
    for (unsigned v = 0; v < 6; ++v)
        tooth->GetVertices()[v].position = corners[v];
    const unsigned faces[4][3] = { { 0, 1, 3 }, { 0, 3, 2 }, { 2, 3, 5 }, { 2, 5, 4 } };
    for (unsigned f = 0; f < 4; ++f)
        std::copy(faces[f], faces[f] + 3, tooth->GetFaces()[f].indices);
    tooth->CalculateNormals();
    tooth->CalculateBoundBoxLimits();
    auto placed = std::make_unique<ToothBracket>(&scene, 3, 0);
    BracketSettings& s = placed->GetSettings();
    const Point r[4] = { Point(-4, 10, 6), Point(4, 10, 6), Point(0, 8, 5), Point(0, 12, 5) };
    for (int i = 0; i < 4; ++i) {
        s.referencePoints[i].position = r[i];
        s.referencePointSet[i] = true;
    }
    s.use = true;
    s.mesialDistalCenter = s.frontBackCenter = 0.5f;
    ToothBracket* bracket = placed.get();
    scene.SetToothBracket(3, std::move(placed));

    scene.PlaceToothBracket(3, 2.0);
    ASSERT_TRUE(bracket->HasCrossSection());
    // The outer face is about 5.3 long, the root of 1.8 squared plus 5 squared, so a distance of 2
    // ends on its straight part and the offset equals it without a correction for a bend.
    EXPECT_NEAR(s.bracketOffset, 2.0f, 1e-4) << "2 from the edge along the straight outer face";
    EXPECT_EQ(UndoSteps(), 1);

    // Seen from the outer side (depth falls with z), the occluso-gingival line through the slot.
    Matrix view;
    // The negative z scale turns the depth round compared with the other tests' view, which puts
    // the outer side in front. Otherwise the crown would stand between the viewer and the handle.
    view.Scale(0.1f, 0.1f, -0.1f);
    scene.StartTools(TabTools::kBrackets);
    SceneTest::EditParameters(scene, [&](auto& p) { p.pickedTooth = 3; });
    const Point slot = bracket->GetSlotPoint();
    ASSERT_TRUE(scene.CheckMoveAdditionalPoint(0.1f * slot.x, 0.1f * slot.y, view, 800, 600, false));
    EXPECT_EQ(scene.GetHandleState().kind, Zelk::Geometry::Geometry::BracketGizmoHandle);
    EXPECT_EQ(scene.GetHandleState().axis, 4);
}

TEST_F(GeometryBracketsTest, DistanceToPreviousOnTheWireRecomputesTheToothCollisionsWhenChecked)
{
    Geometry scene;
    GeometryObject* tooth = AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(8));
    FillCube(*tooth, 1.0f, Point());
    scene.SetToothBracket(8, std::make_unique<ToothBracket>(&scene, 8, 0));
    ToothBracket* bracket = scene.GetToothBracket(8);
    // A reference into the scene's parameters, read after each edit. It relies on the parameters
    // being changed in place.
    const auto& rows = scene.GetParameters().setupDistances.finalRows;
    Zelk::Brackets::BracketScene& asBracketScene = scene;
    struct Row {
        const char* name;
        bool checking, putOnWire;
        bool measured;
    };
    // Collisions are worked out only when the check is on and the bracket is put on the wire as
    // well; one of the two is not enough. The distance itself is stored in all three rows.
    const Row rows_[] = {
        { "not checking", false, true, false },
        { "checking but not on the wire", true, false, false },
        { "checking on the wire", true, true, true },
    };
    for (const Row& row : rows_) {
        SCOPED_TRACE(row.name);
        SceneTest::EditParameters(scene, [](auto& p) { p.setupDistances.finalRows.clear(); });
        SceneTest::EditParameters(scene, [&](auto& p) { p.collisionDetection = row.checking; });
        EXPECT_EQ(asBracketScene.ChecksToothCollisions(), row.checking);
        {
            // Keeps the rows' changes out of the history. The block ends before the recorded calls
            // further down, which would otherwise leave nothing to undo.
            const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded);
            bracket->SetDistanceToPrevious(0.4f, row.putOnWire);
        }
        EXPECT_EQ(bracket->GetSettings().distanceToPrevious, 0.4f);
        // A measured tooth gets a row for the current stage, empty without neighbours.
        EXPECT_EQ(rows.size(), row.measured ? 1u : 0u);
    }
    // Recorded, one undo step restores the value.
    HistoryManager::Instance().Clear();
    bracket->SetDistanceToPrevious(0.9f, true);
    bracket->SetSlotPlay(0.2f, true);
    // Distance and slot play are separate steps, so it takes two undos to pass the slot play and
    // get from 0.9 back to the 0.4 of the last row.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetToothBracket(8)->GetSettings().distanceToPrevious, 0.4f);
    // Indices without a tooth are passed over.
    SceneTest::EditParameters(scene, [](auto& p) { p.setupDistances.finalRows.clear(); });
    // 9 is a valid index without a tooth, while -1 and 32 lie just outside the range of 0 to 31.
    // The check is still on from the last row, so the empty list is not due to its being off.
    asBracketScene.CalculateToothIndexCollisions(9);
    asBracketScene.CalculateToothIndexCollisions(-1);
    asBracketScene.CalculateToothIndexCollisions(32);
    EXPECT_TRUE(rows.empty());
}
