/*
 * Exercises picking, dragging and editing of implants and teeth in a small scene, and the undo
 * steps these leave. One route goes through PickingOf: a held Ctrl or Shift, Grab,
 * MoveAdditionalPoint, then MoveAdditionalPointFinished. The other goes through AppliancesOf,
 * where a Start call on the gizmo's arrow comes before the Move and Finish calls. Keyboard,
 * settings and history are process-wide instances, so the fixture clears or resets them around
 * each test. In the view used here, a smaller z is nearer to the viewer.
 */
#include "ImplantFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/implants/Implant.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/utils/KeyboardState.h"

#include <gtest/gtest.h>

#include <cstring>

using Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Implants::Implant;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// A tooth: a cube of half size h around c.
GeometryObject* AddTooth(Geometry& scene, int toothIndex, float h, const Point& c)
{
    // The object is handed to the scene by AdoptObject at the end; the returned pointer is for the
    // tests to look at and change, and none of them deletes it.
    auto* tooth = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
    tooth->SetType(
        static_cast<unsigned>(Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(toothIndex))));
    // Corner numbers are bit patterns: bit 0 picks +h in x, bit 1 in y, bit 2 in z, so corner 5 is
    // (+h, -h, +h). Each quad runs counter-clockwise seen from outside, which makes the normals
    // point outwards; reversing a row would turn that side inwards.
    static const unsigned kQuads[6][4]
        = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    tooth->CreateVertices(8);
    tooth->CreateFaces(12);
    for (unsigned i = 0; i < 8; ++i)
        tooth->GetVertices()[i].position
            = Point(c.x + ((i & 1) ? h : -h), c.y + ((i & 2) ? h : -h), c.z + ((i & 4) ? h : -h));
    for (unsigned q = 0; q < 6; ++q) {
        const unsigned* k = kQuads[q];
        // Quad q is cut along its k[0] to k[2] diagonal into triangles q * 2 and q * 2 + 1, which
        // fills the 12 faces.
        const unsigned tri[2][3] = { { k[0], k[1], k[2] }, { k[0], k[2], k[3] } };
        for (int t = 0; t < 2; ++t)
            std::memcpy(tooth->GetFaces()[q * 2 + t].indices, tri[t], sizeof tri[t]);
    }
    // Normals and bounds are worked out from the positions and indices, so both calls must follow
    // the loops above.
    tooth->CalculateNormals();
    tooth->CalculateBoundBoxLimits();
    ItemsOf(scene).AdoptObject(tooth);
    return tooth;
}

// Sets the shared key state directly, without a key event. The key stays down until it is
// released, which TearDown does for Shift and Ctrl.
void Press(int key, bool down)
{
    Zelk::Utils::KeyboardState::Instance().SetPressed(key, down);
}

// Gives each test a new scene with one tooth away from the picking point, and an empty history so
// that undo counts can be compared with fixed numbers.
class SceneImplantTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        ParametersOf(scene).SetSetupTranslationStep(1000);
        // A tooth far to the side makes the scene one of separate teeth.
        AddTooth(scene, 3, 1.0f, Point(80, 80, 0));
    }
    // Also covers the settings that ImplantStepTest changes in its SetUp, since that class does
    // not override TearDown.
    void TearDown() override
    {
        Press(Qt::Key_Shift, false);
        Press(Qt::Key_Control, false);
        ApplicationSettings::Instance().SetMoveAndRotateImplantsIn3DView(false);
        ApplicationSettings::Instance().SetCustomGizmosDesign(true);
        HistoryManager::Instance().Clear();
    }
    // Tries to take hold of whatever lies under the point; the result is then read from
    // GetHandleState. The modifier key has to be pressed before the call.
    bool Grab(float x, float y)
    {
        return PickingOf(scene).CheckMoveAdditionalPoint(x, y, ImplantFixtures::View(), 800, 600, false);
    }

    // The owner must be declared before the reference, because members are initialised in this
    // order and scene is bound to what sceneOwner holds.
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Geometry& scene = *sceneOwner;
};

} // namespace

TEST_F(SceneImplantTest, ShiftOrCtrlPressGrabsOnlyTheNearestSelectedImplant)
{
    Implant* first = ImplantFixtures::AddImplant(scene);
    Implant* second = ImplantFixtures::AddImplant(scene, 0.0f, -5.0f); // in front of the first
    struct Row {
        const char* name;
        int selected;
        bool secondVisible;
        bool secondLocked;
        bool studyLocked;
        int kind;
    };
    // The lock row has to stay last: LockImplants acts on the shared scene and nothing in the loop
    // lifts it. Visibility and the implant's own lock are set anew for each row. No drag is
    // finished between rows, so the second row also shows that the first row's handle does not
    // linger.
    const Row rows[] = {
        { "nearest is selected", 1, true, false, false, 13 },
        { "a nearer other implant hides the selected one", 0, true, false, false, 0 },
        { "hidden front implant", 0, false, false, false, 13 },
        { "locked front implant", 0, true, true, false, 13 },
        { "implants-movement lock", 1, true, false, true, 0 },
    };
    Press(Qt::Key_Control, true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SceneTest::ArrangeSelectedImplant(scene, row.selected);
        second->GetMoveableParameters().visible = row.secondVisible;
        second->GetMoveableParameters().movementLocked = row.secondLocked;
        if (row.studyLocked)
            ImplantFixtures::LockImplants(scene);
        EXPECT_EQ(Grab(0.0f, 0.0f), row.kind != 0);
        EXPECT_EQ(PickingOf(scene).GetHandleState().kind, row.kind);
        if (row.kind == 13) {
            EXPECT_EQ(PickingOf(scene).GetHandleState().index, row.selected);
            EXPECT_EQ(PickingOf(scene).GetHandleState().axis, 2) << "Ctrl";
        }
    }
    (void)first;
}

TEST_F(SceneImplantTest, AToothInFrontOfTheSelectedImplantCancelsItsGrab)
{
    ImplantFixtures::AddImplant(scene);
    SceneTest::ArrangeSelectedImplant(scene, 0);
    // With half size 1 around z = -8 the cube reaches from -9 to -7, between the viewer and the
    // implant. Hiding it is enough to make the same grab succeed.
    GeometryObject* front = AddTooth(scene, 4, 1.0f, Point(0, 0, -8));
    Press(Qt::Key_Shift, true);
    EXPECT_FALSE(Grab(0.0f, 0.0f));
    front->GetObjectParameters().visible = false;
    EXPECT_TRUE(Grab(0.0f, 0.0f));
    EXPECT_EQ(PickingOf(scene).GetHandleState().axis, 1) << "Shift";
}

TEST_F(SceneImplantTest, CtrlDragMovesTheImplantInOneUndoStepAndReleaseClearsItsMarks)
{
    Implant* implant = ImplantFixtures::AddImplant(scene);
    SceneTest::ArrangeSelectedImplant(scene, 0);
    Press(Qt::Key_Control, true);
    ASSERT_TRUE(Grab(0.0f, 0.0f));
    const Matrix before = implant->GetMatrix();
    // The last argument is true for the first step of a drag and false for those that follow.
    PickingOf(scene).MoveAdditionalPoint(
        ImplantFixtures::View(), Point(0, 0, 0), Point(0.1f, 0, 0), Vector(), true);
    EXPECT_TRUE(implant->IsDragging());
    PickingOf(scene).MoveAdditionalPoint(
        ImplantFixtures::View(), Point(0.1f, 0, 0), Point(0.2f, 0, 0), Vector(), false);
    Vector moved;
    // The translation read here is absolute; 2 is the distance moved only because the implant
    // starts at x = 0.
    Matrix after = implant->GetMatrix();
    after.GetTranslation(moved);
    EXPECT_NEAR(moved.x, 2.0f, 1e-4f) << "two screen steps of 0.1 are 2 scene units";
    // The release comes before the history is examined: the two steps together must count as one,
    // and a single Undo must bring back the exact starting matrix.
    PickingOf(scene).MoveAdditionalPointFinished();
    EXPECT_FALSE(implant->IsDragging());
    EXPECT_EQ(PickingOf(scene).GetHandleState().kind, Zelk::Geometry::ScenePicking::NoHandle);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(implant->GetMatrix(), before);
}

TEST_F(SceneImplantTest, ShiftDragTurnsTheImplant)
{
    Implant* implant = ImplantFixtures::AddImplant(scene);
    SceneTest::ArrangeSelectedImplant(scene, 0);
    // The first point is the pivot. Placing it at the origin gives the drag a known centre.
    implant->GetMoveableParameters().points[0] = Point(0, 0, 0);
    Press(Qt::Key_Shift, true);
    ASSERT_TRUE(Grab(0.0f, 0.0f));
    const Matrix before = implant->GetMatrix();
    // The drag positions lie away from the pivot and go round it: seen from the origin they stand
    // at 0, about 18 and about 56 degrees. The test asks only that the matrix changes, not by how
    // much.
    PickingOf(scene).MoveAdditionalPoint(
        ImplantFixtures::View(), Point(0.3f, 0, 0), Point(0.3f, 0.1f, 0), Vector(), true);
    PickingOf(scene).MoveAdditionalPoint(
        ImplantFixtures::View(), Point(0.3f, 0.1f, 0), Point(0.2f, 0.3f, 0), Vector(), false);
    EXPECT_NE(implant->GetMatrix(), before);
    PickingOf(scene).MoveAdditionalPointFinished();
    EXPECT_FALSE(implant->IsRotating());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

namespace {

// The selected implant with its gizmo shown and the point on one of its arrows.
class ImplantStepTest : public SceneImplantTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, as it clears the history and prepares the scene. Adding
        // and arranging the implant afterwards leaves no undo step, which the counts of 1 and 2 in
        // the tests rely on.
        SceneImplantTest::SetUp();
        implant = ImplantFixtures::AddImplant(scene);
        implant->GetMoveableParameters().points[0] = Point(0, 0, 0);
        SceneTest::ArrangeSelectedImplant(scene, 0);
        SceneTest::EditParameters(scene, [&](auto& p) { p.gizmoFlags[0] = true; });
        ApplicationSettings::Instance().SetMoveAndRotateImplantsIn3DView(true);
        // The classic gizmo's arrows are known without a drawing.
        ApplicationSettings::Instance().SetCustomGizmosDesign(false);
        onArrow = ImplantFixtures::OnArrow();
    }
    Implant* implant = nullptr;
    Point onArrow;
};

} // namespace

TEST_F(ImplantStepTest, StepsNeedTheSettingTheLockAndAVisibleSelectedImplant)
{
    struct Row {
        const char* name;
        bool setting;
        bool locked;
        bool visible;
        int selected;
        bool done;
    };
    // Each refused row breaks one condition and keeps the others. Index 5 selects nothing because
    // the scene holds a single implant. The locked row is last, since the lock is not lifted
    // between rows.
    const Row rows[] = {
        { "allowed", true, false, true, 0, true },
        { "setting off", false, false, true, 0, false },
        { "hidden implant", true, false, false, 0, false },
        { "no selected implant", true, false, true, 5, false },
        { "implants-movement lock", true, true, true, 0, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ApplicationSettings::Instance().SetMoveAndRotateImplantsIn3DView(row.setting);
        if (row.locked)
            ImplantFixtures::LockImplants(scene);
        implant->GetMoveableParameters().visible = row.visible;
        SceneTest::ArrangeSelectedImplant(scene, row.selected);
        EXPECT_EQ(AppliancesOf(scene).StartSelectedImplantMovement(
                      ImplantFixtures::View(), onArrow, Vector(0.1f, 0, 0)),
            row.done);
        // Only a movement was started, yet all three Finish calls report the same result: it
        // depends on whether the selected implant may be moved, not on the kind of step begun.
        EXPECT_EQ(AppliancesOf(scene).FinishSelectedImplantMovement(), row.done);
        EXPECT_EQ(AppliancesOf(scene).FinishSelectedImplantRotation(), row.done);
        EXPECT_EQ(AppliancesOf(scene).FinishSelectedImplantPivotMovement(), row.done);
    }
}

TEST_F(ImplantStepTest, AMoveIsOneUndoStepAndNeedsAHandle)
{
    // Both refused calls come before the successful move. The single undo step counted at the end
    // shows that they recorded nothing.
    EXPECT_FALSE(AppliancesOf(scene).StartSelectedImplantMovement(
        ImplantFixtures::View(), Point(0.9f, 0.9f, 0), Vector(1, 0, 0)))
        << "nothing under the point";
    EXPECT_FALSE(
        AppliancesOf(scene).MoveSelectedImplant(ImplantFixtures::View(), onArrow, Vector(1, 0, 0)))
        << "no handle held";
    const Matrix before = implant->GetMatrix();
    ASSERT_TRUE(AppliancesOf(scene).StartSelectedImplantMovement(
        ImplantFixtures::View(), onArrow, Vector(0.1f, 0.1f, 0)));
    ASSERT_TRUE(AppliancesOf(scene).MoveSelectedImplant(
        ImplantFixtures::View(), onArrow, Vector(0.1f, 0.1f, 0)));
    EXPECT_NE(implant->GetMatrix(), before);
    EXPECT_TRUE(AppliancesOf(scene).FinishSelectedImplantMovement());
    // The release lets go of the arrow, so the selected axis is back at 0.
    EXPECT_EQ(implant->GetSelectedAxis(), 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(implant->GetMatrix(), before);
}

TEST_F(ImplantStepTest, LeadingFlagsFollowTheSelectedImplant)
{
    // Being added second, this implant has index 1; the fixture's own has index 0.
    Implant* other = ImplantFixtures::AddImplant(scene, 30.0f);
    SceneTest::ArrangeSelectedImplant(scene, 1);
    AppliancesOf(scene).SetSelectedImplantLeading();
    EXPECT_FALSE(implant->IsLeading());
    EXPECT_TRUE(other->IsLeading());
    AppliancesOf(scene).SetSelectedImplantLeadingAbutment();
    EXPECT_TRUE(other->IsLeadingAbutment());
    // Each of the two setters records its own step, and Undo takes them back in reverse order, the
    // abutment flag first.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(other->IsLeading());
    EXPECT_FALSE(other->IsLeadingAbutment());
}

TEST_F(ImplantStepTest, ColourAndNameOfTheSelectedImplantAreUndone)
{
    AppliancesOf(scene).SetSelectedImplantColor(Zelk::Geometry::Color { 1.0f, 0.0f, 0.0f, 1.0f });
    AppliancesOf(scene).SetSelectedImplantName(L"left");
    // Green is the channel to watch: it starts at 1.0 and red has it at 0.0, so both the change
    // and its undoing are visible.
    EXPECT_EQ(implant->GetMoveableParameters().color.g, 0.0f);
    EXPECT_EQ(implant->GetImplantParameters().name, L"left");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(implant->GetMoveableParameters().color.g, 1.0f);
    EXPECT_TRUE(implant->GetImplantParameters().name.empty());
}

TEST_F(ImplantStepTest, RegenerationRebuildsEveryImplant)
{
    // The top stays at z = 5 and the height grows downwards, so the new bottom is 5 - 20 = -15.
    implant->GetDefinition()->GetLayer(0)->heightVector = { 20.0 };
    DisplayOf(scene).RegenerateImplants();
    // The body twice as high reaches z = -15 in its own frame, down from its offset.
    EXPECT_FLOAT_EQ(implant->GetDefinition()->GetLayer(0)->GetBox().min.z, -15.0f);
    EXPECT_FLOAT_EQ(implant->GetDefinition()->GetLayer(0)->GetBox().max.z, 5.0f);
}

TEST_F(ImplantStepTest, ImplantsAreVisibleUnlessOneIsHidden)
{
    EXPECT_TRUE(DisplayOf(scene).AreImplantsVisible());
    implant->GetMoveableParameters().visible = false;
    EXPECT_FALSE(DisplayOf(scene).AreImplantsVisible());
    // A scene without implants counts as visible, because no hidden one can be found.
    const Zelk::Geometry::OwnedScene emptyOwner = Zelk::Geometry::MakeScene();
    Geometry& empty = *emptyOwner;
    EXPECT_TRUE(DisplayOf(empty).AreImplantsVisible());
}

TEST_F(SceneImplantTest, AClickSelectsTheNearestOfImplantsAndObjects)
{
    const struct {
        const char* name;
        float toothZ; // a tooth straddling the first implant's axis
        int implant;
        bool implantSelected;
    } rows[] = {
        { "implant in front of the tooth", 8.0f, 0, true },
        { "tooth in front of the implant", -8.0f, -1, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row gets its own history and scene, so neither the earlier click nor the fixture's
        // tooth plays a part.
        HistoryManager::Instance().Clear();
        const Zelk::Geometry::OwnedScene localOwner = Zelk::Geometry::MakeScene();
        Geometry& local = *localOwner;
        ImplantFixtures::AddImplant(local);
        GeometryObject* tooth = AddTooth(local, 4, 1.0f, Point(0, 0, row.toothZ));
        SceneTest::ArrangeSelectedImplant(local, -1);
        SceneTest::EditParameters(local, [&](auto& p) { p.selectionIsObject = true; });
        // A type other than the tooth's is put in first. After an implant hit it must still be
        // there, and after a tooth hit it must have been replaced.
        SceneTest::EditParameters(local, [&](auto& p) { p.selectedObjectType = 0x700; });
        // Starts at the opposite of the expected answer, so the call has to write it for the check
        // to pass.
        bool implantSelected = !row.implantSelected;
        ASSERT_TRUE(ItemsOf(local).SelectMoveableAt(0.0f, 0.0f, ImplantFixtures::View(), implantSelected));
        EXPECT_EQ(implantSelected, row.implantSelected);
        EXPECT_EQ(ParametersOf(local).GetParameters().selectedImplant, row.implant);
        EXPECT_EQ(ParametersOf(local).GetParameters().selectedObjectType,
            row.implantSelected ? 0x700 : tooth->GetType())
            << "an implant hit leaves the object selection";
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    }
}

TEST_F(ImplantStepTest, APivotStepMovesOnlyThePivot)
{
    const Matrix before = implant->GetMatrix();
    // Start and Move are each given 1.5 along x, and together they take the pivot from 0 to 3.0.
    // The matrix must not follow.
    ASSERT_TRUE(AppliancesOf(scene).StartSelectedImplantPivotMovement(
        ImplantFixtures::View(), onArrow, Point(1.5f, 2, 3)));
    ASSERT_TRUE(AppliancesOf(scene).MoveSelectedImplantPivot(
        ImplantFixtures::View(), onArrow, Point(1.5f, 2, 3)));
    EXPECT_FLOAT_EQ(implant->GetMoveableParameters().points[0].x, 3.0f) << "the sagittal arrow moves x";
    EXPECT_EQ(implant->GetMatrix(), before);
    EXPECT_TRUE(AppliancesOf(scene).FinishSelectedImplantPivotMovement());
    // The number of steps recorded is left open here; undoing them all must return the pivot to
    // its start.
    while (HistoryManager::Instance().GetUndoCount() > 0)
        HistoryManager::Instance().Undo();
    EXPECT_EQ(implant->GetMoveableParameters().points[0].x, 0.0f);
}

TEST_F(SceneImplantTest, AToothDragKeepsItsStartAndMarksUntilTheRelease)
{
    GeometryObject* tooth = AddTooth(scene, 4, 1.0f, Point(0, 0, 0));
    Matrix placed;
    // The drag runs along x, so an offset in z is unaffected by it and tells a stored start
    // position from the zero of a cleared one.
    placed.Translate(0.0f, 0.0f, 0.5f);
    tooth->GetObjectParameters().transformation = placed;
    // A tooth is selected through its type, and the flag says that the selection is an object and
    // not an implant.
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = tooth->GetType(); });
    Press(Qt::Key_Control, true);
    ASSERT_TRUE(Grab(0.0f, 0.0f));
    ASSERT_EQ(PickingOf(scene).GetHandleState().kind, Zelk::Geometry::ScenePicking::SetupToothHandle);
    PickingOf(scene).MoveAdditionalPoint(
        ImplantFixtures::View(), Point(0, 0, 0), Point(0.1f, 0, 0), Vector(), true);
    EXPECT_FLOAT_EQ(tooth->GetDragStartTranslation().z, 0.5f);
    PickingOf(scene).MoveAdditionalPoint(
        ImplantFixtures::View(), Point(0.1f, 0, 0), Point(0.2f, 0, 0), Vector(), false);
    EXPECT_TRUE(tooth->IsDragging());
    // The release clears both the dragging mark and the remembered start; until then the mark
    // survives every further step.
    PickingOf(scene).MoveAdditionalPointFinished();
    EXPECT_FALSE(tooth->IsDragging());
    EXPECT_EQ(tooth->GetDragStartTranslation().z, 0.0f);
}
