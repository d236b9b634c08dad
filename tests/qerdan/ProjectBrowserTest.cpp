#include "programs/Qerdan/ProjectBrowser.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanDataFiles.h"
#include "programs/Qerdan/QerdanMainWindow.h"
#include "programs/older/IconToolButton.h"

#include "QerdanWindowFixture.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/ImageMagick.h"
#include "support/PictureInk.h"
#include "support/PrivateDesktop.h"
#include "support/TempDir.h"
#include "support/UrlRecorder.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using Qerdan::ProjectBrowser;
using Qerdan::QerdanMainWindow;

// A data folder with the folders "Bianchi" (the projects "Crowding" and "X", written "X.QERDAN",
// and a backup) and "Rossi" (none), shown by the main window's browser.
class ProjectBrowserTest : public QerdanTest::WindowFixture {
protected:
    // The folders, the projects and the backup are all on disk before the browser is given the
    // data folder and shown, since the tree is built from what is found there.
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(Qerdan::QerdanDataFiles::WriteAll(m_settings.Path(), error)) << qPrintable(error);
        // Ends in a slash, because the paths in this file are made by plain concatenation: m_data
        // + "Rossi" must give the folder itself.
        m_data = m_files.Path() + QStringLiteral("/data/");
        // "Rossi" is made first on purpose of the order test: a tree that followed creation order
        // would list it above "Bianchi".
        for (const char* folder : { "Rossi", "Bianchi" })
            ASSERT_TRUE(QDir().mkpath(m_data + QString::fromLatin1(folder)));
        // A project of its own, used only to write the files, so the one the window works on
        // starts without any of their contents.
        Qerdan::Progetto saved(m_settings.Path() + QLatin1Char('/'));
        saved.NewProject();
        saved.cartellaProgetto = m_data + QStringLiteral("Bianchi");
        // One object is saved twice; the file takes its name from nome and its folder from
        // cartellaProgetto, which gives Crowding.qerdan and X.qerdan.
        for (const char* name : { "Crowding", "X" }) {
            saved.nome = QString::fromLatin1(name);
            ASSERT_TRUE(saved.SaveProject(nullptr, error)) << qPrintable(error);
        }
        // The backup a later save leaves beside the project.
        ASSERT_TRUE(QFile::copy(m_data + QStringLiteral("Bianchi/Crowding.qerdan"),
            m_data + QStringLiteral("Bianchi/Crowding.qerdan.bak")));
        // With the extension in capitals, "X" is listed only if the extension is compared without
        // regard to case.
        ASSERT_TRUE(QFile::rename(m_data + QStringLiteral("Bianchi/X.qerdan"), m_data + QStringLiteral("Bianchi/X.QERDAN")));
        ASSERT_TRUE(QFile::exists(m_data + QStringLiteral("Bianchi/Crowding.qerdan.bak")));

        NewProject();
        m_window = std::make_unique<QerdanMainWindow>();
        // The window gets a plain pointer and the fixture goes on owning the project, which lets
        // the tests read its fields after each click.
        m_window->SetProject(m_project.get());
        m_browser = m_window->Browser();
        ASSERT_NE(m_browser, nullptr);
        m_browser->SetDataFolder(m_data);
        m_browser->SetHandOverFolder(m_handOver.Path());
        // Asked through a function that reads m_calculator at the time of the call, so a test can
        // change the option while the window is up.
        m_browser->defaultCalculator = [this] { return m_calculator; };
        m_window->resize(1200, 800);
        ASSERT_TRUE(ZelkTest::ShowActive(m_window.get()));
        m_window->DisplayForm(QerdanMainWindow::kBrowser);
    }

    // Finds a folder's node, or the project's node below it when a project is named; null when
    // there is none, which some tests use to show that an entry has gone. Names must match
    // exactly, so "Random" does not find a node marked as one that cannot be opened.
    QTreeWidgetItem* Node(const QString& folder, const QString& project = QString()) const
    {
        QTreeWidget* tree = m_browser->Tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* node = tree->topLevelItem(i);
            if (node->text(0) != folder)
                continue;
            if (project.isEmpty())
                return node;
            for (int k = 0; k < node->childCount(); ++k)
                if (node->child(k)->text(0) == project)
                    return node->child(k);
        }
        return nullptr;
    }
    void ClickNode(QTreeWidgetItem* node, bool twice = false)
    {
        ASSERT_NE(node, nullptr);
        QTreeWidget* tree = m_browser->Tree();
        // A child of a collapsed folder has an empty rectangle and could not be clicked, so its
        // folder is opened first.
        if (node->parent())
            node->parent()->setExpanded(true);
        // The rectangle is in the viewport's coordinates, which is why the clicks go to the
        // viewport and not to the tree widget.
        const QRect rect = tree->visualItemRect(node);
        ASSERT_FALSE(rect.isEmpty());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
        // The single click above comes first, as in a real double click, so whatever a click on
        // the node does has happened before the node is opened.
        if (twice)
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // The key must be one the browser has, because the button is used without a check for null.
    bool Enabled(const char* key) const { return m_browser->Tool(QString::fromLatin1(key))->isEnabled(); }
    void Click(const char* key)
    {
        QerdanTest::ClickTool(m_browser->Tool(QString::fromLatin1(key)));
    }
    // Writes the two files of a hand-over: the ini with the name and the scale, and the picture.
    // The scale is passed as text so that a test can choose the decimal separator.
    void HandOver(const QByteArray& scale)
    {
        m_handOver.WriteFile(QStringLiteral("Byx2Qerdan.ini"), "[Export]\r\nFileName=Verdi Anna\r\nPxPERmm=" + scale + "\r\n");
        // MakePictureFile returns an error text, so an empty string means the picture was written.
        // "rose:" is an image built into ImageMagick, so no picture file has to be supplied.
        ASSERT_EQ(ZelkTest::MakePictureFile({ QStringLiteral("rose:") }, m_handOver.FilePath(QStringLiteral("Byx2Qerdan.bmp"))),
            QString());
    }

    ZelkTest::TempDir m_files, m_handOver;
    QString m_data;
    int m_calculator = 1;
    // Belongs to the window; the fixture only borrows it.
    ProjectBrowser* m_browser = nullptr;
};

TEST_F(ProjectBrowserTest, TreeListsFoldersAndProjectsInNameOrder)
{
    QTreeWidget* tree = m_browser->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Bianchi"));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Rossi"));
    QTreeWidgetItem* bianchi = tree->topLevelItem(0);
    EXPECT_TRUE(bianchi->isExpanded());
    ASSERT_EQ(bianchi->childCount(), 2) << "the backup is not listed";
    EXPECT_EQ(bianchi->child(0)->text(0), QStringLiteral("Crowding"));
    EXPECT_EQ(bianchi->child(1)->text(0), QStringLiteral("X"));
    EXPECT_EQ(tree->topLevelItem(1)->childCount(), 0);
    // Nothing is picked yet. "project_new" is off as well, because it needs a folder to put the
    // project in.
    for (const char* key : { "project_property", "project_open", "project_new", "project_delete", "project_save", "calc" })
        EXPECT_FALSE(Enabled(key)) << key;
    for (const char* key : { "chiudi", "config", "info", "guida", "new_folder", "open_folder" })
        EXPECT_TRUE(Enabled(key)) << key;
}

// The browser's strip and its two folder buttons show the theme's pictures beside their captions,
// which are their tool tips too.
TEST_F(ProjectBrowserTest, EveryButtonShowsAPictureAndItsCaption)
{
    // A project picked enables its commands, a folder picked the new project; a disabled button's
    // picture is greyed.
    const auto check = [this](const char* key) {
        // The ASSERT below leaves only this lambda, so one missing button does not stop the check
        // of the others.
        Older::IconToolButton* tool = m_browser->Tool(QString::fromLatin1(key));
        ASSERT_NE(tool, nullptr) << key;
        EXPECT_TRUE(tool->isVisible() && tool->isEnabled()) << key;
        EXPECT_GT(ZelkTest::PictureInk(*tool), 8) << key << ": no picture";
        EXPECT_FALSE(tool->Caption().isEmpty()) << key;
        EXPECT_EQ(tool->toolTip(), tool->Caption()) << key;
    };
    ClickNode(Node(QStringLiteral("Bianchi"), QStringLiteral("X")));
    for (const char* key : { "chiudi", "project_property", "project_save", "project_open", "calc", "project_delete",
             "config", "info", "guida", "new_folder", "open_folder" })
        check(key);
    ClickNode(Node(QStringLiteral("Rossi")));
    check("project_new");
}

TEST_F(ProjectBrowserTest, AFileThatIsNoProjectIsMarkedAndNotOpened)
{
    ASSERT_NO_FATAL_FAILURE(QerdanTest::WriteJunkProject(m_data + QStringLiteral("Rossi/Random.qerdan")));
    m_window->DisplayForm(QerdanMainWindow::kBrowser); // the tree is read again as the user comes back
    QTreeWidgetItem* rossi = Node(QStringLiteral("Rossi"));
    ASSERT_NE(rossi, nullptr);
    // The unreadable file is still listed, so the user can see that it is there and why it does
    // not open.
    ASSERT_EQ(rossi->childCount(), 1);
    QTreeWidgetItem* broken = rossi->child(0);
    EXPECT_EQ(broken->text(0), QStringLiteral("Random (cannot be opened)"));
    EXPECT_TRUE(broken->toolTip(0).contains(QStringLiteral("Random.qerdan"))) << qPrintable(broken->toolTip(0));
    // The good projects stay as they were.
    EXPECT_EQ(Node(QStringLiteral("Bianchi"), QStringLiteral("Crowding"))->toolTip(0), QString());

    // Picked, it says why and leaves the project commands off; a double click opens nothing.
    ClickNode(broken);
    // Counted before the double click further down, which clicks the same node again.
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QStringLiteral("cannot be opened as a project"))) << qPrintable(m_dialogs.warnings[0]);
    for (const char* key : { "project_property", "project_open", "project_delete", "calc" })
        EXPECT_FALSE(Enabled(key)) << key;
    ClickNode(broken, true);
    EXPECT_EQ(m_window->ShownForm(), QerdanMainWindow::kBrowser);
}

TEST_F(ProjectBrowserTest, ClicksEnableTheProjectOrTheFolderCommands)
{
    ClickNode(Node(QStringLiteral("Bianchi"), QStringLiteral("X")));
    // A single click is enough to load the project. This one is read from "X.QERDAN", so the
    // capitals do not hinder loading either.
    EXPECT_EQ(m_project->nome, QStringLiteral("X"));
    for (const char* key : { "project_property", "project_open", "project_delete", "project_save", "calc" })
        EXPECT_TRUE(Enabled(key)) << key;
    // Commands for a project and for a folder exclude each other here: with a project picked,
    // "project_new" is off, and with a folder picked it is the only one of these that is on.
    EXPECT_FALSE(Enabled("project_new"));
    EXPECT_FALSE(m_browser->Preview()->pixmap(Qt::ReturnByValue).isNull());
    ClickNode(Node(QStringLiteral("Rossi")));
    // Picking a folder empties the current project, so no command can act on the project picked
    // before.
    EXPECT_TRUE(m_project->nome.isEmpty());
    for (const char* key : { "project_property", "project_open", "project_delete", "project_save", "calc" })
        EXPECT_FALSE(Enabled(key)) << key;
    EXPECT_TRUE(Enabled("project_new"));
    // "New project" on a folder opens the image page on an empty project there.
    Click("project_new");
    EXPECT_EQ(m_window->ShownForm(), QerdanMainWindow::kPaint);
    // The new project already knows the folder that was picked, so a later save has a place to go.
    EXPECT_EQ(m_project->cartellaProgetto, m_data + QStringLiteral("Rossi"));
    // Back in the browser the tree is read again and nothing is picked.
    m_window->DisplayForm(QerdanMainWindow::kBrowser);
    // The project picked before does not stay picked when the page is left and shown again.
    EXPECT_FALSE(Enabled("calc"));
    // A double click on a project opens it in the image page.
    ClickNode(Node(QStringLiteral("Bianchi"), QStringLiteral("Crowding")), true);
    EXPECT_EQ(m_window->ShownForm(), QerdanMainWindow::kPaint);
    EXPECT_EQ(m_project->nome, QStringLiteral("Crowding"));
}

// The strip's buttons keep their places whatever is chosen (a click where "Open project" was never
// lands on another command) and a command that does not apply stays there, greyed: its picture
// grabbed from the screen is faint.
TEST_F(ProjectBrowserTest, TheStripsButtonsStayInPlaceAndGreyedWhereTheyDoNotApply)
{
    const char* keys[] = { "chiudi", "project_property", "project_save", "project_open", "project_new", "calc",
        "project_delete", "config", "info", "guida" };
    // Writes each button's place as text, for example "calc 200,10 48x60", with " hidden" added if
    // it is not visible. Comparing two such lists catches a button that moved, changed size or
    // vanished, and a failure prints the places. Positions are taken relative to the window, so a
    // shift of the whole strip shows too.
    const auto places = [&] {
        QStringList shown;
        for (const char* key : keys) {
            Older::IconToolButton* tool = m_browser->Tool(QString::fromLatin1(key));
            const QRect at(tool->mapTo(m_window.get(), QPoint(0, 0)), tool->size());
            shown << QStringLiteral("%1 %2,%3 %4x%5%6")
                         .arg(QLatin1String(key))
                         .arg(at.x())
                         .arg(at.y())
                         .arg(at.width())
                         .arg(at.height())
                         .arg(tool->isVisible() ? QString() : QStringLiteral(" hidden"));
        }
        return shown;
    };
    // The darkest grey of the button's picture.
    const auto darkest = [&](const char* key) {
        const QImage face = m_browser->Tool(QString::fromLatin1(key))->grab(QRect(0, 0, 40, 40)).toImage().convertToFormat(QImage::Format_RGB32);
        // Starts at white and takes the minimum, so a face with nothing drawn on it would give a
        // high value.
        int least = 255;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                least = std::min(least, qGray(face.pixel(x, y)));
        return least;
    };
    const QStringList first = places();
    EXPECT_FALSE(Enabled("project_open"));
    // Measured while the button is still disabled; the click that follows enables it, and this
    // look could not be taken afterwards.
    const int greyed = darkest("project_open");
    ClickNode(Node(QStringLiteral("Bianchi"), QStringLiteral("X")));
    ASSERT_TRUE(Enabled("project_open"));
    EXPECT_EQ(places(), first) << "a project chosen";
    // A margin of 60 out of 255 grey levels: if the enabled picture's darkest pixel is at 20, the
    // disabled one's has to be above 80.
    EXPECT_GT(greyed, darkest("project_open") + 60) << "a disabled button must look disabled";
    ClickNode(Node(QStringLiteral("Rossi")));
    EXPECT_EQ(places(), first) << "a folder chosen";
    Click("project_new");
    ASSERT_EQ(m_window->ShownForm(), QerdanMainWindow::kPaint);
    m_window->DisplayForm(QerdanMainWindow::kBrowser);
    EXPECT_EQ(places(), first) << "back from a project";
    ClickNode(Node(QStringLiteral("Bianchi"), QStringLiteral("Crowding")));
    EXPECT_EQ(places(), first) << "another project chosen";
}

TEST_F(ProjectBrowserTest, DefaultCalculatorOpensTheChosenOne)
{
    const struct {
        int option;
        int form;
    } cases[] = { { 1, QerdanMainWindow::kAnalysis }, { 2, QerdanMainWindow::kVectorCalculator },
        { 3, QerdanMainWindow::kWireCalculator } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // Each pass leaves the window on a calculator page, so the next one has to return to the
        // browser before it can click in the tree.
        m_window->DisplayForm(QerdanMainWindow::kBrowser);
        m_calculator = c.option;
        ClickNode(Node(QStringLiteral("Bianchi"), QStringLiteral("Crowding")));
        Click("calc");
        EXPECT_EQ(m_window->ShownForm(), c.form);
    }
}

TEST_F(ProjectBrowserTest, DeleteProjectKeepsTheBackup)
{
    ClickNode(Node(QStringLiteral("Bianchi"), QStringLiteral("Crowding")));
    // The answers are used in turn: the first request is refused and must leave the file alone,
    // the second is confirmed. The project stays picked after the refusal, so the second click
    // needs no new choice in the tree.
    m_dialogs.yesQueue = { false, true };
    Click("project_delete");
    EXPECT_TRUE(QFile::exists(m_data + QStringLiteral("Bianchi/Crowding.qerdan")));
    Click("project_delete");
    EXPECT_EQ(m_dialogs.questions.count(QStringLiteral("Qerdan / Confirm projects deleting?")), 2);
    EXPECT_FALSE(QFile::exists(m_data + QStringLiteral("Bianchi/Crowding.qerdan")));
    EXPECT_TRUE(QFile::exists(m_data + QStringLiteral("Bianchi/Crowding.qerdan.bak")));
    EXPECT_EQ(Node(QStringLiteral("Bianchi"), QStringLiteral("Crowding")), nullptr);
    // "Bianchi" keeps its node although its project has gone; only the project's entry is removed.
    EXPECT_NE(Node(QStringLiteral("Bianchi")), nullptr);
    EXPECT_TRUE(m_project->nome.isEmpty());
}

// The empty answer is the odd one among the cases: it gives no message, yet makes no folder
// either, as the count of folders at the end shows.
TEST_F(ProjectBrowserTest, NewFolderRefusesNamesThatLeaveTheDataFolder)
{
    const struct {
        const char* answer;
        const char* message; // null: made
    } cases[] = { { "..", "is not a folder name" }, { "a/b", "is not a folder name" }, { "Rossi", "The folder already exists" },
        { "", nullptr }, { "Neri", nullptr } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Cleared for each name, so a message left by the case before cannot be counted for this
        // one.
        m_dialogs.informations.clear();
        m_dialogs.textAnswers = { { true, QString::fromLatin1(c.answer) } };
        Click("new_folder");
        if (c.message) {
            ASSERT_EQ(m_dialogs.informations.size(), 1);
            EXPECT_TRUE(m_dialogs.informations[0].contains(QLatin1String(c.message))) << qPrintable(m_dialogs.informations[0]);
        } else {
            EXPECT_TRUE(m_dialogs.informations.isEmpty());
        }
    }
    EXPECT_FALSE(QDir(m_files.Path() + QStringLiteral("/a")).exists());
    EXPECT_TRUE(QDir(m_data + QStringLiteral("Neri")).exists());
    EXPECT_NE(Node(QStringLiteral("Neri")), nullptr);
    // "Bianchi", "Rossi" and "Neri": of the five answers only the last one added a folder.
    EXPECT_EQ(m_browser->Tree()->topLevelItemCount(), 3);
}

// On a desktop with no file manager the button says so, naming the folder; with one, the data
// folder is opened in it.
TEST_F(ProjectBrowserTest, FolderExplorerOpensTheDataFolderOrSaysThereIsNoFileManager)
{
    ZelkTest::PrivateDesktop desktop;
    UrlRecorder recorder(QStringLiteral("file"));
    Click("open_folder");
    // With nothing to show a folder, no address may be handed to the desktop, as the click would
    // then seem to do nothing.
    EXPECT_TRUE(recorder.opened.isEmpty());
    ASSERT_EQ(m_dialogs.informations.size(), 1);
    EXPECT_EQ(m_dialogs.informations[0], QStringLiteral("Qerdan / No file manager is installed to show the folder ") + m_data);

    // A file manager as a package installs one: its menu entry for folders.
    const QString applications = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/applications");
    ASSERT_TRUE(QDir().mkpath(applications));
    QFile entry(applications + QStringLiteral("/test-files.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    // The entry offers itself for inode/directory, the MIME type of folders. Its command is
    // "true", which does nothing and succeeds, so no window opens even if it is started.
    entry.write("[Desktop Entry]\nType=Application\nName=Files\nExec=true %U\nMimeType=inode/directory;\n");
    entry.close();
    QFile defaults(applications + QStringLiteral("/mimeapps.list"));
    ASSERT_TRUE(defaults.open(QIODevice::WriteOnly));
    defaults.write("[Default Applications]\ninode/directory=test-files.desktop\n");
    // Closing writes out the buffered text; both files have to be complete on disk before the
    // button looks for a file manager.
    defaults.close();
    Click("open_folder");
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0], QUrl::fromLocalFile(m_data));
    // Still the one message from the first click, so the second one opened the folder without
    // complaint.
    EXPECT_EQ(m_dialogs.informations.size(), 1);
}

TEST_F(ProjectBrowserTest, HandOverMakesAnUnsavedProjectOnce)
{
    // The scale is accepted with a point or a comma, and both texts must give 12.5 pixels a mm.
    for (const QByteArray& scale : { QByteArray("12.5"), QByteArray("12,5") }) {
        SCOPED_TRACE(scale.constData());
        HandOver(scale);
        // The first pass ends on the image page, so the second has to come back to the browser.
        // OpenNewProject follows the display because it changes what the tree lists.
        m_window->DisplayForm(QerdanMainWindow::kBrowser);
        m_browser->OpenNewProject();
        // While a folder is being chosen for the handed-over picture the projects are left out, so
        // "Bianchi" has no children although its files are still on disk.
        EXPECT_EQ(Node(QStringLiteral("Bianchi"))->childCount(), 0) << "only the folders";
        ClickNode(Node(QStringLiteral("Rossi")), true);
        EXPECT_EQ(m_window->ShownForm(), QerdanMainWindow::kPaint);
        EXPECT_EQ(m_project->nome, QStringLiteral("Verdi Anna"));
        EXPECT_FLOAT_EQ(m_project->scalaImmagine, 12.5f);
        EXPECT_EQ(m_project->picture.size(), ZelkTest::IdentifyPicture(m_handOver.FilePath(QStringLiteral("Byx2Qerdan.bmp"))).size);
        EXPECT_EQ(m_project->cartellaProgetto, m_data + QStringLiteral("Rossi"));
        // The name, scale, picture and folder are filled in, but the project has no path yet and
        // nothing is written until the user saves.
        EXPECT_TRUE(m_project->pathProgetto.isEmpty()) << "not saved";
        EXPECT_FALSE(QFile::exists(m_data + QStringLiteral("Rossi/Verdi Anna.qerdan")));
    }
    // The second double click makes an empty project: the hand-over was taken.
    m_window->DisplayForm(QerdanMainWindow::kBrowser);
    // No hand-over was written since the last pass, so this double click falls back to an ordinary
    // new project with its default name.
    ClickNode(Node(QStringLiteral("Rossi")), true);
    EXPECT_EQ(m_project->nome, QStringLiteral("New project"));
}

TEST_F(ProjectBrowserTest, MissingHandOverFilesMakeNoProject)
{
    // Asks for a hand-over while its folder is still empty; the files are only looked for when a
    // folder is double-clicked.
    m_browser->OpenNewProject();
    ClickNode(Node(QStringLiteral("Rossi")), true);
    EXPECT_EQ(m_window->ShownForm(), QerdanMainWindow::kBrowser);
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QLatin1String("were not found"))) << qPrintable(m_dialogs.warnings[0]);
    EXPECT_TRUE(m_project->nome.isEmpty());
    // Once the files are there, the same folder takes them.
    HandOver("8");
    // OpenNewProject is not called again: the failed attempt leaves the request standing, so a
    // second double click is enough once the files have arrived.
    ClickNode(Node(QStringLiteral("Rossi")), true);
    EXPECT_EQ(m_project->nome, QStringLiteral("Verdi Anna"));
}

} // namespace
