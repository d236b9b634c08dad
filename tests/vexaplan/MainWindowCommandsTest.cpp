/*
 * Checks the main window's commands from the outside: the menus and tool bars that hold them,
 * their shortcuts, and what happens when they are triggered. Settings are one object for the whole
 * process, so the fixture puts them to their defaults before it opens the window, and tests that
 * change the version, the year or the dialogs put those back. Questions and file choices are
 * answered ahead of time through m_dialogs, which also records the texts shown. Some tests then
 * read the study or settings file to see what was really written.
 */
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "mainwindow/MainWindow.h"

#include "zelk/components/window/AboutDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/components/tabframe/TabVisibility.h"
#include "zelk/components/window/MyDockWidget.h"
#include "zelk/studies/Study.h"

#include "support/TempDir.h"

#include <QAction>
#include <QPushButton>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cstdlib>

using Vexa::MainWindow;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

// Entries of a menu or tool bar as text, "|" for a separator and "<name>" for a submenu.
QString Entries(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            texts << QStringLiteral("|");
        else if (action->menu())
            texts << QStringLiteral("<") + action->menu()->title() + QStringLiteral(">");
        else
            texts << action->text();
    }
    // An action without text still takes its place between two commas: a separator, the four empty
    // recent entries and a separator come out as "|,,,,,|". Hidden actions are listed as well,
    // since visibility is not looked at.
    return texts.join(QLatin1Char(','));
}

// Compares the menu's own title, ampersand included, so "&File" is found and "File" is not.
// Returns null when no menu has that title.
QMenu* FindMenu(const MainWindow& window, const QString& title)
{
    for (QAction* action : window.menuBar()->actions())
        if (action->menu() && action->menu()->title() == title)
            return action->menu();
    return nullptr;
}

class MainWindowCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Settings& settings = Settings::Instance();
        // Everything here is done before the window opens, so it is built from default settings
        // and an empty list of recent models, whatever an earlier test left.
        settings.SetDefaults();
        settings.ClearLastOpenedModels();
        settings.StartedWithHandOverFile = false;
        OpenWindow();
    }
    void TearDown() override
    {
        // The window goes before the list of recent models is cleared, so nothing it does on its
        // way out can fill the list again.
        m_window.reset();
        Settings::Instance().ClearLastOpenedModels();
        MainWindowFixture::TearDown();
    }
    // The extension picks the format: a name ending in ".vexa" is written as a study file, any
    // other as a lab model file. The path is returned even when the writing failed, with the
    // failure recorded.
    QString WriteCase(const QString& name)
    {
        const QString path = m_dir.FilePath(name);
        EXPECT_TRUE(name.endsWith(QLatin1String(".vexa")) ? ModelFileFixtures::WriteStudyFile(path, ModelFileFixtures::Cube())
                                                          : ModelFileFixtures::WriteLabModelFile(path, ModelFileFixtures::Cube()));
        return path;
    }

};

} // namespace

// Menus are compared as whole strings, so a new, moved or renamed command, and a changed separator
// too, needs its row here changed.
TEST_F(MainWindowCommandsTest, MenuBarHoldsEveryCommandInItsPlace)
{
    QStringList titles;
    for (const QAction* action : m_window->menuBar()->actions())
        titles << (action->menu() ? action->menu()->title() : action->text());
    EXPECT_EQ(titles.join(','), "&File,&Edit,M&ovement,&View,&Planes,Mea&surements,&Tools,&Window,&Manage models,&Account,&Help");

    struct Row {
        const char* menu;
        const char* entries;
    };
    // The four recent-model entries have no text until a model was opened.
    const Row rows[] = {
        { "&File", "New file,Open model file,Open model file for comparison,|,Import STL file,Import maxilla STL file,"
                   "Import mandible STL file,|,Import DICOM files,Import XRay file,|,Save model file,Save model file as,"
                   "Model information,|,Close model file,|,Export,Export visible objects seperately,|,"
                   "Open articulator file,|,Print view,Print view (white background),Print occlusion,"
                   "<Print model 1:1>,Print drill guide report,"
                   "Print surgical guide report,|,Personal information,Lock study,|,,,,,|,Import cefalometry,Export cefalometry,"
                   "Delete cefalometry,|,Exit" },
        { "&Edit", "Undo,Redo,Clear history" },
        { "M&ovement", "Pan,Rotate,Zoom,Pick point,|,Pan object,Rotate object,Pan pivot,Scale object" },
        { "&View", "Six views,Custom views,Superimposition view,Four views,One view,Occlusion view,Two views,DICOM view,"
                   "Panoramic view,Implant view,|,"
                   "Perspective view,Stereo view,|,<Current view>,|,Show Grid,Show both jaws,Show Maxilla,"
                   "Show Mandible,Hide bases,Hide left side,Hide right side,Show RTG" },
        { "&Planes", "Horizontal plane,Sagittal plane,Frontal plane,|,Move current plane anteriorly (+1),"
                    "Move current plane anteriorly (+0.1),Move current plane posteriorly (+1),"
                    "Move current plane posteriorly (+0.1),|,<Section>" },
        { "Mea&surements", "Point to point measurement,Point to plane measurement,Angle measurement,"
                          "Segment measurement,|,Plane to plane measurement,|,Overbite,Overjet,|,Project on plane,|,"
                          "Print measurements,|,Setup superimposition" },
        // The management entry is there, hidden without the order server's account.
        { "&Tools", "Take picture,Open management dialog,|,Generate XML,|,Show occlusion,Show occlusion contact,"
                    "Update occlusion,|,Show original colors adjustments,|,<&Skin>,Application settings,Change language,Keyboard shortcuts" },
        { "&Window", "Show/Hide all tabs,|,<Toolbars>,|,Reset software GUI,|,Show default tabs" },
        { "&Manage models", "Open next model,Manage models,Superimpose models,Cancel superimposition,Semi automatic setup,|" },
        { "&Help", "Help,Send feedback,About" },
    };
    // Submenus show up in these rows by title only; the contents of several are checked after the
    // loop. No study is open, so the models menu ends at its separator, with no model listed
    // behind it.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.menu);
        QMenu* menu = FindMenu(*m_window, QLatin1String(row.menu));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Entries(menu->actions()), QLatin1String(row.entries));
    }
    const QMenu* view = FindMenu(*m_window, "&View");
    // Found by object name and not by title, so the lookup does not depend on the visible text.
    const QMenu* current = view->findChild<QMenu*>("CurrentViewMenu");
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(Entries(current->actions()), "Reset view,Front view,Back view,Left view,Right view,Top view,Bottom view");
    const QMenu* skin = m_window->findChild<QMenu*>("SkinMenu");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(Entries(skin->actions()), "Dark,Light");
    EXPECT_EQ(Entries(m_window->GetToolbarsMenu()->actions()), "Tabs,|,Edit,Views,Models,Implant properties");
    EXPECT_EQ(Entries(m_window->findChild<QMenu*>("PrintMenu")->actions()),
        "Print model front view 1:1,Print model left view 1:1,Print model right view 1:1,"
        "Print model top view 1:1,Print model bottom view 1:1");
}

TEST_F(MainWindowCommandsTest, ToolBarsTabSelectorAndTabStack)
{
    // The tool bars are looked up by object name; the title a user reads, such as "Edit", is a
    // separate property checked below.
    const auto* edit = m_window->findChild<QToolBar*>("First toolbar");
    const auto* views = m_window->findChild<QToolBar*>("Second toolbar");
    const auto* models = m_window->findChild<QToolBar*>("Third toolbar");
    ASSERT_TRUE(edit && views && models) << "tool bars keep untranslated object names";
    EXPECT_EQ(edit->windowTitle(), "Edit");
    EXPECT_EQ(Entries(views->actions()),
        "Superimposition view,Custom views,Six views,Four views,Two views,One view,DICOM view,Panoramic view,Implant view,|,"
        "Occlusion view,Show occlusion,"
        "Show collisions,|,Hide bases,Hide left side,Hide right side,Show both jaws,Show Maxilla,Show Mandible,"
        "Show orginal colors,Hide not orginal");
    // Only the start of this tool bar and the end of the next are fixed; what stands between may
    // change without failing the test.
    EXPECT_TRUE(Entries(edit->actions()).startsWith("Open model file,Open model file for comparison,Save model file,Undo,Redo,Rotate"));
    EXPECT_TRUE(Entries(models->actions()).endsWith(",Final position"));

    QStringList shown;
    // Takes the visible buttons only, unlike Entries, because the selector also holds buttons that
    // are hidden for now.
    for (const QAction* action : m_window->GetTabSelector()->actions())
        if (action->isVisible())
            shown << action->text();
    // Without a study there are no aligner data, so the aligners button is hidden; without a motion
    // pack beside the test program the MotionBar button is hidden too.
    EXPECT_EQ(shown.join(','), "Object 3D,Analysis,Notes,Measurement,Arches,Articulator,Pictures,Setup,"
                               "Cefalometry,RUS,IPA,Vectors,Interview,Guide,Surgery,Wafer,Implants");

    const QStackedWidget* stack = m_window->GetTabStack();
    // There are 21 tabs against 17 visible buttons, since the stack also holds tabs whose button
    // is hidden or that have none, such as MotionBar at 15 and Filters at 19. The count is
    // asserted because the positions read below go up to 20.
    ASSERT_EQ(stack->count(), 21);
    EXPECT_EQ(stack->widget(0)->windowTitle(), "Objects 3D");
    EXPECT_EQ(stack->widget(10)->windowTitle(), "Clinical card") << "after the cephalometry tab";
    EXPECT_EQ(stack->widget(13)->windowTitle(), "Interview") << "after the automatic set-up";
    EXPECT_EQ(stack->widget(15)->windowTitle(), "MotionBar");
    EXPECT_EQ(stack->widget(16)->windowTitle(), "Guide");
    EXPECT_EQ(stack->widget(17)->windowTitle(), "Surgery");
    EXPECT_EQ(stack->widget(18)->windowTitle(), "Wafer");
    // The filters tab has no button: it comes with the DICOM layout.
    EXPECT_EQ(stack->widget(19)->windowTitle(), "Filters");
    EXPECT_EQ(stack->widget(20)->windowTitle(), "Implants");

    // A selector button brings its tab to the front; the others turn off.
    QAction* notes = m_window->GetTabSelector()->actions().at(2);
    QAction* pictures = m_window->GetTabSelector()->actions().at(6);
    // Pictures is opened first, so that there is a tab and a pressed button for Notes to turn off.
    pictures->trigger();
    notes->trigger();
    EXPECT_EQ(stack->currentWidget(), m_window->GetTab(MainWindow::NotesTab));
    EXPECT_TRUE(m_window->GetTab(MainWindow::NotesTab)->IsTabVisible());
    EXPECT_FALSE(m_window->GetTab(MainWindow::PicturesTab)->IsTabVisible());
    EXPECT_FALSE(pictures->isChecked());
}

TEST_F(MainWindowCommandsTest, ShortcutsComeFromTheSettingsTable)
{
    struct Row {
        MainWindow::Action action;
        const char* keys;
    };
    const Row rows[] = { { MainWindow::Action::Exit, "Ctrl+Q" }, { MainWindow::Action::LoadZELKFile, "Ctrl+O" },
        { MainWindow::Action::SaveStudy, "Ctrl+S" }, { MainWindow::Action::NewModelFile, "Ctrl+N" },
        { MainWindow::Action::UpdateOclussion, "O" }, { MainWindow::Action::ShowColorWindow, "" } };
    // The shortcut is compared in its portable form, so "Ctrl+Q" is expected on every platform.
    for (const Row& row : rows)
        EXPECT_EQ(m_window->GetAction(row.action)->shortcut().toString(), QLatin1String(row.keys))
            << m_window->GetAction(row.action)->text().toStdString();
}

TEST_F(MainWindowCommandsTest, RecentModelsListTheLastFourOpened)
{
    ASSERT_TRUE(ShowWindow());
    QStringList paths;
    // Five files for four places, so the oldest, A, has to fall off the list. The mix of both
    // formats shows that each is remembered.
    for (const char* name : { "A.qvr", "B.qvr", "C.vexa", "D.qvr", "E.qvr" }) {
        paths << WriteCase(QLatin1String(name));
        m_window->OpenStudyFile(paths.last().toStdWString());
    }
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    const MainWindow::Action recent[] = { MainWindow::Action::LastOpenedModel0, MainWindow::Action::LastOpenedModel1,
        MainWindow::Action::LastOpenedModel2, MainWindow::Action::LastOpenedModel3 };
    for (int slot = 0; slot < 4; ++slot) {
        // The newest comes first: slot 0 holds paths.at(4), which is E, and slot 3 holds
        // paths.at(1), which is B. The setting and the text of the menu entry have to agree.
        EXPECT_EQ(QString::fromStdWString(Settings::Instance().GetLastOpenedModel(slot)), paths.at(4 - slot));
        EXPECT_EQ(m_window->GetAction(recent[slot])->text(), paths.at(4 - slot));
    }
    // Opening from the File menu puts the file first; a recent entry reopens its file.
    m_dialogs.nextFile = paths.at(1);
    m_window->GetLoadZELKFileAction()->trigger();
    EXPECT_EQ(QString::fromStdWString(Settings::Instance().GetLastOpenedModel(0)), paths.at(1));
    // After the five files the list was E, D, C, B. Opening B again makes it B, E, D, C, so the
    // entry at index 2 is now D, which is paths.at(3).
    m_window->GetAction(recent[2])->trigger();
    EXPECT_EQ(QString::fromStdWString(m_window->GetStudy()->GetSourcePath()), paths.at(3));
}

// A new empty case and a read-only copy (a model downloaded to look at) that the user did not change
// close without a question; a changed copy asks, since its edits can only go to a new file.
TEST_F(MainWindowCommandsTest, AnUnchangedNewCaseOrReadOnlyCopyClosesWithoutAQuestion)
{
    ASSERT_TRUE(ShowWindow());
    const QString path = WriteCase(QStringLiteral("readonly-copy.vexa"));
    ASSERT_TRUE(m_window->OpenModelFileByPath(path.toStdWString(), true, false));
    ASSERT_NE(m_window->GetStudy(), nullptr);
    // Lets work queued by the opening run first, so a late change to the study would be seen by
    // the next check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_window->GetStudy()->IsModified());
    m_window->GetAction(MainWindow::Action::CloseStudy)->trigger();
    EXPECT_TRUE(m_dialogs.questions.isEmpty()) << m_dialogs.questions.join('\n').toStdString();
    EXPECT_EQ(m_window->GetStudy(), nullptr);

    ASSERT_TRUE(m_window->OpenModelFileByPath(path.toStdWString(), true, false));
    // The same file is opened again, this time with an edit, so the edit alone accounts for the
    // question that follows.
    m_window->GetStudy()->Modified();
    // No gives up the edit, and the study closes without a file being asked for.
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::No;
    m_window->GetAction(MainWindow::Action::CloseStudy)->trigger();
    EXPECT_EQ(m_dialogs.questions, QStringList { "Modified model file / Do you want to save model file ?" });
    EXPECT_EQ(m_window->GetStudy(), nullptr);

    // Cleared so that the last check sees only what closing the new case asked.
    m_dialogs.questions.clear();
    m_window->GetAction(MainWindow::Action::NewModelFile)->trigger();
    ASSERT_NE(m_window->GetStudy(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_window->GetStudy()->IsModified());
    m_window->GetAction(MainWindow::Action::CloseStudy)->trigger();
    EXPECT_TRUE(m_dialogs.questions.isEmpty()) << m_dialogs.questions.join('\n').toStdString();
}

TEST_F(MainWindowCommandsTest, SaveQuestionBeforeAStudyIsReplaced)
{
    ASSERT_TRUE(ShowWindow());
    const QString path = WriteCase(QStringLiteral("case.vexa"));
    m_window->OpenStudyFile(path.toStdWString());
    ASSERT_NE(m_window->GetStudy(), nullptr);
    // Only asks whether the study may go and does not close it: the same study is used further
    // down.
    EXPECT_TRUE(m_window->CanCloseStudy()) << "an unchanged study is closed without a question";
    EXPECT_TRUE(m_dialogs.questions.isEmpty());

    m_window->GetStudy()->Modified();
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::Cancel;
    m_window->GetAction(MainWindow::Action::CloseStudy)->trigger();
    EXPECT_EQ(m_dialogs.questions, QStringList { "Modified model file / Do you want to save model file ?" });
    ASSERT_NE(m_window->GetStudy(), nullptr) << "cancel keeps the study";

    // Yes saves the study to its own file.
    const QByteArray before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // With the file gone, finding it again after the close can only mean that it was written by
    // the answer Yes.
    QFile::remove(path);
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::Yes;
    m_window->GetAction(MainWindow::Action::CloseStudy)->trigger();
    EXPECT_EQ(m_window->GetStudy(), nullptr);
    EXPECT_TRUE(QFileInfo::exists(path)) << "the study was saved before it was closed";
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    (void)before;
}

TEST_F(MainWindowCommandsTest, ReadOnlyStudyWithEditsIsAskedAboutAndSavedAs)
{
    ASSERT_TRUE(ShowWindow());
    const QString path = WriteCase(QStringLiteral("server.vexa"));
    m_window->OpenStudyFile(path.toStdWString());
    ASSERT_NE(m_window->GetStudy(), nullptr);
    // The flag is returned by reference and set in place. From here on the study can't be saved to
    // its own file, so a Yes has to lead to Save As.
    m_window->GetStudy()->ViewOnlyFlag() = true;
    m_window->GetStudy()->Modified();

    // Yes, then a cancelled Save As: the study stays.
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::Yes;
    // No file name has been prepared for Save As, so it counts as cancelled. The study would lose
    // its edits if it closed now, hence the answer false.
    EXPECT_FALSE(m_window->CanCloseStudy());
    EXPECT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_EQ(m_dialogs.captions.last(), "Save model file as");

    const QString copy = m_dir.FilePath(QStringLiteral("mine.vexa"));
    // The answer Yes from above still holds; the difference from the first try is that Save As now
    // gets a file name.
    m_dialogs.nextSaveFile = copy;
    EXPECT_TRUE(m_window->CanCloseStudy());
    EXPECT_TRUE(QFileInfo::exists(copy));
    // The study is still open after the question, but saving has cleared its modified mark, so
    // asking again would find nothing to save.
    EXPECT_FALSE(m_window->GetStudy()->IsModified());
}

TEST_F(MainWindowCommandsTest, ExitAsksAboutEditsAndWritesTheSettingsFile)
{
    ASSERT_TRUE(ShowWindow());
    m_window->OpenStudyFile(WriteCase(QStringLiteral("exit.qvr")).toStdWString());
    ASSERT_NE(m_window->GetStudy(), nullptr);
    m_window->GetStudy()->Modified();

    // The same command is tried with both answers. Cancel comes first, since after No the window
    // is gone.
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::Cancel;
    m_window->GetExitAction()->trigger();
    EXPECT_TRUE(m_window->isVisible()) << "cancel keeps the program running";

    m_dialogs.nextAnswer = FakeUserDialogs::Answer::No;
    m_window->GetExitAction()->trigger();
    EXPECT_FALSE(m_window->isVisible());
    // The file is written as part of leaving the program, so it is read only after the window has
    // closed.
    QFile file(QString::fromStdWString(Settings::Instance().GetSettingsFilePath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    const QDomElement root = document.documentElement();
    // Each of these has to stand directly below the root element; a section nested deeper would
    // not be found.
    for (const char* section : { "General", "Colors", "Thickness", "PlanesSize", "Arches", "PivotMeasurements",
             "Paths", "Tabs", "Layout", "LastOpenedModels", "SmsApiLogin", "SmsApiPass", "ResetSoftwareGUI",
             "WorkingDirectory", "Shortcuts", "Teeth", "Language", "Database", "HalvecAPI" })
        EXPECT_FALSE(root.firstChildElement(QLatin1String(section)).isNull()) << section;
    // An exact count, so adding a setting to this section or taking one out means changing this
    // number too.
    EXPECT_EQ(root.firstChildElement("General").childNodes().count(), 106);
    // The list was emptied in SetUp and one file was opened since, so the first entry has to be
    // that file.
    EXPECT_TRUE(root.firstChildElement("LastOpenedModels").firstChildElement("Model").attribute("Path").endsWith("exit.qvr"));
}

TEST_F(MainWindowCommandsTest, LayoutAndSkinCommandsTakeEffect)
{
    m_window->GetAction(MainWindow::Action::FourView)->trigger();
    EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::FourView));
    m_window->GetAction(MainWindow::Action::CustomView)->trigger();
    EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::CustomView));
    m_window->GetAction(MainWindow::Action::SkinLight)->trigger();
    // The skins are stored as numbers, 1 for light and 0 for dark. Going to light first makes sure
    // the change to dark is a real one.
    EXPECT_EQ(Settings::Instance().GetLayout(), 1);
    m_window->GetAction(MainWindow::Action::SkinDark)->trigger();
    EXPECT_EQ(Settings::Instance().GetLayout(), 0);
    // Help > About shows the About box; its OK closes it. A beta adds its build and number.
    const QString title = QString::fromStdWString(Settings::Instance().GetProductTitle());
    // The program's own version comes back after the test, for the tests after it in this process.
    Settings& settings = Settings::Instance();
    // Puts the version numbers back in its destructor, so they return however the test is left,
    // also by a failed ASSERT. The fields are filled in the order they are declared, so that order
    // has to match the values given below.
    struct Version {
        Settings& settings;
        int major, minor, year, patch;
        ~Version() { settings.SetVersionNumbers(major, minor, year, patch); }
    } kept { settings, settings.GetVersionMajor(), settings.GetVersionMinor(), settings.GetVersionYear(),
        settings.GetVersionPatch() };
    // The order is major, minor, year, patch, while the shown text puts the patch before the year:
    // 3, 10, 2026, 7 reads "3.10.7_2026".
    Settings::Instance().SetVersionNumbers(3, 10, 2026, 7);
    QStringList lines;
    bool accepted = false;
    // Runs once for each of the two About commands below, so two lines are collected, the plain
    // one and then the one with the beta number.
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* about = qobject_cast<Zelk::Components::AboutDialog*>(dialog);
        ASSERT_NE(about, nullptr);
        lines << about->GetVersionText();
        EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));
        EXPECT_GE(about->minimumWidth(), 850);
        about->findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
        // The result is read straight after the click, before the fixture ends the dialog in its
        // own way, so it shows what the OK button itself did.
        accepted = about->result() == QDialog::Accepted;
    };
    m_window->GetAction(MainWindow::Action::About)->trigger();
    Settings::Instance().SetBetaNumber(2);
    m_window->GetAction(MainWindow::Action::About)->trigger();
    // Zero takes the beta text away again, so that the window title checked further down matches
    // the first line.
    Settings::Instance().SetBetaNumber(0);
    EXPECT_TRUE(accepted);
    // The version as the title has it.
    EXPECT_EQ(lines, (QStringList { title + QStringLiteral(" version 3.10.7_2026"),
                         title + QStringLiteral(" version 3.10.7_2026 ( BETA 2 )") }));
    // One way to show the version: the About box's line starts the window's title.
    m_window->SetApplicationTitle();
    EXPECT_TRUE(m_window->windowTitle().startsWith(lines.value(0))) << m_window->windowTitle().toStdString();
    EXPECT_TRUE(m_dialogs.informations.isEmpty());
}

// A plain TEST, as both functions are static and need neither a window nor the fixture.
TEST(MainWindowCaseImageTest, StudyOfACaseImageLiesBesideTheProgramFolder)
{
    EXPECT_FALSE(MainWindow::IsRunningFromCD()) << "the test program's folder is not an image's software folder";
    const QString path = QString::fromStdWString(MainWindow::GetCDStudyPath());
    EXPECT_TRUE(path.startsWith(QCoreApplication::applicationDirPath()));
    // The path starts in the program folder and climbs out of it again, so both sides are made
    // absolute before they are compared.
    EXPECT_EQ(QFileInfo(path).absoluteFilePath(),
        QFileInfo(QCoreApplication::applicationDirPath() + "/../study/study.qvs").absoluteFilePath());
}

// A release from an earlier year warns once its window shows, and the window works all the same; in
// its own year it does not warn.
TEST_F(MainWindowCommandsTest, AReleaseOfAnEarlierYearWarnsOnceItsWindowShows)
{
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    // The window from SetUp was built in the release's own year, so it is dropped and a new one is
    // opened after the year has been moved.
    m_window.reset();
    Settings& settings = Settings::Instance();
    // The year is set by hand, so the outcome does not hang on the computer's clock: a release of
    // 2026 would be looked at as if it were 2027.
    settings.FixCalendarYear(settings.GetVersionYear() + 1);
    OpenWindow();
    // The outcomes are kept in variables and checked later, so that the year is put back before a
    // failed ASSERT can leave the test.
    const bool beforeShown = m_dialogs.criticals.isEmpty();
    const bool shown = ShowWindow();
    // Showing the window does not have to bring the box at once, so the test waits for it while
    // events go on being handled.
    const bool warned = QTest::qWaitFor([&] { return !m_dialogs.criticals.isEmpty(); }, ZelkTest::kEffectWaitMs);
    settings.FixCalendarYear(settings.GetVersionYear());
    EXPECT_TRUE(beforeShown) << "the box came before its window";
    ASSERT_TRUE(shown);
    ASSERT_TRUE(warned);
    EXPECT_EQ(m_dialogs.criticals,
        QStringList { QStringLiteral("VERSION / Version you are using is outdated. Please upgrade it!") });
    EXPECT_TRUE(m_window->GetAction(MainWindow::Action::OpenStudy)->isEnabled());
}

// The real box stands over the middle of its window, not in a corner of the screen.
TEST_F(MainWindowCommandsTest, TheOutdatedVersionBoxIsCentredOnItsWindow)
{
    m_window.reset();
    // Without the fixture's dialogs the window puts up a real message box, the only kind that has
    // a place on the screen to measure.
    Zelk::Components::UserDialogs::SetCurrent(nullptr);
    Settings& settings = Settings::Instance();
    settings.FixCalendarYear(settings.GetVersionYear() + 1);
    QRect box;
    QRect window;
    // A real box holds up the code that opened it until it is answered. The timer goes on running
    // meanwhile, finds the box, notes its place and accepts it, so the test can go on.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* message = qobject_cast<QMessageBox*>(widget);
            // A wait of 0 only asks whether the box is on the screen yet. If it is not, the next
            // tick tries again, as its place is of no use before then.
            if (message && message->isVisible() && QTest::qWaitForWindowExposed(message, 0)) {
                box = message->frameGeometry();
                message->accept();
            }
        }
    });
    watch.start(20);
    OpenWindow(900, 760);
    // Away from the screen's corner, where a box placed without its window would land too.
    m_window->move(200, 120);
    const bool shown = ShowWindow();
    // A default QRect is not valid, so the rectangle itself tells whether the box was found.
    const bool seen = QTest::qWaitFor([&] { return box.isValid(); }, ZelkTest::kEffectWaitMs);
    watch.stop();
    if (m_window)
        window = m_window->frameGeometry();
    settings.FixCalendarYear(settings.GetVersionYear());
    // Both the year and the fixture's dialogs are back before the first ASSERT, so a failure here
    // does not leave real boxes to the tests that follow.
    Zelk::Components::UserDialogs::SetCurrent(&m_dialogs);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(seen) << "no box";
    // Within a tenth of the window's size: the box settles its own size after it is placed.
    const QPoint off = box.center() - window.center();
    // For a window of 900 by 760 the middle of the box may be about 90 pixels off sideways and 76
    // up or down, a little more with the frame counted.
    EXPECT_TRUE(std::abs(off.x()) <= window.width() / 10 && std::abs(off.y()) <= window.height() / 10)
        << "box at " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height() << ", window at "
        << window.x() << "," << window.y() << " " << window.width() << "x" << window.height();
}

TEST_F(MainWindowCommandsTest, ResetSoftwareGUIClosesAndAsksForARestartWithoutTheSavedLayout)
{
    ASSERT_TRUE(ShowWindow());
    m_window->GetAction(MainWindow::Action::ResetSoftwareGUI)->trigger();
    EXPECT_FALSE(m_window->isVisible());
    // The window does not start the program again itself; it closes and leaves this mark for its
    // caller to read.
    EXPECT_TRUE(m_window->IsRestartRequested());
    QFile file(QString::fromStdWString(Settings::Instance().GetSettingsFilePath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The flag has to be in the file, as the restarted program can learn of the reset only from
    // there.
    EXPECT_TRUE(file.readAll().contains("<ResetSoftwareGUI Value=\"1\"/>"));

    // The next window skips the stored layout once and clears the flag.
    MainWindow next;
    // The flag is used up while the window is being built, without it being shown, so a start
    // after that uses the stored layout again.
    EXPECT_FALSE(Settings::Instance().GetResetSoftwareGUI());
}
