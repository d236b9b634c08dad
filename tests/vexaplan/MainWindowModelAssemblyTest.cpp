/*
 * Runs the main window's commands that build or change scene objects: merging by jaw, swapping a
 * mesh, importing an attachment, merging per stage and cutting holes by implants. The tests start
 * from a window with an empty study, put simple solids into the scene, run the command and then
 * read the object list and the undo history. Answers to file and item questions are set in
 * m_dialogs before the trigger, and its criticals list collects the error messages. New objects
 * are looked for at the end of the list, so sizes are compared before and after.
 */
#include "zelk/geometry/GeometryObjectScene.h"
#include "MainWindowFixture.h"
#include "support/SceneParameters.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/studies/Study.h"

#include "geometry/ImplantJobFixtures.h"
#include "geometry/SceneFixtures.h"
#include "support/SceneParameters.h"
#include "support/TempDir.h"

#include <QAction>
#include <QProgressDialog>

#include <gtest/gtest.h>

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Vexa::MainWindow;
using Zelk::Geometry::GeometryObject;

namespace {

// Tooth codes: the kind is the code / 256.
constexpr int kUpperIncisor = 11 * 256;
constexpr int kUpperLateral = 12 * 256;
constexpr int kLowerIncisor = 287 * 256;
// 0x700 is 7 * 256, so by the same rule the gingiva has kind 7.
constexpr int kUpperGingiva = 0x700;

// These meshes are read from absolute paths, so the import tests need the sample models installed
// on the machine.
const QString kSphere = QStringLiteral("/usr/share/assimp/models/STL/sphereWithHole.stl");
const QString kWuson = QStringLiteral("/usr/share/assimp/models/STL/Wuson.stl");

class MainWindowModelAssemblyTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // This override hides the base version, so without the explicit call the base preparation
        // would be skipped.
        MainWindowFixture::SetUp();
        OpenWindowWithEmptyStudy(0);
    }
    // half is half the edge: a cube with half 1 centred at y = 5 spans y from 4 to 6.
    GeometryObject* Cube(int type, float half, Zelk::Math::Point centre, const wchar_t* name)
    {
        GeometryObject* object = SceneFixtures::AddObject(Model(), type);
        SceneFixtures::FillCube(*object, half, centre);
        object->SetNameValue(name);
        return object;
    }
    // Gives null if the last entry is not a GeometryObject. back() needs a list that is not empty,
    // so something must have been added before.
    GeometryObject* Last() const { return dynamic_cast<GeometryObject*>(ItemsOf(Model()).GetObjects().back()); }
};

} // namespace

TEST_F(MainWindowModelAssemblyTest, UpperMergeTakesVisibleTeethAndTheJawIntoANewObject)
{
    Cube(kUpperIncisor, 1.0f, { 0, 0, 0 }, L"incisor");
    GeometryObject* hidden = Cube(kUpperLateral, 1.0f, { 10, 0, 0 }, L"lateral");
    hidden->SetVisible(false, nullptr);
    Cube(kUpperGingiva, 1.0f, { 0, 5, 0 }, L"gingiva");
    Cube(kLowerIncisor, 1.0f, { 0, -20, 0 }, L"lower");
    const std::size_t before = ItemsOf(Model()).GetObjects().size();
    // Hiding an object can leave an undo step of its own. Clearing here makes the count of zero
    // below speak for the merge alone.
    History().Clear();

    Trigger(MainWindow::Action::MergeUpperObjectsFromView);
    ASSERT_EQ(ItemsOf(Model()).GetObjects().size(), before + 1);
    GeometryObject* merged = Last();
    EXPECT_EQ(merged->GetDisplayName(), L"Upper atachement");
    // 0x20001 is 131073, above the types of all the cubes here; the largest of those is 287 * 256
    // = 73472.
    EXPECT_GE(merged->GetType(), 0x20001);
    EXPECT_EQ(History().GetUndoCount(), 0) << "the merge records no undo step";
    merged->CalculateBoundBoxLimits();
    const Zelk::Math::BoundingBox& box = merged->GetBoundBox();
    // The gingiva's top face is at 5 + 1 = 6.
    EXPECT_NEAR(box.max.y, 6.0f, 1e-3f) << "the jaw is part of it";
    // The incisor reaches down to 0 - 1 = -1; with the lower tooth this would be -20 - 1 = -21.
    EXPECT_NEAR(box.min.y, -1.0f, 1e-3f) << "the lower tooth is not";
    // The visible cubes end at x = 1 and the hidden one spans 9 to 11, so a limit of 5 tells the
    // two cases apart.
    EXPECT_LT(box.max.x, 5.0f) << "the hidden tooth is not";
    EXPECT_FALSE(hidden->GetDisplayName().empty());
}

TEST_F(MainWindowModelAssemblyTest, LowerMergeWithNothingLowerStillAddsAnEmptyObject)
{
    Cube(kUpperIncisor, 1.0f, { 0, 0, 0 }, L"incisor");
    Trigger(MainWindow::Action::MergeLowerObjectsFromView);
    GeometryObject* merged = Last();
    EXPECT_EQ(merged->GetDisplayName(), L"Lower atachement");
    EXPECT_EQ(merged->GetFaceCount(), 0u);
}

TEST_F(MainWindowModelAssemblyTest, ReplacingAMeshKeepsTheObjectAndUndoRestoresTheMesh)
{
    GeometryObject* target = Cube(kUpperIncisor, 1.0f, { 0, 0, 0 }, L"incisor");
    Cube(kUpperGingiva, 1.0f, { 0, 5, 0 }, L"gingiva");
    const unsigned faces = target->GetFaceCount();
    const int type = target->GetType();

    // A cancelled choice changes nothing.
    m_dialogs.nextFile = kWuson;
    // nextItem is not set yet, so a file is chosen but no object; the window reports this as a
    // failed import.
    Trigger(MainWindow::Action::ReplaceGeometryObject);
    EXPECT_EQ(m_dialogs.criticals, QStringList { QStringLiteral("Error / Import failed") });
    EXPECT_EQ(target->GetFaceCount(), faces);
    EXPECT_EQ(m_dialogs.offeredItems, (QStringList { QStringLiteral("incisor"), QStringLiteral("gingiva") }));

    m_dialogs.nextItem = QStringLiteral("incisor");
    Trigger(MainWindow::Action::ReplaceGeometryObject);
    EXPECT_GT(target->GetFaceCount(), faces);
    EXPECT_EQ(target->GetType(), type);
    EXPECT_EQ(target->GetDisplayName(), L"incisor");
    EXPECT_EQ(ItemsOf(Model()).GetObjects().size(), 2u) << "the imported object does not stay";
    ASSERT_EQ(History().GetUndoCount(), 1);
    // Kept so that redo is checked against the imported mesh's own count, not just against a
    // larger number.
    const unsigned replaced = target->GetFaceCount();
    History().Undo();
    EXPECT_EQ(target->GetFaceCount(), faces);
    History().Redo();
    EXPECT_EQ(target->GetFaceCount(), replaced);
}

TEST_F(MainWindowModelAssemblyTest, AnImportedAttachmentJoinsTheChosenToothWithUndo)
{
    GeometryObject* tooth = Cube(kUpperIncisor, 1.0f, { 0, 0, 0 }, L"incisor");
    Cube(kUpperLateral, 1.0f, { 5, 0, 0 }, L"lateral");
    const std::size_t before = ItemsOf(Model()).GetObjects().size();
    m_dialogs.nextFile = kSphere;

    // No tooth chosen: the import goes again.
    Trigger(MainWindow::Action::LoadAttachment);
    EXPECT_EQ(m_dialogs.itemQuestions, QStringList { QStringLiteral("Attachment import") });
    EXPECT_EQ(m_dialogs.offeredItems, (QStringList { QStringLiteral("incisor"), QStringLiteral("lateral") }));
    EXPECT_EQ(ItemsOf(Model()).GetObjects().size(), before);

    m_dialogs.nextItem = QStringLiteral("incisor");
    Trigger(MainWindow::Action::LoadAttachment);
    // The size also shows that the first, unanswered import left nothing behind.
    ASSERT_EQ(ItemsOf(Model()).GetObjects().size(), before + 1);
    GeometryObject* attachment = Last();
    EXPECT_TRUE(attachment->IsAttachment());
    // The tooth's type is 11 * 256 = 2816, so the attachment's is -28160 - 1 = -28161.
    EXPECT_EQ(attachment->GetType(), -(kUpperIncisor * 10) - 1);
    ASSERT_EQ(tooth->GetObjectParameters().attachments.size(), 1u);
    // The tooth refers to the same object that the scene lists, so undo has to clear both places.
    EXPECT_EQ(tooth->GetObjectParameters().attachments.front(), attachment);
    ASSERT_EQ(History().GetUndoCount(), 1);
    History().Undo();
    EXPECT_EQ(ItemsOf(Model()).GetObjects().size(), before);
    EXPECT_TRUE(tooth->GetObjectParameters().attachments.empty());
}

TEST_F(MainWindowModelAssemblyTest, TeethMergedForTheSetUpGiveOneModelPerStage)
{
    Cube(kUpperIncisor, 1.0f, { 0, 0, 0 }, L"incisor");
    Cube(kUpperGingiva, 1.0f, { 0, 5, 0 }, L"gingiva");
    // Three entries in the map give two merged objects, and the one at before + 1 is already Stage
    // 2.
    SceneTest::EditParameters(Model(), [](auto& p) { p.alignerMapA = { { 0, L"Start" }, { 1, L"Stage 1" }, { 2, L"Stage 2" } }; });
    const std::size_t before = ItemsOf(Model()).GetObjects().size();

    m_window->MergeTeethForSetup(true);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(ItemsOf(Model()).GetObjects().size(), before + 2);
    const auto merged = [this](std::size_t i) { return dynamic_cast<GeometryObject*>(ItemsOf(Model()).GetObjects().at(i)); };
    EXPECT_EQ(merged(before)->GetType(), 0x1D00);
    EXPECT_EQ(merged(before + 1)->GetType(), 0x1D01);
    EXPECT_EQ(merged(before + 1)->GetDisplayName(), L"Stage 2 upper - merged");
    EXPECT_GT(merged(before)->GetFaceCount(), 0u);
    EXPECT_FALSE(ObjectSceneOf(&Model())->IsStageMode()) << "the stage display returns to what it was";
    EXPECT_FALSE(m_window->GetProgressDialog()->isVisible());

    // Without upper teeth the merge reports and adds nothing; the dialog is closed all the same.
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    m_window->MergeTeethForSetup(true);
    EXPECT_EQ(m_dialogs.criticals, QStringList { QStringLiteral("Error / No teeth") });
    EXPECT_TRUE(ItemsOf(Model()).GetObjects().empty());
    EXPECT_FALSE(m_window->GetProgressDialog()->isVisible());
}

// The objects tab's cut runs from its action behind the window's progress dialog and puts the cut
// object in the jaw's place.
TEST_F(MainWindowModelAssemblyTest, ObjectsTabCutsHolesBehindTheProgressDialog)
{
    using ImplantJobs::Point;
    // The box measures 20 by 10 by 4, a volume of 800, from which the last check starts.
    GeometryObject* jaw = ImplantJobs::MakeObject(Model(), ImplantJobs::MakeBoxTriangles(Point(0, 0, 0), Point(20, 10, 4)));
    ASSERT_NE(jaw, nullptr);
    // The cylinder runs from -3 to 7, past the box faces at 0 and 4, so the hole goes right
    // through and a height of 4 is removed.
    ImplantJobs::AddImplant(Model(), 5.0f, 5.0f, 0.0f)->layers[7] = ImplantJobs::MakeCylinder(1.0f, -3.0f, 7.0f);
    SceneTest::EditParameters(Model(), [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(Model(), [&](auto& p) { p.selectedObjectType = jaw->GetType(); });
    const std::size_t before = ItemsOf(Model()).GetObjects().size();
    auto* tab = dynamic_cast<Zelk::Components::Objects3DTabWidget*>(m_window->GetTab(MainWindow::Objects3DTab));
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->GetStudy(), m_window->GetStudy());
    QAction* cut = tab->GetAction("Cut holes by implants");
    ASSERT_NE(cut, nullptr);
    // An empty label beforehand proves that the text read after the trigger was set by the cut.
    m_window->GetProgressDialog()->setLabelText(QString());

    cut->trigger();
    EXPECT_EQ(m_window->GetProgressDialog()->labelText(), QLatin1String("Cutting holes in object..."));
    EXPECT_FALSE(m_window->GetProgressDialog()->isVisible());
    // The size stays the same because one object leaves the list and one joins it. From here jaw
    // is compared as a pointer but not read.
    ASSERT_EQ(ItemsOf(Model()).GetObjects().size(), before);
    const auto* result = dynamic_cast<const GeometryObject*>(ItemsOf(Model()).GetObjects().back());
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result, jaw);
    // fabs makes the check independent of the sign that the face orientation gives the volume. For
    // a round hole the result is about 800 - 12.6 = 787.4.
    EXPECT_NEAR(std::fabs(result->GetVolume()), 800.0 - ImplantJobs::CylinderVolume(1.0f, 4.0f), 1e-2);
}
