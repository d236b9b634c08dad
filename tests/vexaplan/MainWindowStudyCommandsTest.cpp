// The study commands of the main window driven through its actions: open, compare, save, save as,
// recent models and new file; the refresh of every command's state; layouts, projection, mouse
// modes and the tab buttons.
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/controls/CheckBox.h"
#include "zelk/components/views/CustomViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/window/LockStudyDialog.h"
#include "zelk/components/tabframe/PasswordDialog.h"
#include "zelk/components/views/SuperimpositionViewWidget.h"
#include "zelk/components/window/MyDockWidget.h"
#include "zelk/components/tabframe/TabVisibility.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include "support/ReadFile.h"
#include "support/ViewOnScreen.h"
#include "support/TempDir.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <unistd.h>

using Vexa::MainWindow;
using ZelkTest::ReadAll;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Action = MainWindow::Action;

namespace {

// Gives the first geometry object of the study's current geometry, or null when there is no study,
// no geometry or no such object in it. The result belongs to the study and must not be used after
// another study has taken its place.
Zelk::Geometry::GeometryObject* FirstObject(Zelk::Studies::Study* study)
{
    Zelk::Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return nullptr;
    // The list holds objects through their Moveable base, so the cast passes over entries of
    // another kind.
    for (Zelk::Geometry::Moveable* item : ItemsOf(*scene).GetObjects())
        if (auto* object = dynamic_cast<Zelk::Geometry::GeometryObject*>(item))
            return object;
    return nullptr;
}

// Runs each test on a shown window with default settings and an empty list of recent models.
// Settings and history are singletons that outlast the window, so a test that counts recent
// entries or undo steps depends on the clearing done here or at its own start.
class MainWindowStudyCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Settings& settings = Settings::Instance();
        // The settings are put in order before the window is opened, so that it starts from
        // defaults and an empty recent list whatever ran before.
        settings.SetDefaults();
        settings.ClearLastOpenedModels();
        settings.StartedWithHandOverFile = false;
        OpenWindow();
        ASSERT_TRUE(ShowWindow());
    }
    void TearDown() override
    {
        // The window goes first, so that nothing it does while closing can add to the recent list
        // after the list has been cleared.
        m_window.reset();
        Settings::Instance().ClearLastOpenedModels();
        MainWindowFixture::TearDown();
    }
    // Writes a study file holding one cube into the test's temporary folder and returns its full
    // path. Two files that have to differ are given different halves, such as 10 and 12.
    QString WriteCase(const QString& name, float half = 10.0f)
    {
        const QString path = m_dir.FilePath(name);
        ModelFileFixtures::Cube cube;
        cube.half = half;
        // An EXPECT is used because the ASSERT macros return without a value and so cannot stand
        // in a function that returns a path.
        EXPECT_TRUE(ModelFileFixtures::WriteStudyFile(path, cube));
        return path;
    }
    // Opens the file the way a user does: the path is laid ready as the answer of the file dialog
    // before the command asks for it. It fails on any critical message collected so far, so a test
    // that provokes errors has to clear them before calling this.
    void OpenStudy(const QString& path)
    {
        m_dialogs.nextFile = path;
        m_window->GetAction(Action::OpenStudy)->trigger();
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        ASSERT_NE(m_window->GetStudy(), nullptr);
    }
    bool Enabled(Action action) const { return m_window->GetAction(action)->isEnabled(); }
    bool Checked(Action action) const { return m_window->GetAction(action)->isChecked(); }
    bool Visible(Action action) const { return m_window->GetAction(action)->isVisible(); }

};

} // namespace

TEST_F(MainWindowStudyCommandsTest, OpenEditSaveAndReopenGiveTheSameObjects)
{
    const QString path = WriteCase(QStringLiteral("case.vexa"));
    OpenStudy(path);
    EXPECT_EQ(m_dialogs.captions.last(), "Load study file");
    EXPECT_EQ(m_dialogs.filters.last(), "Study files (*.qvs)");
    Zelk::Studies::Study* study = m_window->GetStudy();
    EXPECT_EQ(m_window->GetLayout(MainWindow::OneView)->GetStudy(), study);
    // The number is taken now because the pointer is merely compared, never followed, once the
    // file has been opened again.
    const std::size_t objects = ItemsOf(*study->GetCurrentGeometry()).GetObjects().size();

    FirstObject(study)->SetNameValue(L"Edited maxilla");
    // Marking the study modified and refreshing the window lets the save command follow the edit
    // before its state is checked.
    study->Modified();
    m_window->ComponentsChanged();
    ASSERT_TRUE(Enabled(Action::SaveStudy));
    m_window->GetAction(Action::SaveStudy)->trigger();
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    EXPECT_FALSE(study->IsModified());

    // The save has cleared the modified mark, so opening again needs no answer to a save question.
    OpenStudy(path);
    ASSERT_NE(m_window->GetStudy(), study);
    EXPECT_EQ(ItemsOf(*m_window->GetStudy()->GetCurrentGeometry()).GetObjects().size(), objects);
    EXPECT_EQ(FirstObject(m_window->GetStudy())->GetObjectParameters().name, L"Edited maxilla");
}

TEST_F(MainWindowStudyCommandsTest, LongLoadShowsGrowingProgress)
{
    // Forty boxes: the load reports one step per object.
    const QString path = m_dir.FilePath(QStringLiteral("many.vexa"));
    {
        // The writing study lives in its own scope and is gone before the window reads the file.
        Zelk::Studies::Study study(true);
        Zelk::Geometry::Geometry* model = study.GetGeometry(0);
        for (int index = 0; index < 40; ++index) {
            auto* object = new Zelk::Geometry::GeometryObject(model, false, NamedMatricesOf(model));
            ItemsOf(*model).AdoptObject(object);
            // The types run from 0x1100 to 0x1127 (0x1100 + 39), so each of the forty boxes has
            // its own.
            object->SetType(static_cast<unsigned>(0x1100 + index));
            object->CreateBox(Zelk::Math::Point(float(index), 0, 0), Zelk::Math::Vector(1, 0, 0),
                Zelk::Math::Vector(0, 1, 0), Zelk::Math::Vector(0, 0, 1));
            object->CalculateBoundBoxLimits();
        }
        // A study built in memory has no file yet, so its path has to be set before SaveStudy can
        // write it.
        study.SetSavePath(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study.SaveStudy());
    }
    // The spy has to listen before the load begins, because the progress values are sent while the
    // file is being read.
    QSignalSpy values(m_window.get(), &MainWindow::SetProgressDialogValue);
    OpenStudy(path);
    ASSERT_GE(values.size(), 3);
    // Starting at -1 lets a first value of 0 pass. Values may repeat but must not fall: 0, 10, 10,
    // 50 is accepted, 0, 50, 10 is not.
    int previous = -1;
    QSet<int> distinct;
    for (const QList<QVariant>& value : values) {
        EXPECT_GE(value.at(0).toInt(), previous);
        previous = value.at(0).toInt();
        distinct.insert(previous);
    }
    // Three equal values would pass the check for order, so the distinct ones are counted as well
    // to show that the progress moves.
    EXPECT_GE(distinct.size(), 3);
}

TEST_F(MainWindowStudyCommandsTest, SaveAsMakesTheNewFileTheStudysPathAndTitle)
{
    OpenStudy(WriteCase(QStringLiteral("first.vexa")));
    const QString copy = m_dir.FilePath(QStringLiteral("renamed.vexa"));
    // The save dialog has its own prepared answer, apart from the nextFile used when opening.
    m_dialogs.nextSaveFile = copy;
    m_window->GetAction(Action::SaveStudyAs)->trigger();
    EXPECT_EQ(m_dialogs.captions.last(), "Save model file as");
    EXPECT_EQ(m_dialogs.filters.last(), "Model file (*.vexa)");
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(QString::fromStdWString(m_window->GetStudy()->GetStudyPath()), copy);
    // The title ends with the file's name without its extension. The leading space makes sure that
    // "renamed" stands as a word of its own and is not the tail of a longer name.
    EXPECT_TRUE(m_window->windowTitle().endsWith(QStringLiteral(" renamed")))
        << m_window->windowTitle().toStdString();
}

TEST_F(MainWindowStudyCommandsTest, FailedSaveSaysSoAndKeepsTheStudyModifiedAndTheFile)
{
    const QString path = WriteCase(QStringLiteral("kept.vexa"));
    // The bytes are kept from before the study is opened, as the measure for both halves of the
    // test: the failed saves elsewhere and the failed save in place.
    const QByteArray before = ReadAll(path);
    OpenStudy(path);
    // The study is marked modified without being edited, so that each failed save can be seen to
    // leave the mark standing.
    m_window->GetStudy()->Modified();

    // A folder that cannot be written: a plain file stands where the folder should be (the tests may
    // run as root, to whom permission bits mean nothing), and a read-only folder for other users.
    const QString blocker = m_dir.FilePath(QStringLiteral("not a folder"));
    // Opening the temporary QFile for writing creates an empty file, which is closed again at the
    // end of the statement. A path below it can then never name a file.
    ASSERT_TRUE(QFile(blocker).open(QIODevice::WriteOnly));
    QList<QPair<QString, QString>> targets { { blocker + QStringLiteral("/copy.vexa"),
        QStringLiteral("a file stands where the folder should be") } };
    // The missing folder is not created on the way; the save reports it as the reason.
    targets.append({ m_dir.FilePath(QStringLiteral("no such folder/copy.vexa")), QStringLiteral("the folder does not exist") });
    if (::geteuid() != 0) {
        const QString locked = m_dir.FilePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkpath(locked));
        // Read and execute without write: the folder can be entered and listed but takes no new
        // file.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        targets.append({ locked + QStringLiteral("/copy.vexa"),
            QStringLiteral("the folder takes no new files (no permission or a read-only disk)") });
    }
    for (const auto& [target, reason] : targets) {
        SCOPED_TRACE(target.toStdString());
        // The messages are cleared in each round because the whole list is compared below, which
        // also proves that one failure gives exactly one message.
        m_dialogs.criticals.clear();
        m_dialogs.nextSaveFile = target;
        m_window->GetAction(Action::SaveStudyAs)->trigger();
        EXPECT_EQ(m_dialogs.criticals,
            QStringList { QStringLiteral("Saving error / Error during saving model file\n") + target + QStringLiteral(": ")
                + reason });
        // A failed save under a new name must leave three things alone: the modified mark, the
        // study's own path and the target, where no partial file may remain.
        EXPECT_TRUE(m_window->GetStudy()->IsModified());
        EXPECT_EQ(QString::fromStdWString(m_window->GetStudy()->GetStudyPath()), path);
        EXPECT_FALSE(QFileInfo::exists(target));
    }
    EXPECT_EQ(ReadAll(path), before);

    // A plain save whose write fails halfway leaves the old file byte for byte.
    m_dialogs.criticals.clear();
    // Half of the data is really written before the failure is reported: of 100 bytes, 50 reach
    // the descriptor and the caller then gets -1. Had the study written straight into its file,
    // the comparison of the bytes below would show the damage.
    m_window->GetStudy()->SetWriteFunction([](int fd, const char* data, std::size_t size) -> long long {
        if (::write(fd, data, size / 2) < 0)
            return -1;
        return -1;
    });
    // The plain save writes to the file the study already has, so the study must still have one
    // after the failed attempts above.
    ASSERT_TRUE(m_window->GetStudy()->HasFile());
    m_window->GetAction(Action::SaveStudy)->trigger();
    EXPECT_EQ(m_dialogs.criticals,
        QStringList { QStringLiteral("Saving error / Error during saving model file(s)\n") + path
            + QStringLiteral(": the file could not be written") });
    // Changes that did not reach the disk still count as unsaved.
    EXPECT_TRUE(m_window->GetStudy()->IsModified());
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(MainWindowStudyCommandsTest, RecentEntryReopensItsFileAndAMissingOneKeepsTheStudy)
{
    const QString first = WriteCase(QStringLiteral("recent one.vexa"));
    const QString second = WriteCase(QStringLiteral("recent two.vexa"));
    m_window->OpenStudyFile(first.toStdWString());
    m_window->OpenStudyFile(second.toStdWString());
    // The newest file stands first: after opening first and then second, entry 0 is second and
    // entry 1 is first. With two files opened, entry 2 stays hidden.
    QAction* older = m_window->GetAction(Action::LastOpenedModel1);
    ASSERT_TRUE(older->isVisible());
    EXPECT_EQ(older->text(), first);
    EXPECT_FALSE(m_window->GetAction(Action::LastOpenedModel2)->isVisible());
    older->trigger();
    EXPECT_EQ(QString::fromStdWString(m_window->GetStudy()->GetSourcePath()), first);

    // Reopening first has moved it to the front, so entry 1 now names second, the file about to be
    // removed.
    Zelk::Studies::Study* current = m_window->GetStudy();
    ASSERT_TRUE(QFile::remove(second));
    m_window->GetAction(Action::LastOpenedModel1)->trigger();
    EXPECT_EQ(m_dialogs.criticals,
        QStringList { "Loading error / Error during loading model file\n" + second + ": the file does not exist" });
    // The pointer is unchanged, so the failed load has not replaced the study that was open.
    EXPECT_EQ(m_window->GetStudy(), current);
}

// A name typed without its extension in the save dialog: the study writes it with ".vexa", and the
// recent entry the save adds names that file and opens it again.
TEST_F(MainWindowStudyCommandsTest, SaveAsUnderANameWithoutExtensionListsTheFileItWrote)
{
    OpenStudy(WriteCase(QStringLiteral("typed.vexa")));
    const QString typed = m_dir.FilePath(QStringLiteral("renamed"));
    const QString written = typed + QStringLiteral(".vexa");
    m_dialogs.nextSaveFile = typed;
    m_window->GetAction(Action::SaveStudyAs)->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_TRUE(QFileInfo::exists(written));
    // Saving puts the written file at the front of the recent list, ahead of the one opened at the
    // start.
    QAction* newest = m_window->GetAction(Action::LastOpenedModel0);
    ASSERT_TRUE(newest->isVisible());
    EXPECT_EQ(newest->text(), written);
    // The name as it was typed must not appear as a second entry beside the written file, since no
    // file of that name exists.
    EXPECT_NE(m_window->GetAction(Action::LastOpenedModel1)->text(), typed);

    m_window->GetAction(Action::CloseStudy)->trigger();
    // The test waits for the study to be gone, up to ten seconds, before it goes on. The recent
    // entry then has to work with no study open.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->GetStudy() == nullptr; }, 10000));
    ASSERT_TRUE(newest->isVisible() && newest->isEnabled());
    newest->trigger();
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_NE(m_window->GetStudy(), nullptr);
    // The source path shows which file was read, so this proves that the entry led to the file
    // with the extension added.
    EXPECT_EQ(QString::fromStdWString(m_window->GetStudy()->GetSourcePath()), written);
}

TEST_F(MainWindowStudyCommandsTest, CancelledSaveQuestionOpensNoFileChoice)
{
    OpenStudy(WriteCase(QStringLiteral("asked.vexa")));
    Zelk::Studies::Study* study = m_window->GetStudy();
    study->Modified();
    // Opening the study recorded a dialog caption too. With the list emptied, a caption after this
    // would mean that a file dialog came up despite the cancelled question.
    m_dialogs.captions.clear();
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::Cancel;
    m_window->GetAction(Action::OpenStudy)->trigger();
    EXPECT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_TRUE(m_dialogs.captions.isEmpty());
    // Cancel stops the command at the question, so the modified study is still the open one.
    EXPECT_EQ(m_window->GetStudy(), study);
}

TEST_F(MainWindowStudyCommandsTest, ComparisonOfTheOpenStudyOrOfTwoNewFiles)
{
    const QString first = WriteCase(QStringLiteral("before.vexa"), 10.0f);
    const QString second = WriteCase(QStringLiteral("after.vexa"), 12.0f);
    const QString laboratory = m_dir.FilePath(QStringLiteral("after.qvr"));
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(laboratory, ModelFileFixtures::Cube()));
    // Each row gives the command, whether a study is open beforehand, the files chosen in order
    // and the number of file dialogs expected. With a study open it serves as the first side, so
    // one file is asked for; otherwise two are.
    struct Row {
        const char* name;
        Action command;
        bool openFirst;
        QStringList answers;
        int questions;
        const char* caption;
    } rows[] = {
        { "with the open study", Action::OpenStudyForComparison, true, { second }, 1, "Load study file" },
        { "two new files", Action::OpenStudyForComparison, false, { first, second }, 2, "Load study file" },
        { "model files from the File menu", Action::LoadZELKFileForComparison, false, { first, laboratory }, 2,
            "Open model file" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The comparison made by the previous row is closed first, so that openFirst alone decides
        // what is open when the command runs.
        m_window->CloseStudy();
        if (row.openFirst)
            m_window->OpenStudyFile(first.toStdWString());
        m_dialogs.captions.clear();
        // The queue answers successive file dialogs in order, one entry for each question.
        m_dialogs.fileQueue = row.answers;
        m_window->GetAction(row.command)->trigger();
        EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        EXPECT_EQ(m_dialogs.captions.size(), row.questions);
        EXPECT_EQ(m_dialogs.captions.value(0), QLatin1String(row.caption));
        Zelk::Studies::Study* comparison = m_window->GetStudy();
        ASSERT_NE(comparison, nullptr);
        EXPECT_TRUE(comparison->IsComparison());
        EXPECT_EQ(RecordsOf(*comparison->GetCurrentGeometry()).GetName(), L"Comparison study");
        // A comparison study enables the superimposition view and takes away what needs a single
        // model: replacing the file and the cephalometry tab.
        EXPECT_TRUE(Enabled(Action::SuperimpositionView));
        EXPECT_TRUE(Visible(Action::SuperimpositionView));
        EXPECT_FALSE(Enabled(Action::ReplaceZELKFile));
        EXPECT_FALSE(m_window->GetTab(MainWindow::CephalometryTab)->isEnabled());
    }
    // A comparison study open: the next comparison asks for two new files.
    m_dialogs.captions.clear();
    // The first dialog gets a file and the second gets none, which ends the command after two
    // questions with the open comparison still in place.
    m_dialogs.fileQueue = QStringList { first, QString() };
    Zelk::Studies::Study* comparison = m_window->GetStudy();
    m_window->GetAction(Action::OpenStudyForComparison)->trigger();
    EXPECT_EQ(m_dialogs.captions.size(), 2);
    // The new study takes over once both files are chosen, so giving up at the second one costs
    // nothing.
    EXPECT_EQ(m_window->GetStudy(), comparison) << "no second file: nothing changes";
}

TEST_F(MainWindowStudyCommandsTest, RefreshFollowsTheStudyTheTabAndTheHistory)
{
    const QString path = WriteCase(QStringLiteral("refresh.vexa"));
    const QString other = WriteCase(QStringLiteral("refresh other.vexa"), 12.0f);
    struct Expect {
        Action action;
        bool enabled;
    };
    // A row brings the window into one state with prepare and lists the commands whose enabled
    // state tells that state from the others. The rotate and scale object commands are checked for
    // visibility instead, which depends on a study being open.
    struct Row {
        const char* name;
        std::function<void()> prepare;
        std::vector<Expect> expected;
        bool objectActionsVisible;
    };
    const Row rows[] = {
        { "no study", [this] { m_window->CloseStudy(); },
            { { Action::SaveStudy, false }, { Action::SaveStudyAs, false }, { Action::CloseStudy, false },
                { Action::FrontView, false }, { Action::PerspectiveOrIsometricView, false },
                { Action::SuperimpositionView, false }, { Action::OcclusionView, true }, { Action::OneView, true } },
            false },
        { "study from a file", [&] { m_window->OpenStudyFile(path.toStdWString()); },
            { { Action::SaveStudy, true }, { Action::SaveStudyAs, true }, { Action::CloseStudy, true },
                { Action::FrontView, true }, { Action::PrintMeasurements, true }, { Action::ReplaceZELKFile, true },
                { Action::SuperimpositionView, false }, { Action::PointToPlaneMeasurement, false } },
            true },
        { "new file", [this] { Trigger(MainWindow::Action::NewModelFile); },
            { { Action::SaveStudy, false }, { Action::SaveStudyAs, true }, { Action::PrintMeasurements, false },
                { Action::SetupSuperimposition, false }, { Action::HorizontalPlane, false } },
            true },
        { "comparison",
            [&] {
                // The comparison is made with the open study, so one prepared file is enough for
                // it.
                m_window->OpenStudyFile(path.toStdWString());
                m_dialogs.nextFile = other;
                m_window->GetAction(Action::OpenStudyForComparison)->trigger();
            },
            { { Action::SuperimpositionView, true }, { Action::ReplaceZELKFile, false },
                { Action::PrintOcclusion, false }, { Action::ShowOclussion, false },
                { Action::SwapRightLeftDICOMPixels, false }, { Action::CancelSuperImposeModels, false } },
            true },
        { "cephalometry tab shown",
            [&] {
                m_window->OpenStudyFile(path.toStdWString());
                Trigger("Cefalometry");
                // The explicit refresh makes sure that the states checked below are those of the
                // tab now in front.
                m_window->ComponentsChanged();
            },
            { { Action::RotateView, false }, { Action::UpperJaw, false }, { Action::PerspectiveOrIsometricView, false },
                { Action::OneView, false }, { Action::CustomView, false }, { Action::OcclusionView, false },
                { Action::UpdateOclussion, false }, { Action::ShowOclussionOnlyContact, false } },
            true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts in the objects tab, because the tab in front also decides which commands
        // are enabled and a row must not inherit it from the one before.
        Trigger("Object 3D");
        row.prepare();
        for (const Expect& expect : row.expected)
            EXPECT_EQ(Enabled(expect.action), expect.enabled)
                << m_window->GetAction(expect.action)->objectName().toStdString();
        EXPECT_EQ(Visible(Action::RotateObject), row.objectActionsVisible);
        EXPECT_EQ(Visible(Action::ScaleObject), row.objectActionsVisible);
        // A second refresh changes nothing.
        QList<bool> states;
        // Three flags are noted for each action. Indices without an action are skipped in both
        // passes, so the two lists line up entry by entry.
        for (int index = 0; index < static_cast<int>(Action::Count); ++index)
            if (QAction* action = m_window->GetAction(static_cast<Action>(index)))
                states << action->isEnabled() << action->isChecked() << action->isVisible();
        // The refresh must depend on the present state alone. If it toggled anything, calling it
        // again would give other flags.
        m_window->ComponentsChanged();
        QList<bool> again;
        for (int index = 0; index < static_cast<int>(Action::Count); ++index)
            if (QAction* action = m_window->GetAction(static_cast<Action>(index)))
                again << action->isEnabled() << action->isChecked() << action->isVisible();
        EXPECT_EQ(states, again);
    }

    // The undo actions follow the history, with or without a study.
    Trigger("Object 3D");
    // Closing the study leaves nothing to undo, which the next check needs as its starting point.
    m_window->CloseStudy();
    EXPECT_FALSE(Enabled(Action::Undo));
    // Changing the layout is a step of the window itself, so it can be undone although no study is
    // open.
    m_window->GetAction(Action::FourView)->trigger();
    EXPECT_TRUE(Enabled(Action::Undo));
    EXPECT_FALSE(Enabled(Action::Redo));
    EXPECT_TRUE(Enabled(Action::ClearHistory));
    // Undoing the single step empties the undo side and fills the redo side.
    m_window->GetAction(Action::Undo)->trigger();
    EXPECT_FALSE(Enabled(Action::Undo));
    EXPECT_TRUE(Enabled(Action::Redo));
}

// A study opens in the six views, or in the custom ones when the settings ask for those at start;
// either way the custom views show its model once chosen.
TEST_F(MainWindowStudyCommandsTest, StudyOpensInItsLayoutAndTheCustomViewsShowItWhenChosen)
{
    using Zelk::Components::CustomViewWidget;
    for (const bool startCustom : { false, true }) {
        SCOPED_TRACE(startCustom ? "custom views at start" : "six views at start");
        // The setting is read when a study opens, so it is changed before OpenStudy and the same
        // window can serve both rounds.
        Settings::Instance().ChangeGeneral().startCustomWidget = startCustom;
        // Starting from the one view makes the check mean something: the six or custom views can
        // then have come up only through opening the study.
        m_window->GetAction(Action::OneView)->trigger();
        OpenStudy(WriteCase(startCustom ? QStringLiteral("custom.vexa") : QStringLiteral("six.vexa")));
        Zelk::Studies::Study* study = m_window->GetStudy();
        // The layouts are held through their common base, so the cast is needed to reach the panes
        // of the custom views.
        const auto* custom = dynamic_cast<CustomViewWidget*>(m_window->GetLayout(MainWindow::CustomView));
        ASSERT_NE(custom, nullptr);
        EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(startCustom ? MainWindow::CustomView : MainWindow::SixView));
        // A layout that is shown but still holds no study, or the previous one, would be caught
        // here view by view.
        for (const Zelk::Components::GLWidget* view : m_window->GetCurrentLayout()->GetViews())
            EXPECT_EQ(view->GetStudy(), study);

        ASSERT_TRUE(Enabled(Action::CustomView));
        // In the second round the custom views are already on screen, and choosing them again must
        // keep them and their study.
        m_window->GetAction(Action::CustomView)->trigger();
        ASSERT_EQ(m_window->GetCurrentLayout(), custom);
        for (int pane = 0; pane < 6; ++pane) {
            // A pane can show another page than a view, so the page is checked before the view
            // behind it.
            EXPECT_EQ(custom->GetShownPage(pane), CustomViewWidget::ViewPage) << "pane " << pane;
            const Zelk::Components::GLWidget* view = custom->GetPaneView(pane);
            ASSERT_NE(view, nullptr) << "pane " << pane;
            EXPECT_EQ(view->GetStudy(), study) << "pane " << pane;
            EXPECT_TRUE(view->isVisible()) << "pane " << pane;
        }
    }
}

// The set-up tab in front shows the one view. A study opened from there, with "Open study" or
// from the recent list, comes up as from any other tab: in the objects tab, in the six views or
// the custom ones, with nothing to undo and nothing to save.
TEST_F(MainWindowStudyCommandsTest, StudyOpenedWhileTheSetUpTabIsInFrontHasNothingToUndo)
{
    const QString first = WriteCase(QStringLiteral("first.vexa"));
    const QString second = WriteCase(QStringLiteral("second.vexa"), 12.0f);
    // The cases cross two ways of opening with two start layouts, 2 * 2 = 4, since each way has to
    // end in the same state.
    const struct {
        const char* name;
        bool fromRecentList;
        bool startCustom;
    } cases[] = {
        { "Open study, six views at start", false, false },
        { "Open study, custom views at start", false, true },
        { "recent list, six views at start", true, false },
        { "recent list, custom views at start", true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::Instance().ChangeGeneral().startCustomWidget = c.startCustom;
        // Opening second and then first leaves first as the open study and second as entry 1 of
        // the recent list, the entry used below.
        OpenStudy(second);
        OpenStudy(first);
        QAction* setUp = TabSelectorAction(QStringLiteral("Setup"));
        ASSERT_NE(setUp, nullptr);
        ASSERT_TRUE(setUp->isVisible() && setUp->isEnabled());
        setUp->trigger();
        // These are the starting conditions the test is about: the set-up tab in front and the one
        // view it brings with it. Without them the checks below would pass for the wrong reason.
        ASSERT_EQ(m_window->GetTabStack()->currentWidget(), m_window->GetTab(MainWindow::SegmentationTab));
        ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
        // Questions from earlier steps are dropped, so that the list shows what opening from the
        // set-up tab asks.
        m_dialogs.questions.clear();

        if (c.fromRecentList) {
            QAction* entry = m_window->GetAction(Action::LastOpenedModel1);
            ASSERT_TRUE(entry->isVisible());
            ASSERT_EQ(entry->text(), second);
            entry->trigger();
        } else {
            OpenStudy(second);
        }
        Zelk::Studies::Study* study = m_window->GetStudy();
        ASSERT_NE(study, nullptr);
        ASSERT_TRUE(m_window->windowTitle().endsWith(QLatin1String(" second"))) << m_window->windowTitle().toStdString();
        EXPECT_TRUE(m_dialogs.questions.isEmpty()) << m_dialogs.questions.join('\n').toStdString();
        // Pending events are worked off first, so that a change which arrives late, such as a
        // recorded step or another tab, is seen by the checks.
        QApplication::processEvents();

        EXPECT_EQ(m_window->GetTabStack()->currentWidget(), m_window->GetTab(MainWindow::Objects3DTab));
        EXPECT_EQ(m_window->GetTabDock()->windowTitle(), QLatin1String("Objects 3D"));
        EXPECT_TRUE(TabSelectorAction(QStringLiteral("Object 3D"))->isChecked());
        EXPECT_FALSE(setUp->isChecked());
        // The command and the layout index are both chosen from the same flag, as the check mark
        // and the layout on screen have to agree.
        const Action opening = c.startCustom ? Action::CustomView : Action::SixView;
        EXPECT_EQ(m_window->GetCurrentLayout(),
            m_window->GetLayout(c.startCustom ? MainWindow::CustomView : MainWindow::SixView));
        EXPECT_TRUE(Checked(opening));
        EXPECT_FALSE(Checked(Action::OneView));
        for (const Zelk::Components::GLWidget* view : m_window->GetCurrentLayout()->GetViews()) {
            EXPECT_TRUE(view->isVisible());
            EXPECT_EQ(view->GetStudy(), study);
        }
        // Leaving the set-up tab and changing the layout are part of opening here. They must not
        // be recorded as steps of the user, nor mark the study modified.
        EXPECT_FALSE(Enabled(Action::Undo));
        EXPECT_FALSE(Enabled(Action::Redo));
        EXPECT_FALSE(study->IsModified());

        // Closing without a question confirms from outside that the study counts as unchanged, and
        // it leaves no study open for the next case.
        Trigger(Action::CloseStudy);
        EXPECT_TRUE(m_dialogs.questions.isEmpty()) << m_dialogs.questions.join('\n').toStdString();
        EXPECT_EQ(m_window->GetStudy(), nullptr);
    }
}

// Of the layouts, the study file keeps what each pane of the custom views shows. A pane turned
// to the top from its menu looks at the model from where "Top view" looks, and so it does again
// once the study is saved, closed and opened from the recent list; the other panes keep theirs.
TEST_F(MainWindowStudyCommandsTest, ACustomPaneTurnedFromItsMenuLooksTheSameWayWhenTheStudyIsOpenedAgain)
{
    using Zelk::Components::CustomViewWidget;
    using Zelk::Math::Point;
    constexpr int kPane = 2;
    OpenStudy(WriteCase(QStringLiteral("panes.vexa")));
    // The reference direction is taken from the one view after "Top view" rather than written as
    // numbers, so the test follows whatever that command does.
    Trigger(Action::OneView);
    Trigger(Action::TopView);
    const Point top = ZelkTest::Eyeward(*m_window->GetCurrentLayout()->GetViewState().activeGLWidget);
    // Brings the custom views to the front and collects the direction of each pane. If another
    // layout is shown, the loop does not run and the empty result fails the check of the size.
    // Calling it leaves the custom views as the current layout, which later steps use.
    const auto eyewards = [this] {
        Trigger(Action::CustomView);
        auto* custom = dynamic_cast<CustomViewWidget*>(m_window->GetCurrentLayout());
        std::vector<Point> panes;
        for (int pane = 0; custom && pane < 6; ++pane)
            if (const Zelk::Components::GLWidget* view = custom->GetPaneView(pane))
                panes.push_back(ZelkTest::Eyeward(*view));
        return panes;
    };
    const std::vector<Point> before = eyewards();
    ASSERT_EQ(before.size(), 6u);
    // A pane that already looked from the top would make turning it invisible, so the test first
    // requires a clear difference.
    ASSERT_GT(before[kPane].Distance(top), 0.5f) << "the pane looks elsewhere at first";

    // The right click's menu: "Set model", then "Top".
    bool chosen = false;
    // The menu is open while the events sent below are still being handled, so straight-line code
    // cannot answer it. A timer looks for the open popup instead and picks the entry from there.
    QTimer menus;
    QObject::connect(&menus, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* entry : menu->actions())
            if (entry->text() == QLatin1String("Set model") && entry->menu())
                for (QAction* direction : entry->menu()->actions())
                    if (direction->text() == QLatin1String("Top")) {
                        direction->trigger();
                        chosen = true;
                    }
        // The menu is closed even when the entry was not found, so that the click can return. The
        // flag then stays false and the assertion below reports it.
        menu->close();
    });
    // The timer has to run before the click is sent, since the menu opens inside that call.
    menus.start(20);
    // The last call of eyewards() left the custom views in front, so the cast finds them here.
    Zelk::Components::GLWidget* pane = dynamic_cast<CustomViewWidget*>(m_window->GetCurrentLayout())->GetPaneView(kPane);
    ASSERT_NE(pane, nullptr);
    // The user clicks in the window in front; a popup of a window that has lost the focus to
    // another may close before it is read.
    ASSERT_TRUE(ShowWindow());
    const QPoint centre = pane->rect().center();
    // The press carries the right button as held and the release carries none, as a real click
    // does. Both are sent straight to the pane and handled before sendEvent returns.
    QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &press);
    QApplication::sendEvent(pane, &release);
    menus.stop();
    ASSERT_TRUE(chosen) << "the pane's menu offers Set model, Top";
    // The expected directions are the earlier ones with pane 2 replaced by the top, so a command
    // that turned its neighbours too would fail.
    std::vector<Point> turned = before;
    turned[kPane] = top;
    // The sizes are compared before any index is used. The small tolerance allows for rounding
    // when the directions are calculated, stored in the file and read back.
    const auto expectLooks = [&](const std::vector<Point>& panes) {
        ASSERT_EQ(panes.size(), turned.size());
        for (std::size_t k = 0; k < panes.size(); ++k)
            EXPECT_LT(panes[k].Distance(turned[k]), 1e-3f) << "pane " << k;
    };
    // The directions are read once before saving, so that a failure after reopening can be laid to
    // the file and not to the menu.
    expectLooks(eyewards());

    const QString copy = m_dir.FilePath(QStringLiteral("panes again.vexa"));
    // Saving under a new name gives the recent list a new first entry, which is then the one to
    // open.
    m_dialogs.nextSaveFile = copy;
    Trigger(Action::SaveStudyAs);
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    Trigger(Action::CloseStudy);
    // The study has just been saved, so closing raises no question that would keep it open.
    ASSERT_EQ(m_window->GetStudy(), nullptr);
    ASSERT_EQ(m_window->GetAction(Action::LastOpenedModel0)->text(), copy);
    m_window->GetAction(Action::LastOpenedModel0)->trigger();
    ASSERT_NE(m_window->GetStudy(), nullptr);
    // The same expectation is used after the round trip through the file, for the turned pane and
    // for the five left alone.
    expectLooks(eyewards());
}

TEST_F(MainWindowStudyCommandsTest, LayoutSwitchesAreUndoStepsAndOnlyOneIsChecked)
{
    auto& history = Zelk::History::HistoryManager::Instance();
    // The history is a singleton shared with whatever ran before, so it is cleared before steps
    // are counted.
    history.Clear();
    m_window->GetAction(Action::OneView)->trigger();
    EXPECT_EQ(history.GetUndoCount(), 0) << "the layout on screen records nothing";

    m_window->GetAction(Action::SixView)->trigger();
    EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::SixView));
    // Choosing the layout that is already shown adds no step, so the count stays at 1 after the
    // second trigger and reaches 2 with the four views.
    m_window->GetAction(Action::SixView)->trigger();
    EXPECT_EQ(history.GetUndoCount(), 1);
    m_window->GetAction(Action::FourView)->trigger();
    EXPECT_EQ(history.GetUndoCount(), 2);
    EXPECT_TRUE(Checked(Action::FourView));
    EXPECT_FALSE(Checked(Action::SixView));

    // Undo goes back one layout, from the four views to the six, and the check marks have to
    // follow although no layout command was triggered.
    m_window->GetAction(Action::Undo)->trigger();
    EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::SixView));
    EXPECT_TRUE(Checked(Action::SixView));
    EXPECT_FALSE(Checked(Action::FourView));
    m_window->GetAction(Action::Redo)->trigger();
    EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::FourView));
}

TEST_F(MainWindowStudyCommandsTest, ProjectionStereoAndMouseModesReachEveryLayout)
{
    m_window->OpenStudyFile(WriteCase(QStringLiteral("views.vexa")).toStdWString());
    auto& history = Zelk::History::HistoryManager::Instance();
    history.Clear();
    // One layout already orthographic: the toggle still gives every layout the same new value.
    const bool before = m_window->GetCurrentLayout()->GetViewState().perspective;
    // Changing one layout directly makes the layouts disagree. If the command flipped each one by
    // itself, this one would come back to its old value while the others changed.
    m_window->GetLayout(MainWindow::FourView)->SetPerspective(!before);
    m_window->GetAction(Action::PerspectiveOrIsometricView)->trigger();
    for (int index = 0; index < MainWindow::LayoutCount; ++index)
        EXPECT_EQ(m_window->GetLayout(index)->GetViewState().perspective, !before) << index;
    EXPECT_EQ(Checked(Action::PerspectiveOrIsometricView), !before);
    // The change to all layouts is one step, so a single undo takes it back everywhere.
    EXPECT_EQ(history.GetUndoCount(), 1);
    m_window->GetAction(Action::Undo)->trigger();
    EXPECT_EQ(m_window->GetLayout(MainWindow::OneView)->GetViewState().perspective, before);

    // Stereo is checked on every layout, also those not on screen, so that switching layouts later
    // keeps it.
    m_window->GetAction(Action::StereoView)->trigger();
    for (int index = 0; index < MainWindow::LayoutCount; ++index)
        EXPECT_TRUE(m_window->GetLayout(index)->GetViewState().stereo) << index;
    EXPECT_TRUE(Checked(Action::StereoView));

    m_window->GetAction(Action::TranslateView)->trigger();
    EXPECT_EQ(m_window->GetCurrentLayout()->GetViewMouseMode(), 2);
    // The mouse modes exclude each other: choosing one takes the check mark from the other.
    EXPECT_TRUE(Checked(Action::TranslateView));
    EXPECT_FALSE(Checked(Action::RotateView));
    m_window->GetAction(Action::ScaleAllViews)->trigger();
    EXPECT_EQ(m_window->GetCurrentLayout()->GetViewMouseMode(), 5);
    // The command that scales all views is shown as scaling, so the check mark appears on the
    // plain scale command.
    EXPECT_TRUE(Checked(Action::ScaleView));

    // Rotate is refused while the cephalometry tab is shown; the refresh that still runs puts the
    // frame into tracing: the one view, without a camera tool.
    Trigger("Cefalometry");
    m_window->GetAction(Action::RotateView)->trigger();
    EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
    EXPECT_EQ(m_window->GetCurrentLayout()->GetViewMouseMode(), 0);
    EXPECT_FALSE(Enabled(Action::RotateView));
}

TEST_F(MainWindowStudyCommandsTest, TabButtonsShowOneTabAndTitleTheDock)
{
    m_window->OpenStudyFile(WriteCase(QStringLiteral("tabs.vexa")).toStdWString());
    // The step action is looked up by its object name. It serves as the sign of whether the window
    // is in the set-up steps.
    QAction* finalPosition = m_window->findChild<QAction*>(QStringLiteral("Final position"));
    ASSERT_NE(finalPosition, nullptr);
    // The cephalometry button stands twice in the table, so that pressing the button of the tab
    // already shown is seen to keep it rather than close it.
    struct Row {
        const char* button;
        int tab;
        const char* title;
        bool setupStep;
    } rows[] = {
        { "Measurement", MainWindow::MeasurementsTab, "Measurements", false },
        { "Setup", MainWindow::SegmentationTab, "Setup", true },
        { "Pictures", MainWindow::PicturesTab, "Pictures", false },
        { "Object 3D", MainWindow::Objects3DTab, "Objects 3D", false },
        { "Cefalometry", MainWindow::CephalometryTab, "Cephalometry", false },
        { "Cefalometry", MainWindow::CephalometryTab, "Cephalometry", false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // An action can be shown by the tool bar without being its child, so when the search among
        // the children fails, the actions it displays are gone through by name.
        QAction* button = m_window->GetTabSelector()->findChild<QAction*>(QLatin1String(row.button));
        if (!button)
            for (QAction* action : m_window->GetTabSelector()->actions())
                if (action->objectName() == QLatin1String(row.button))
                    button = action;
        ASSERT_NE(button, nullptr);
        button->trigger();
        EXPECT_EQ(m_window->GetTabStack()->currentWidget(), m_window->GetTab(row.tab));
        EXPECT_EQ(m_window->GetTabDock()->windowTitle(), QLatin1String(row.title));
        // Exactly the row's tab may count as visible. An index without a tab is passed over.
        for (int index = 0; index < MainWindow::TabCount; ++index)
            if (Zelk::Components::TabVisibility* tab = m_window->GetTab(index)) {
                EXPECT_EQ(tab->IsTabVisible(), index == row.tab) << index;
            }
        // The step action is enabled on the set-up tab and disabled again by leaving it.
        EXPECT_EQ(finalPosition->isEnabled(), row.setupStep);
    }
    // The set-up tab forces the one-view layout on its first refresh only.
    m_window->GetAction(Action::FourView)->trigger();
    Trigger("Setup");
    EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
    // The user's own choice after the tab has come up must survive the next refresh, otherwise the
    // four views could not be used there.
    m_window->GetAction(Action::FourView)->trigger();
    m_window->ComponentsChanged();
    EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::FourView));
    // The auto set-up button enables the step action without a refresh.
    m_window->ShowTabAutoSetupActionTriggered();
    // The action is checked right after the call, without ComponentsChanged in between.
    EXPECT_TRUE(finalPosition->isEnabled());
}

TEST_F(MainWindowStudyCommandsTest, DownloadedModelOpensWithoutARecentEntryAndItsFileGoes)
{
    const QString download = WriteCase(QStringLiteral("order 12.vexa"));
    // On success the window takes over the model with its number and order text, and the
    // downloaded file is deleted.
    ASSERT_TRUE(m_window->OpenDownloadedModelFile(12, download, L"order text"));
    ASSERT_NE(m_window->GetStudy(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(download));
    EXPECT_TRUE(m_window->IsDownloadedModel());
    EXPECT_EQ(m_window->GetDownloadedModelNumber(), 12);
    EXPECT_EQ(m_window->GetDownloadedOrderText(), L"order text");
    // With its file deleted a recent entry would lead nowhere, so none is added.
    EXPECT_FALSE(Visible(Action::LastOpenedModel0));
    EXPECT_FALSE(Enabled(Action::SaveStudyAs));

    // A modified study kept by the user keeps everything, the download included.
    const QString next = WriteCase(QStringLiteral("order 13.vexa"));
    Zelk::Studies::Study* current = m_window->GetStudy();
    current->Modified();
    // The modified study makes the window ask before it loads the next download. Cancel stops
    // there, so the call returns false with the study and the file untouched.
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::Cancel;
    EXPECT_FALSE(m_window->OpenDownloadedModelFile(13, next, L"other"));
    EXPECT_EQ(m_window->GetStudy(), current);
    EXPECT_TRUE(QFileInfo::exists(next));

    // A download that does not open stays on disk.
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::No;
    const QString broken = m_dir.FilePath(QStringLiteral("broken.vexa"));
    QFile brokenFile(broken);
    ASSERT_TRUE(brokenFile.open(QIODevice::WriteOnly));
    // The content is no model, so the failure comes from reading the file and not from finding it.
    brokenFile.write("this is no model file");
    brokenFile.close();
    EXPECT_FALSE(m_window->OpenDownloadedModelFile(14, broken, L"broken"));
    EXPECT_TRUE(QFileInfo::exists(broken));
    // The number still belongs to the model that is open: a failed load must not replace it with
    // 14.
    EXPECT_EQ(m_window->GetDownloadedModelNumber(), 12);
}

TEST_F(MainWindowStudyCommandsTest, TrialLoadOfAFolderKeepsTheCurrentStudy)
{
    const QString first = WriteCase(QStringLiteral("trial one.vexa"));
    // A second file gives the folder something to try besides the study that is open.
    WriteCase(QStringLiteral("trial two.vexa"));
    // Without a file chosen before there is no folder to try.
    m_window->TestOpenActionTriggered();
    EXPECT_EQ(m_window->GetStudy(), nullptr);
    OpenStudy(first);
    // A file is chosen through the File menu's own command, since the trial load works on the
    // folder of a file chosen before.
    m_dialogs.nextFile = first;
    m_window->GetAction(Action::LoadZELKFile)->trigger();
    // The pointer is taken after that command, because loading the file puts a new study in place.
    Zelk::Studies::Study* current = m_window->GetStudy();
    m_window->TestOpenActionTriggered();
    EXPECT_EQ(m_window->GetStudy(), current);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
}

namespace {

// What File > "Lock study" shows: per row the two boxes and the button, as "stored/in force/button".
QStringList LockRows(Zelk::Components::LockStudyDialog& lock)
{
    // The third part is the button's text while it can be pressed and "off" otherwise. A lock
    // placed in this session reads "stored/-/off", an untouched row "-/-/Lock".
    QStringList rows;
    for (int row = 0; row < Zelk::Components::LockStudyDialog::RowCount; ++row)
        rows << QStringLiteral("%1/%2/%3")
                    .arg(lock.GetStoredBox(row)->isChecked() ? "stored" : "-")
                    .arg(lock.GetInForceBox(row)->isChecked() ? "in force" : "-")
                    .arg(lock.GetRowButton(row)->isEnabled() ? lock.GetRowButton(row)->text() : QStringLiteral("off"));
    return rows;
}

// Types the password into the password dialog the lock dialog is about to run, and confirms it.
void AnswerPassword(Zelk::Components::LockStudyDialog& lock, const QString& password)
{
    // The call runs as soon as an event loop turns, which is inside the password dialog opened by
    // the next click. It therefore has to be arranged before that click. The password is copied
    // because this function has returned by then, and the lock dialog is given as context so that
    // the call is dropped if the dialog is gone.
    QTimer::singleShot(0, &lock, [&lock, password] {
        auto* dialog = lock.findChild<Zelk::Components::PasswordDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->GetPasswordEdit()->setText(password);
        // The dialog may come without a repeat field. Where there is one, it gets the same text,
        // so that the two agree.
        if (dialog->GetRepeatEdit())
            dialog->GetRepeatEdit()->setText(password);
        dialog->GetOkButton()->click();
    });
}

} // namespace

TEST_F(MainWindowStudyCommandsTest, StudyLocksAreInForceAfterTheStudyIsSavedAndOpenedAgain)
{
    using Zelk::Components::LockStudyDialog;
    const QString path = WriteCase(QStringLiteral("locks.vexa"));
    OpenStudy(path);
    ASSERT_FALSE(m_window->GetStudy()->IsModified());
    // Runs the lock dialog once with the given steps. The hook refers to the parameter use, which
    // ends with the call, so it is removed again before returning.
    const auto runLock = [this](const std::function<void(LockStudyDialog&)>& use) {
        m_dialogs.beforeAccept = [&use](QDialog* dialog) {
            auto* lock = qobject_cast<LockStudyDialog*>(dialog);
            ASSERT_NE(lock, nullptr);
            use(*lock);
        };
        ASSERT_TRUE(Enabled(Action::LockStudy));
        m_window->GetAction(Action::LockStudy)->trigger();
        m_dialogs.beforeAccept = nullptr;
    };

    QStringList placed;
    // The rows are copied into a list while the dialog is open and compared afterwards, when the
    // dialog may no longer exist.
    runLock([&placed](LockStudyDialog& lock) {
        AnswerPassword(lock, QStringLiteral("implants1"));
        lock.GetRowButton(LockStudyDialog::ImplantsRow)->click();
        // Each password dialog needs its own prepared answer, since an answer is used up by the
        // dialog it confirms.
        AnswerPassword(lock, QStringLiteral("grouping1"));
        lock.GetRowButton(LockStudyDialog::ObjectGroupingRow)->click();
        placed = LockRows(lock);
    });
    // Placed in this session: stored, not in force; the row between keeps its own state.
    EXPECT_EQ(placed, (QStringList { "stored/-/off", "-/-/Lock", "stored/-/off" }));
    EXPECT_TRUE(m_window->GetStudy()->IsModified()) << "placing a lock changes the study";

    // The locks have to reach the file before the study is opened again; the save also clears the
    // modified mark, so that no question gets in the way.
    ASSERT_TRUE(Enabled(Action::SaveStudy));
    m_window->GetAction(Action::SaveStudy)->trigger();
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    OpenStudy(path);

    QStringList reopened;
    QStringList lifted;
    runLock([&](LockStudyDialog& lock) {
        // The rows are read before anything is pressed, to show what opening the study alone has
        // done, and once more after the implants row has been unlocked.
        reopened = LockRows(lock);
        AnswerPassword(lock, QStringLiteral("implants1"));
        lock.GetRowButton(LockStudyDialog::ImplantsRow)->click();
        lifted = LockRows(lock);
    });
    EXPECT_EQ(reopened, (QStringList { "stored/in force/Unlock", "-/-/Lock", "stored/in force/Unlock" }));
    // Lifting the lock ends its force for this session but leaves it stored, so the first box
    // stays checked. The grouping lock has its own password and stays in force.
    EXPECT_EQ(lifted, (QStringList { "stored/-/off", "-/-/Lock", "stored/in force/Unlock" }));
    EXPECT_FALSE(m_window->GetStudy()->IsModified()) << "lifting a lock for the session changes nothing stored";
}

// "Superimposition view" with a comparison study: three views of it with the result view active,
// the layout's tool bar, picks that reach the two point lists and enable "Superimpose" through the
// window's refresh, and a double click that keeps the layout.
TEST_F(MainWindowStudyCommandsTest, SuperimpositionViewPicksPairsOnAComparisonStudy)
{
    using Zelk::Components::GLWidget;
    using Zelk::Components::SuperimpositionViewWidget;
    const QString first = WriteCase(QStringLiteral("before.vexa"), 10.0f);
    const QString second = WriteCase(QStringLiteral("after.vexa"), 12.0f);
    // No study is open, so the comparison asks for both files and the queue answers in order.
    m_dialogs.fileQueue = QStringList { first, second };
    m_window->GetAction(Action::OpenStudyForComparison)->trigger();
    Zelk::Studies::Study* comparison = m_window->GetStudy();
    ASSERT_NE(comparison, nullptr);
    ASSERT_TRUE(comparison->IsComparison());
    QAction* show = m_window->GetAction(Action::SuperimpositionView);
    ASSERT_TRUE(show->isEnabled());
    show->trigger();
    // The cast succeeds only if the superimposition layout is really on screen, and it gives
    // access to its views and its own actions.
    auto* layout = qobject_cast<SuperimpositionViewWidget*>(m_window->GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->GetViews().size(), 3u);
    for (GLWidget* view : layout->GetViews()) {
        EXPECT_EQ(view->GetStudy(), comparison);
        EXPECT_TRUE(view->isVisible());
        // Picks need a drawn view.
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->windowHandle() && view->windowHandle()->isExposed(); }));
    }
    // The result view is the active one from the start, before any view has been clicked.
    EXPECT_EQ(layout->GetViewState().activeGLWidget, layout->GetView(SuperimpositionViewWidget::ResultView));
    EXPECT_FALSE(m_window->GetAction(Action::ShowPlanes)->isEnabled());
    QToolBar* bar = layout->GetToolBar();
    ASSERT_TRUE(bar->isVisible());
    QAction* superimpose = layout->GetAction(SuperimpositionViewWidget::SuperimposeAction);
    EXPECT_TRUE(bar->actions().contains(superimpose));
    // With no points picked there is nothing to superimpose, so the action starts disabled while
    // the common transformation is already offered.
    EXPECT_FALSE(superimpose->isEnabled());
    EXPECT_TRUE(layout->GetAction(SuperimpositionViewWidget::CommonTransformationAction)->isEnabled());
    EXPECT_FALSE(layout->GetAction(SuperimpositionViewWidget::LeftSectionAction)->isEnabled());

    // This is a reference to the study's own parameters, so the lists read later show the picks
    // and their removal without being fetched again.
    const Zelk::Geometry::GeometryParameters& lists = ParametersOf(*comparison->GetCurrentGeometry()).GetParameters();
    for (SuperimpositionViewWidget::ViewIndex index : { SuperimpositionViewWidget::UpperView, SuperimpositionViewWidget::LowerView })
        for (int dx : { -20, 0, 20 }) {
            GLWidget* view = layout->GetView(index);
            // The three clicks in a view fall at (-20, -10), (0, 0) and (20, 10) from its centre,
            // so they are distinct points on the model. Two views with three clicks each fill both
            // lists with 3.
            QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, view->rect().center() + QPoint(dx, dx / 2));
        }
    EXPECT_EQ(lists.superimpositionPoints.size(), 3u);
    EXPECT_EQ(lists.superimpositionTargets.size(), 3u);
    ASSERT_TRUE(superimpose->isEnabled()) << "the window's refresh followed the picks";
    // The click goes to the tool bar's own button for the action, so the test also covers that the
    // user can reach it there.
    QTest::mouseClick(bar->widgetForAction(superimpose), Qt::LeftButton);
    // Superimposing uses up the picked points. With the list empty the action is disabled again,
    // so the same pairs cannot be applied twice.
    EXPECT_TRUE(lists.superimpositionPoints.empty());
    EXPECT_FALSE(superimpose->isEnabled());

    // Each view is double-clicked, since every one of the three could otherwise change the layout
    // by itself.
    for (GLWidget* view : layout->GetViews())
        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, view->rect().center());
    EXPECT_EQ(m_window->GetCurrentLayout(), layout);
}
