/*
 * Runs the main window's model commands: adding and replacing files, undo and redo, display
 * toggles, measurement tools, planes and colour display. A test typically sets the answers in
 * m_dialogs, triggers an action and then reads the study, the scene, the collected messages and
 * the number of undo steps. Several tests change the scene directly and then call
 * ComponentsChanged, so that the actions match the model before the next trigger. The history is
 * cleared at the point from which steps are counted. Some settings live in a store outside the
 * window, so the tests that write them remove them again.
 */
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/applicationsettings/RunTimeFlags.h"
#include "zelk/components/tabs/measurements/PlaneToPlaneMeasurementWidget.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/window/HowAddNewModelDialog.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/Study.h"
#include "zelk/zebris/JawMotionData.h"

#include "geometry/SceneFixtures.h"
#include "support/SceneParameters.h"
#include "support/TempDir.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

using Zelk::Geometry::PickTool;

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Vexa::MainWindow;
using Action = MainWindow::Action;
using Zelk::Geometry::GeometryObject;

namespace {

// The window opens here without a study chosen by the fixture; most tests set a new one themselves
// before they trigger anything.
class MainWindowModelCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        OpenWindow();
        History().Clear();
    }
    // Writes a cube model into the test's directory and returns its path. EXPECT is used because
    // ASSERT cannot return from a function with a result, so the path comes back even if writing
    // failed.
    QString LabFile(const QString& name, float half, Zelk::Math::Point centre = {})
    {
        const QString path = m_dir.FilePath(name);
        ModelFileFixtures::Cube cube;
        cube.half = half;
        cube.centre = centre;
        EXPECT_TRUE(ModelFileFixtures::WriteLabModelFile(path, cube));
        return path;
    }
    // Answers the add-model question with the given code.
    void AnswerAddQuestion(int code)
    {
        // The code is captured by value because the handler runs after this function has returned.
        // It stays installed for later dialogs until a test replaces it, and leaves dialogs of
        // other types alone.
        m_dialogs.beforeAccept = [code](QDialog* dialog) {
            if (qobject_cast<Zelk::Components::HowAddNewModelDialog*>(dialog))
                dialog->done(code);
        };
    }
    // The scene's extent along x: the cube's edge.
    float ModelWidth() const
    {
        int count = 0;
        const Zelk::Math::BoundingBox box
            = Model().GetVisibleBoundingBoxOfTypeRange(0, 0xFFFFFFFEu, count, Zelk::Math::Matrix());
        // With a count of 0 the box has no meaning, so an empty scene reports width 0. A cube with
        // half 10 gives 10 - (-10) = 20.
        return count ? box.max.x - box.min.x : 0.0f;
    }
};

} // namespace

TEST_F(MainWindowModelCommandsTest, ModelsAreAddedUpToTenAndTheEleventhIsRefused)
{
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    const QString path = LabFile(QStringLiteral("added.qvr"), 5.0f);
    AnswerAddQuestion(Zelk::Components::HowAddNewModelDialog::AddOnlyModel);
    m_dialogs.nextFile = path;
    const Zelk::Studies::Study* study = m_window->GetStudy();
    // A new study already holds one geometry, so the loop adds nine. The assertion on the count
    // also ends the loop if an add fails; without it the condition would stay true for ever.
    while (m_window->GetStudy()->GetGeometryCount() < 10) {
        const std::size_t before = m_window->GetStudy()->GetGeometryCount();
        Trigger(Action::OpenNextModel);
        ASSERT_EQ(m_window->GetStudy()->GetGeometryCount(), before + 1) << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(m_window->GetStudy(), study) << "models join the case that is open";
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
    EXPECT_TRUE(m_window->GetStudy()->IsModified());
    // Index 9 is the tenth and last place, and the model there carries its file's name with the
    // extension.
    EXPECT_EQ(QString::fromStdWString(m_window->GetStudy()->GetGeometry(9)->GetName()), QStringLiteral("added.qvr"));

    // Taken before the refused attempt, so an unchanged number proves that the add question was
    // not shown either.
    const int questions = m_dialogs.dialogsRun;
    Trigger(Action::OpenNextModel);
    EXPECT_EQ(m_window->GetStudy()->GetGeometryCount(), 10u);
    EXPECT_EQ(m_dialogs.dialogsRun, questions) << "a full case asks nothing";
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_EQ(m_dialogs.criticals.front(), QStringLiteral("Error! / You can not add more models to this case"));
}

TEST_F(MainWindowModelCommandsTest, AddingModelsAskedOffOrFailingLeavesTheCase)
{
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    // The question closed without an answer: no file is asked for.
    Trigger(Action::OpenNextModel);
    // A file dialog would have left its caption here, so an empty list means the command stopped
    // at the question.
    EXPECT_TRUE(m_dialogs.captions.isEmpty());
    EXPECT_EQ(m_window->GetStudy()->GetGeometryCount(), 1u);

    // A broken study file added to the case takes nothing of the case with it.
    AnswerAddQuestion(Zelk::Components::HowAddNewModelDialog::MergeModel);
    m_dialogs.nextFile = LabFile(QStringLiteral("first.qvr"), 5.0f);
    Trigger(Action::OpenNextModel);
    // The merge answer still adds a geometry when the case holds one already: 1 + 1 = 2. This is
    // the state the broken file must leave untouched.
    ASSERT_EQ(m_window->GetStudy()->GetGeometryCount(), 2u);
    const QString study = m_dir.FilePath(QStringLiteral("case.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(study, ModelFileFixtures::Cube()));
    const QString broken = m_dir.FilePath(QStringLiteral("broken.vexa"));
    // Dropping just the last 7 bytes leaves a file whose beginning is still intact. The load
    // therefore fails at a chunk inside the file, which is where a half-finished merge could leave
    // traces.
    ASSERT_TRUE(ModelFileFixtures::WriteTruncatedCopy(study, broken, QFileInfo(study).size() - 7));
    m_dialogs.nextFile = broken;
    Trigger(Action::OpenNextModel);
    EXPECT_EQ(m_window->GetStudy()->GetGeometryCount(), 2u);
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    // The message names the file and the reason, so the whole text is compared and not just the
    // number of errors.
    EXPECT_EQ(m_dialogs.criticals.front(), QStringLiteral("Loading error / Error during loading study file\n") + broken
                                               + QStringLiteral(": cut short or damaged at chunk 0x4123"));

    // Without a study there is no case to add to.
    m_window->SetCurrentStudy(nullptr, 0);
    EXPECT_FALSE(m_window->GetAction(Action::OpenNextModel)->isEnabled());
}

TEST_F(MainWindowModelCommandsTest, AModelAddedToAnEmptyCaseKeepsWhatTheCaseHeld)
{
    Trigger(MainWindow::Action::NewModelFile);
    // Kept so that the test can tell whether the study was exchanged. After the add the pointer is
    // compared but no longer read.
    Zelk::Studies::Study* empty = m_window->GetStudy();
    ASSERT_TRUE(empty->IsEmptyStudy());
    // A picture and a note are put into the otherwise empty case. Neither comes from the model
    // file, so finding them afterwards shows that they were carried over to the new study.
    auto* picture = new Zelk::Images::InternalImage(-1);
    ASSERT_TRUE(picture->Allocate(0, L"intraoral", L"before"));
    picture->GetData() = "jpeg bytes";
    Model().AddInternalImage(picture, nullptr, false);
    Zelk::Notes::RegionNote* note = Model().AddRegionNote(3);
    ASSERT_NE(note, nullptr);
    note->body = L"crowding";

    AnswerAddQuestion(Zelk::Components::HowAddNewModelDialog::MergeModel);
    m_dialogs.nextFile = LabFile(QStringLiteral("scan.qvr"), 5.0f);
    Trigger(Action::OpenNextModel);
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_NE(m_window->GetStudy(), empty);
    EXPECT_FALSE(m_window->GetStudy()->IsEmptyStudy());
    // The name is the empty case's and not scan.qvr, so the name is carried over as well.
    EXPECT_EQ(Model().GetName(), L"New model");
    ASSERT_EQ(Model().GetInternalImages().size(), 1u);
    EXPECT_EQ(Model().GetInternalImages().front()->GetName(), L"intraoral");
    EXPECT_EQ(Model().GetInternalImages().front()->GetData(), "jpeg bytes");
    ASSERT_EQ(Model().GetRegionNotes().size(), 1u);
    EXPECT_EQ(Model().GetRegionNotes().begin()->second->body, L"crowding");
    // A width above 0 shows that the cube from the file has arrived beside the kept data.
    EXPECT_GT(ModelWidth(), 0.0f);
}

TEST_F(MainWindowModelCommandsTest, ReplacingTheModelIsOneUndoStepAndAFailureKeepsTheStudy)
{
    m_window->OpenStudyFile(LabFile(QStringLiteral("before.qvr"), 10.0f).toStdWString());
    ASSERT_NE(m_window->GetStudy(), nullptr);
    const Zelk::Studies::Study* study = m_window->GetStudy();
    // The two files differ in size, so the width tells which model is loaded: half 10 gives 20,
    // half 4 gives 8.
    EXPECT_NEAR(ModelWidth(), 20.0f, 1e-3f);
    History().Clear();

    m_dialogs.nextFile = LabFile(QStringLiteral("after.qvr"), 4.0f);
    Trigger(Action::ReplaceZELKFile);
    EXPECT_EQ(m_dialogs.filters.last(), QStringLiteral("Model files (*.qvr)"));
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
    // The replacement happens inside the open study, so the pointer taken before the command must
    // still be the current one.
    EXPECT_EQ(m_window->GetStudy(), study);
    EXPECT_NEAR(ModelWidth(), 8.0f, 1e-3f);
    EXPECT_TRUE(m_window->GetStudy()->IsModified());
    ASSERT_EQ(History().GetUndoCount(), 1);
    // Brings the actions in line with the history before Undo is triggered from the menu.
    m_window->ComponentsChanged();
    Trigger(Action::Undo);
    EXPECT_NEAR(ModelWidth(), 20.0f, 1e-3f);
    Trigger(Action::Redo);
    EXPECT_NEAR(ModelWidth(), 8.0f, 1e-3f);

    // A study file is no laboratory model file: refused, nothing changes.
    const QString studyFile = m_dir.FilePath(QStringLiteral("other.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(studyFile, ModelFileFixtures::Cube()));
    m_dialogs.nextFile = studyFile;
    Trigger(Action::ReplaceZELKFile);
    // The successful replacement left the list empty, so the one message here belongs to the study
    // file.
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_EQ(m_dialogs.criticals.front(), QStringLiteral("Loading error / Error during loading model file\n")
                                               + studyFile + QStringLiteral(": the file could not be read"));
    EXPECT_EQ(m_window->GetStudy(), study);
    EXPECT_NEAR(ModelWidth(), 8.0f, 1e-3f);
}

namespace {

// A recorder export with an identity calibration and one recording of two samples.
QByteArray JawMotionExport()
{
    // The first line holds pairs of a field name and its value. The reader takes the person's
    // entry from it, which the test below checks.
    QByteArray text = "Person Jan Sex M Born 1980 Code 1 HomePhone 2 Record r Application a Creation d 2026 Jaw\n"
                      "Calibr -1 0 0 1 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
    // A sample row is its index followed by 27 values that count up from that index: row 0 reads 0
    // 0 1 up to 26, row 1 reads 1 1 2 up to 27. The rows differ, so they cannot be mistaken for
    // each other.
    for (int index = 0; index < 2; ++index) {
        text += QByteArray::number(index);
        for (int word = 0; word < 27; ++word)
            text += " " + QByteArray::number(index + word);
        text += "\n";
    }
    return text;
}

} // namespace

TEST_F(MainWindowModelCommandsTest, ArticulatorFileAttachesTheRecordingAsOneUndoStep)
{
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    // History is emptied after the study is set, so that the counts of 0 and 1 below belong to the
    // articulator command.
    History().Clear();
    QAction* open = m_window->GetAction(Action::LoadArticulatorFile);
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->isEnabled());

    // A file without a recording is refused: the user is told and nothing is recorded.
    m_dialogs.nextFile = m_dir.WriteFile(QStringLiteral("broken.txt"), "0 0 0\n");
    open->trigger();
    EXPECT_EQ(m_dialogs.filters.last(), QStringLiteral("Articulator files (*.txt)"));
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    // The expected text is built from nextFile, so this check has to come before the next file is
    // assigned.
    EXPECT_EQ(m_dialogs.criticals.front(), QStringLiteral("Loading error / Error during loading articulator file\n")
                                               + m_dialogs.nextFile + QStringLiteral(": the file could not be read"));
    EXPECT_FALSE(m_window->GetStudy()->IsJawMotionLoaded());
    EXPECT_EQ(Model().GetJawMotionData(), nullptr);
    EXPECT_EQ(History().GetUndoCount(), 0);

    m_dialogs.nextFile = m_dir.WriteFile(QStringLiteral("motion.txt"), JawMotionExport());
    open->trigger();
    // Still the one message from the broken file: the good file added none.
    EXPECT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_TRUE(m_window->GetStudy()->IsJawMotionLoaded());
    ASSERT_NE(Model().GetJawMotionData(), nullptr);
    ASSERT_EQ(Model().GetJawMotionData()->recordings.size(), 1u);
    // The two rows of the export become two samples of one recording.
    EXPECT_EQ(Model().GetJawMotionData()->recordings[0].size(), 2u);
    EXPECT_EQ(Model().GetJawMotionData()->headerTexts[Zebris::JawMotionData::Person], L"Jan");
    EXPECT_EQ(History().GetUndoCount(), 1);

    QAction* undo = m_window->GetAction(Action::Undo);
    ASSERT_NE(undo, nullptr);
    // There is no ComponentsChanged call here, so the command itself must have left Undo enabled.
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(Model().GetJawMotionData(), nullptr);
}

namespace {

// Every object's matrix (as bits) and visibility, in list order.
struct SceneSnapshot {
    // Comparing bytes instead of numbers means that a difference in the last bit counts. Undo must
    // therefore bring back the stored matrix and not one calculated back.
    std::vector<unsigned char> matrices;
    std::vector<bool> visible;
    bool operator==(const SceneSnapshot& other) const
    {
        return matrices == other.matrices && visible == other.visible;
    }
};

// Both vectors follow the scene's list order, so two snapshots are equal only if the objects also
// stand in the same order.
SceneSnapshot Snapshot(const Zelk::Geometry::Geometry& scene)
{
    SceneSnapshot snapshot;
    for (const Zelk::Geometry::Moveable* item : scene.GetObjects()) {
        // A local copy, so that the byte pointer below stays valid until the insert is done.
        const Zelk::Math::Matrix m = item->GetMatrix();
        const auto* bytes = reinterpret_cast<const unsigned char*>(&m);
        snapshot.matrices.insert(snapshot.matrices.end(), bytes, bytes + sizeof m);
        snapshot.visible.push_back(item->IsVisible());
    }
    return snapshot;
}

} // namespace

TEST_F(MainWindowModelCommandsTest, UndoAndRedoFromTheEditMenuRestoreTheSceneExactly)
{
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    GeometryObject* first = SceneFixtures::AddObject(Model(), 0);
    GeometryObject* second = SceneFixtures::AddObject(Model(), 0x10000);
    SceneFixtures::FillCube(*first, 1.0f, Zelk::Math::Point(0, 0, 0));
    SceneFixtures::FillCube(*second, 1.0f, Zelk::Math::Point(3, 0, 0));
    History().Clear();
    const SceneSnapshot before = Snapshot(Model());

    // Hiding without a set records a step of its own, while the move goes into a set that is added
    // by hand. That makes two steps, hence two undos and two redos below.
    second->SetVisible(false, nullptr);
    auto* set = new Zelk::History::HistorySet;
    Zelk::Math::Matrix moved = first->GetMatrix();
    moved.Translate(0.1f, -2.3f, 7.7f);
    first->SetMatrix(moved, set);
    // The set is filled by SetMatrix first and handed to the history afterwards, so the move
    // becomes one complete step.
    History().AddHistorySet(set);
    const SceneSnapshot after = Snapshot(Model());
    // Without a real difference the comparisons after undo and redo would pass even if the
    // commands did nothing.
    ASSERT_FALSE(after == before);

    m_window->ComponentsChanged();
    Trigger(Action::Undo);
    Trigger(Action::Undo);
    EXPECT_TRUE(Snapshot(Model()) == before);
    EXPECT_EQ(History().GetRedoCount(), 2);
    Trigger(Action::Redo);
    Trigger(Action::Redo);
    EXPECT_TRUE(Snapshot(Model()) == after);
    // With nothing left to undo the command still refreshes.
    History().Clear();
    Trigger(Action::Undo);
    EXPECT_FALSE(m_window->GetAction(Action::Undo)->isEnabled());
    EXPECT_TRUE(Snapshot(Model()) == after);
}

TEST_F(MainWindowModelCommandsTest, OcclusionLayoutShowsTheOcclusionInTheSameUndoStep)
{
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    // A known starting layout is needed, because the undo below must return to it. The clear that
    // follows keeps this switch out of the count.
    Trigger(Action::OneView);
    History().Clear();
    // Switched on so that the command has something to switch off: showing the occlusion ends the
    // scan colours.
    Settings::Instance().SetShowScanColors(true);
    Trigger(Action::OcclusionView);
    const Zelk::Geometry::GeometryParameters& parameters = Model().GetParameters();
    EXPECT_TRUE(parameters.occlusionShown);
    EXPECT_EQ(parameters.occlusionDisplayKind, 1);
    EXPECT_FALSE(Settings::Instance().GetShowScanColors());
    EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OcclusionView));
    // Layout and colouring change together in one step, so the single undo below must bring back
    // both.
    EXPECT_EQ(History().GetUndoCount(), 1);
    Trigger(Action::Undo);
    EXPECT_FALSE(Model().GetParameters().occlusionShown);
    EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
}

TEST_F(MainWindowModelCommandsTest, DisplayTogglesSwitchTheirFlagWithOrWithoutAnUndoStep)
{
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    // The collision colouring is offered for separate teeth only.
    SceneFixtures::FillCube(*SceneFixtures::AddObject(Model(), 11 * 256), 1.0f, Zelk::Math::Point(0, 0, 0));
    Trigger(Action::OneView);
    // Functions instead of stored values, so that the checks read the parameters and the layout as
    // they are at that moment.
    const auto params = [this]() -> const Zelk::Geometry::GeometryParameters& { return Model().GetParameters(); };
    const auto layout = [this] { return m_window->GetCurrentLayout(); };
    // One display command with the test for its effect. undoSteps is the number of steps it
    // records; 0 means it cannot be undone and has to be triggered again to switch it off.
    struct Row {
        const char* name;
        Action action;
        std::function<bool()> flag;
        int undoSteps;
    };
    // Occlusion and collisions share occlusionShown and differ by the kind, 1 or 2, so their tests
    // check both values. The last row is inverted: its flag is true while the objects are hidden,
    // so that it starts false like the others.
    const Row rows[] = {
        { "occlusion", Action::ShowOclussion, [&] { return params().occlusionShown && params().occlusionDisplayKind == 1; }, 1 },
        { "collisions", Action::ShowCollision, [&] { return params().occlusionShown && params().occlusionDisplayKind == 2; }, 1 },
        // Contacts switch the occlusion colouring on as well: two steps.
        { "occlusion contact", Action::ShowOclussionOnlyContact, [&] { return params().occlusionOnlyContact && params().occlusionDisplayKind == 1; }, 2 },
        { "x-ray everywhere", Action::ShowRTGGlobal, [&] { return params().xrayShownEverywhere; }, 1 },
        { "collision detection", Action::DetectCollisions, [&] { return params().collisionDetection; }, 1 },
        { "grid", Action::ShowGrid, [&] { return Model().IsGridShown(); }, 0 },
        { "3D objects hidden", Action::Show3DObjects, [&] { return !layout()->AreObjectsShownIn(nullptr); }, 1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        History().Clear();
        // The previous row was reset through the history directly, so the actions are refreshed
        // before the next one is used.
        m_window->ComponentsChanged();
        // The trigger is a toggle, so a flag that was already on would be switched off and the row
        // would test the opposite.
        ASSERT_FALSE(row.flag());
        QAction* action = m_window->GetAction(row.action);
        ASSERT_NE(action, nullptr);
        // A refresh writes the model's state back: for detection the action starts checked while
        // the new scene has it off.
        if (row.action == Action::DetectCollisions)
            action->setChecked(false);
        Trigger(row.action);
        EXPECT_TRUE(row.flag());
        EXPECT_EQ(History().GetUndoCount(), row.undoSteps);
        for (int i = 0; i < row.undoSteps; ++i)
            History().Undo();
        // Rows with steps must be off again through undo alone. The grid has none and is switched
        // back by a second trigger.
        if (row.undoSteps)
            EXPECT_FALSE(row.flag()) << "undo switches it back";
        else
            Trigger(row.action);
        // The rows share one scene, so whatever stays on here would disturb the next one. ASSERT
        // ends the test instead of letting later rows fail for that reason.
        ASSERT_FALSE(row.flag());
    }
}

TEST_F(MainWindowModelCommandsTest, DetectCollisionsStartsChecked)
{
    ASSERT_NE(m_window->GetAction(Action::DetectCollisions), nullptr);
    // No study is set in this test, so the check is about the state the window gives the action
    // when it opens.
    EXPECT_TRUE(m_window->GetAction(Action::DetectCollisions)->isChecked());
}

TEST_F(MainWindowModelCommandsTest, MeasurementToolsStartFromTheToolBarAndASecondClickEndsThem)
{
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    // Pairs the action with the pick tool it must select in the scene.
    const struct {
        Action action;
        PickTool tool;
    } rows[] = {
        { Action::PointToPointMeasurement, PickTool::PointToPointMeasurement },
        { Action::SegmentMeasurement, PickTool::SegmentMeasurement },
        { Action::PointToPlaneMeasurement, PickTool::PointToPlaneMeasurement },
        { Action::SagittalPlane, PickTool::SagittalPlane },
        { Action::OverbiteMeasurement, PickTool::Overbite },
        { Action::OverjetMeasurement, PickTool::Overjet },
        { Action::ReferencePointMeasurement, PickTool::ReferencePoint },
    };
    // Point to plane is offered once the scene has a plane.
    Model().GetCustomPlanes().push_back(std::make_shared<Zelk::Measurements::CustomPlane>());
    // The plane was put into the scene directly, so the window has to be told before it offers the
    // point to plane action.
    m_window->ComponentsChanged();
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.tool));
        History().Clear();
        Trigger(row.action);
        EXPECT_EQ(Model().GetPickTool(), row.tool);
        Trigger(row.action);
        EXPECT_EQ(Model().GetPickTool(), PickTool::None);
        // Starting the tool and ending it record one step each, 1 + 1 = 2, although no measurement
        // was made.
        EXPECT_EQ(History().GetUndoCount(), 2);
    }
    // Without a case the tools are not offered.
    m_window->SetCurrentStudy(nullptr, 0);
    for (const Action id : { Action::PointToPointMeasurement, Action::MovePlaneAnteriorlySmall })
        EXPECT_FALSE(m_window->GetAction(id)->isEnabled());
}

TEST_F(MainWindowModelCommandsTest, SectionByTheActivePlaneAndItsResetRestoreTheObjects)
{
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    GeometryObject* jaw = SceneFixtures::AddObject(Model(), 0);
    GeometryObject* gingiva = SceneFixtures::AddObject(Model(), 0x700);
    SceneFixtures::FillCube(*jaw, 1.0f, Zelk::Math::Point(0, 0, 0));
    SceneFixtures::FillCube(*gingiva, 1.0f, Zelk::Math::Point(5, 0, 0));
    auto plane = std::make_shared<Zelk::Measurements::CustomPlane>();
    plane->mode = 2;
    // The three corners have z = 0, so the plane cuts the jaw, which spans z from -1 to 1, through
    // its middle.
    const Zelk::Math::Point corners[3] = { { -5, -5, 0 }, { 5, -5, 0 }, { 0, 5, 0 } };
    for (int k = 0; k < 3; ++k) {
        plane->points[k].point.position = corners[k];
        plane->points[k].point.objectType = 0;
        // The points are entered by hand, so they must also be marked as set.
        plane->points[k].defined = true;
    }
    Model().GetCustomPlanes().push_back(plane);
    // selectedPlane is an index into the list of planes; 0 is the one just added.
    SceneTest::EditParameters(Model(), [&](auto& p) { p.selectedPlane = 0; });
    m_window->ComponentsChanged();
    History().Clear();

    Trigger(Action::SectionByPlane);
    auto listed = [this](std::size_t i) { return dynamic_cast<GeometryObject*>(Model().GetObjects().at(i)); };
    // The cut object takes the jaw's place in the list and keeps a pointer to the jaw, which the
    // reset needs to put it back.
    ASSERT_EQ(listed(0)->GetCutOriginal(), jaw);
    // The part below the plane is kept, so the top drops from z = 1 to 0. The tolerance allows for
    // rounding in the cut.
    EXPECT_NEAR(listed(0)->GetBoundBox().max.z, 0.0f, 1e-2f);

    Trigger(Action::ResetSection);
    // The reset must bring back the same objects in the same places, not equal copies, so pointers
    // are compared.
    EXPECT_EQ(listed(0), jaw);
    EXPECT_EQ(listed(1), gingiva);
    EXPECT_EQ(jaw->GetBoundBox().max.z, 1.0f);

    // Moving the current plane: one step, along its normal.
    const int steps = History().GetUndoCount();
    Trigger(Action::MovePlaneAnteriorly);
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    // Index 3 lies past the end of a list with one plane, so it selects none.
    SceneTest::EditParameters(Model(), [&](auto& p) { p.selectedPlane = 3; });
    Trigger(Action::MovePlanePosteriorlySmall);
    EXPECT_EQ(History().GetUndoCount(), steps + 1) << "no current plane: nothing moves";
}

TEST_F(MainWindowModelCommandsTest, PlaneToPlaneMeasurementIsMadeOnlyBetweenTwoDifferentPlanes)
{
    using Zelk::Components::PlaneToPlaneMeasurementWidget;
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    // Three planes, so that a valid pair other than the dialog's first suggestion can be chosen
    // later.
    for (const wchar_t* name : { L"occlusal", L"sagittal", L"frontal" }) {
        auto plane = std::make_shared<Zelk::Measurements::CustomPlane>();
        plane->name = name;
        Model().GetCustomPlanes().push_back(plane);
    }
    m_window->ComponentsChanged();
    const std::size_t before = Model().GetMeasurements().size();
    // -1 and false are not what the dialog should report, so the checks below also notice if the
    // handler never ran.
    int first = -1, second = -1;
    bool okEnabled = false;
    m_dialogs.acceptDialogs = false;
    // The handler reads the dialog while it is open and stores the result in the test's variables.
    // ASSERT inside it leaves the handler only, and the test goes on.
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* choice = qobject_cast<PlaneToPlaneMeasurementWidget*>(dialog);
        ASSERT_NE(choice, nullptr);
        first = choice->GetFirstPlaneIndex();
        second = choice->GetSecondPlaneIndex();
        okEnabled = choice->GetOkButton()->isEnabled();
    };
    Trigger(Action::PlaneToPlaneMeasurement);
    // The dialog suggests the first two planes, 0 and 1, which differ, so OK is available at once.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(okEnabled);
    EXPECT_EQ(Model().GetMeasurements().size(), before) << "cancelled: nothing is made";

    // The same plane twice: OK goes grey, and nothing is made even if the dialog closes accepted.
    m_dialogs.acceptDialogs = true;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* choice = qobject_cast<PlaneToPlaneMeasurementWidget*>(dialog);
        ASSERT_NE(choice, nullptr);
        // The second box still stands at its suggested 1, so this makes both choices the same
        // plane.
        choice->GetFirstBox()->setCurrentIndex(1);
        okEnabled = choice->GetOkButton()->isEnabled();
    };
    Trigger(Action::PlaneToPlaneMeasurement);
    EXPECT_FALSE(okEnabled);
    // The dialog was accepted this time, so the command itself must refuse the equal pair and not
    // rely on the grey button.
    EXPECT_EQ(Model().GetMeasurements().size(), before);

    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* choice = qobject_cast<PlaneToPlaneMeasurementWidget*>(dialog);
        ASSERT_NE(choice, nullptr);
        // The first plane is now 2 and the second stays at 1, a pair that differs.
        choice->GetFirstBox()->setCurrentIndex(2);
        okEnabled = choice->GetOkButton()->isEnabled();
    };
    const int steps = History().GetUndoCount();
    Trigger(Action::PlaneToPlaneMeasurement);
    EXPECT_TRUE(okEnabled);
    ASSERT_EQ(Model().GetMeasurements().size(), before + 1);
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    auto* made = dynamic_cast<Zelk::Measurements::PlaneToPlaneMeasurement*>(Model().GetMeasurements().back().get());
    ASSERT_NE(made, nullptr);
    // Plane A is the first box's choice and B the second's. The order is kept and not sorted by
    // index.
    EXPECT_EQ(made->GetPlaneA().plane, Model().GetCustomPlanes()[2]);
    EXPECT_EQ(made->GetPlaneB().plane, Model().GetCustomPlanes()[1]);
    History().Undo();
    EXPECT_EQ(Model().GetMeasurements().size(), before);

    // One plane only: the command is not offered, and the dialog itself would keep OK grey.
    Model().GetCustomPlanes().resize(1);
    m_window->ComponentsChanged();
    EXPECT_FALSE(m_window->GetAction(Action::PlaneToPlaneMeasurement)->isEnabled());
    // The disabled action cannot open the dialog, so it is made and filled directly to check its
    // own guard.
    PlaneToPlaneMeasurementWidget lone(nullptr);
    lone.Fill(Model().GetCustomPlanes());
    // -1 stands for no plane chosen.
    EXPECT_EQ(lone.GetSecondPlaneIndex(), -1);
    EXPECT_FALSE(lone.GetOkButton()->isEnabled());
}

TEST_F(MainWindowModelCommandsTest, OriginalColoursOpenTheColourWindowOnlyTheFirstTime)
{
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    // The store keeps its values between runs. Removing the keys restores the state in which the
    // colour window has never been opened.
    const std::unique_ptr<QSettings> store = Settings::Instance().OpenStore();
    for (const char* key : { "m_pColorDialog", "m_pColorDialogX", "m_pColorDialogY" })
        store->remove(QLatin1String(key));
    // Writes the removals out, so that a store opened elsewhere by the window sees them too.
    store->sync();
    Settings::Instance().SetShowScanColors(false);
    // Checked by hand so that the trigger has something to undo: scan colours and occlusion
    // exclude each other.
    m_window->GetAction(Action::ShowOclussion)->setChecked(true);
    QDialog* colours = m_window->GetColorWindow();
    ASSERT_NE(colours, nullptr);

    Trigger(Action::ShowOrginalColors);
    EXPECT_TRUE(Settings::Instance().GetShowScanColors());
    EXPECT_TRUE(Model().AreScanColorsShown());
    EXPECT_FALSE(m_window->GetAction(Action::ShowOclussion)->isChecked());
    EXPECT_TRUE(colours->isVisible());
    // With no saved position the window opens at 100, 100.
    EXPECT_EQ(colours->pos(), QPoint(100, 100));
    // The fallback passed to value is true, so reading false proves that the command wrote the
    // key.
    EXPECT_FALSE(Settings::Instance().OpenStore()->value(QStringLiteral("m_pColorDialog"), true).toBool());

    colours->move(140, 160);
    Trigger(Action::ShowOrginalColors);
    EXPECT_FALSE(Settings::Instance().GetShowScanColors());
    EXPECT_FALSE(Model().AreScanColorsShown());
    EXPECT_FALSE(colours->isVisible());
    // Switching off saves the position. It is compared with the window's actual x instead of 140,
    // since the platform may place the window a little differently.
    EXPECT_EQ(Settings::Instance().OpenStore()->value(QStringLiteral("m_pColorDialogX")).toInt(), colours->x());

    // Switched on again, the window stays closed.
    Trigger(Action::ShowOrginalColors);
    EXPECT_FALSE(colours->isVisible());
    Trigger(Action::ShowOrginalColors);
    // Removes the keys again, so that a later test or run does not find this one's window state.
    for (const char* key : { "m_pColorDialog", "m_pColorDialogX", "m_pColorDialogY" })
        Settings::Instance().OpenStore()->remove(QLatin1String(key));
}

// The contact colouring gives way to the scan colours both ways: its kind goes back to none, so
// the refresh leaves "Show occlusion" and "Show collisions" unchecked and the objects redraw.
TEST_F(MainWindowModelCommandsTest, OriginalColoursResetTheColouringKind)
{
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    Zelk::Geometry::GeometryObject* object = SceneFixtures::AddObject(Model(), 0x1100);
    // With this key at false the colour window counts as opened before and stays closed during the
    // rounds.
    Settings::Instance().OpenStore()->setValue(QStringLiteral("m_pColorDialog"), false);
    Settings::Instance().SetShowScanColors(false);
    // Switched on, off, on and off, over either colouring.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        SceneTest::Quietly(ParametersOf(Model()), [&](auto& s) { s.SetOcclusionShown(true); });
        // Gives kinds 1, 2, 1, 2. The scan colours are switched on in rounds 0 and 2, over kind 1,
        // and off in rounds 1 and 3, over kind 2.
        SceneTest::Quietly(ParametersOf(Model()), [&](auto& s) { s.SetOcclusionDisplayKind(1 + round % 2); });
        // Cleared before the trigger, so that a dirty mark afterwards can only come from the
        // command or what it sets off.
        object->SetBuffersDirty(false);
        Trigger(Action::ShowOrginalColors);
        EXPECT_EQ(Settings::Instance().GetShowScanColors(), round % 2 == 0);
        EXPECT_EQ(Model().GetParameters().occlusionDisplayKind, 0);
        EXPECT_FALSE(Model().GetParameters().occlusionShown);
        EXPECT_TRUE(object->AreBuffersDirty());
        // The refresh writes the model's state back to the actions. A kind left at 1 or 2 could
        // check one of them again here.
        m_window->ComponentsChanged();
        EXPECT_FALSE(m_window->GetAction(Action::ShowOclussion)->isChecked());
        EXPECT_FALSE(m_window->GetAction(Action::ShowCollision)->isChecked());
    }
    // After four rounds the setting should be off already; setting it again covers a round that
    // failed.
    Settings::Instance().SetShowScanColors(false);
    Settings::Instance().OpenStore()->remove(QStringLiteral("m_pColorDialog"));
}

TEST_F(MainWindowModelCommandsTest, SetupSuperimpositionSwitchesItsFlag)
{
    using Flags = Zelk::ApplicationSettings::RunTimeFlags;
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    // The flag belongs to the program and not to the window, so its present value is read instead
    // of assumed. The two triggers below leave it as it was found.
    const bool setup = Flags::GetSetupSuperimposition();
    Trigger(Action::SetupSuperimposition);
    EXPECT_EQ(Flags::GetSetupSuperimposition(), !setup);
    Trigger(Action::SetupSuperimposition);
    EXPECT_EQ(Flags::GetSetupSuperimposition(), setup);
    // Without a study it is not offered.
    m_window->SetCurrentStudy(nullptr, 0);
    EXPECT_FALSE(m_window->GetAction(Action::SetupSuperimposition)->isEnabled());
}
