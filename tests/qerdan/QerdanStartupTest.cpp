#include "programs/Qerdan/Elemento.h"
#include "programs/Qerdan/Oggetto.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/ProjectBrowser.h"
#include "programs/Qerdan/QerdanDataFiles.h"
#include "programs/Qerdan/QerdanMainWindow.h"
#include "programs/Qerdan/QerdanStartup.h"
#include "programs/older/DesktopDatabase.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/SingleInstance.h"
#include "programs/older/UpdateCheck.h"

#include "QerdanWindowFixture.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"
#include "utils/net/PythonServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using Qerdan::QerdanCommandLine;

const QStringList kDataFiles
    = { QStringLiteral("Qerdan.cfg"), QStringLiteral("Qerdan.new"), QStringLiteral("new.bin") };

// The real program copied into a folder of its own, with the chosen data files beside it, started
// with its settings and documents in scratch folders.
class StartedQerdan : public ::testing::Test {
protected:
    struct Outcome {
        QString output; // the program's error stream
        bool exited = false; // ended by itself (else stopped by the test once it had shown `until`)
        int exitCode = -1;
    };

    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(QERDAN_PROGRAM), ProgramPath()));
        m_built = QFileInfo(QStringLiteral(QERDAN_PROGRAM)).absolutePath() + QLatin1Char('/');
    }
    QString ProgramPath() const { return m_program.FilePath(QStringLiteral("qerdan")); }
    QString SettingsPath(const QString& file) const
    {
        return QDir(m_home.Path()).filePath(QStringLiteral("config/TByx/")) + file;
    }
    void PlaceDataFiles(const QStringList& files)
    {
        for (const QString& file : files)
            ASSERT_TRUE(QFile::copy(m_built + file, m_program.FilePath(file))) << qPrintable(file);
    }

    // Runs until the program ends or its error stream holds `until`.
    void Launch(QProcess& process, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(m_home.Path()).filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("HOME"), m_home.Path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(ProgramPath(), arguments);
    }
    Outcome Start(const QStringList& arguments, const QString& until)
    {
        QProcess process;
        Launch(process, arguments);
        Outcome outcome;
        if (!process.waitForStarted(10000))
            return outcome;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000) {
            if (process.waitForFinished(100)) {
                outcome.exited = true;
                break;
            }
            outcome.output += QString::fromLocal8Bit(process.readAllStandardError());
            if (!until.isEmpty() && outcome.output.contains(until))
                break;
        }
        outcome.output += QString::fromLocal8Bit(process.readAllStandardError());
        if (outcome.exited) {
            outcome.exitCode = process.exitCode();
        } else {
            process.kill();
            process.waitForFinished(5000);
        }
        return outcome;
    }

    ZelkTest::TempDir m_program;
    ZelkTest::TempDir m_home;
    QString m_built;
};

TEST_F(StartedQerdan, MissingWireDatabaseIsReportedFirst)
{
    for (const QStringList& present : { QStringList(), QStringList { QStringLiteral("new.bin") } }) {
        QFile::remove(m_program.FilePath(QStringLiteral("new.bin")));
        PlaceDataFiles(present);
        const Outcome outcome = Start({}, QStringLiteral("must be stopped"));
        EXPECT_TRUE(outcome.output.contains(QStringLiteral("'Qerdan.cfg' file nont exist! The program must be stopped.")))
            << qPrintable(outcome.output);
        EXPECT_FALSE(outcome.output.contains(QStringLiteral("'Qerdan.new'")));
        EXPECT_FALSE(outcome.output.contains(QStringLiteral("main window shown")));
    }
}

TEST_F(StartedQerdan, MissingBlankPictureStopsTheStart)
{
    PlaceDataFiles({ QStringLiteral("Qerdan.cfg"), QStringLiteral("Qerdan.new") });
    const Outcome outcome = Start({}, QStringLiteral("must be stopped"));
    EXPECT_TRUE(outcome.output.contains(QStringLiteral("'new.bin' file nont exist!"))) << qPrintable(outcome.output);
    EXPECT_TRUE(QFile::exists(SettingsPath(QStringLiteral("Qerdan.cfg")))); // the others were copied
}

TEST_F(StartedQerdan, DataFilesAreCopiedOnceAndNeverOverwritten)
{
    PlaceDataFiles(kDataFiles);
    Outcome outcome = Start({ QStringLiteral("close_app") }, QString());
    ASSERT_TRUE(outcome.exited) << qPrintable(outcome.output);
    EXPECT_EQ(outcome.exitCode, 0) << qPrintable(outcome.output);
    for (const QString& file : kDataFiles)
        EXPECT_TRUE(QFile::exists(SettingsPath(file))) << qPrintable(file);
    EXPECT_TRUE(QFileInfo(QDir(m_home.Path()).filePath(QStringLiteral("Documents/tByx/data"))).isDir());

    QFile mine(SettingsPath(QStringLiteral("new.bin")));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly | QIODevice::Truncate));
    mine.write("the user's own picture");
    mine.close();
    outcome = Start({ QStringLiteral("close_app") }, QString());
    ASSERT_TRUE(outcome.exited);
    QFile back(SettingsPath(QStringLiteral("new.bin")));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray("the user's own picture"));
}

TEST_F(StartedQerdan, CommandLines)
{
    PlaceDataFiles(kDataFiles);
    FakeUserDialogs dialogs;
    Qerdan::Progetto saved(m_built);
    saved.NewProject();
    saved.nome = QStringLiteral("Case of the day");
    saved.cartellaProgetto = m_home.Path();
    QString error;
    ASSERT_TRUE(saved.SaveProject(nullptr, error)) << qPrintable(error);
    const QString project = saved.pathProgetto + QStringLiteral(".qerdan");
    const QString sep = QStringLiteral("/|\\");
    struct Case {
        QStringList arguments;
        QString shows; // the line the program writes
        bool ends; // the program ends by itself
        bool info; // the info window was shown
    };
    const Case cases[] = {
        { {}, QStringLiteral("start mode 0"), false, true },
        { { QStringLiteral("  OPENNEWPROJECT  ") }, QStringLiteral("start mode 10"), false, true },
        { { QStringLiteral("openproject") + sep + project + sep + QStringLiteral(" calc") }, QStringLiteral("start mode 20"),
            false, true },
        { { QStringLiteral("OpenProject") + sep + project + sep + QStringLiteral("WIRE") },
            QStringLiteral("project loaded: Case of the day"), false, true },
        // A double click on the project file hands it over alone.
        { { project }, QStringLiteral("project loaded: Case of the day"), false, true },
        { { QStringLiteral("OpenProject") + sep + project }, QStringLiteral("incorrect parameters number"), false, true },
        { { QStringLiteral("OpenProject") + sep + project + sep + QStringLiteral("CALC") + sep + QStringLiteral("x") },
            QStringLiteral("incorrect parameters number"), false, true },
        { { QStringLiteral("OpenProject") + sep + project + QStringLiteral(".none") + sep + QStringLiteral("CALC") },
            QStringLiteral("Command line OpenProject: file not found: ") + project + QStringLiteral(".none"), false, true },
        { { QStringLiteral("OpenProject") + sep + project + sep + QStringLiteral("print") },
            QStringLiteral("Command line OpenProject: incorrect action"), false, true },
        { { QStringLiteral("close_app") }, QStringLiteral("main window shown"), true, false },
        { { QStringLiteral("CLOSE_APP") }, QStringLiteral("main window shown"), true, true },
    };
    for (const Case& c : cases) {
        const Outcome outcome = Start(c.arguments, c.ends ? QString() : c.shows);
        EXPECT_TRUE(outcome.output.contains(c.shows)) << qPrintable(c.arguments.join(' ')) << qPrintable(outcome.output);
        EXPECT_EQ(outcome.exited, c.ends) << qPrintable(c.arguments.join(' '));
        EXPECT_EQ(outcome.output.contains(QStringLiteral("info window shown")), c.info)
            << qPrintable(c.arguments.join(' '));
    }
}

// The start's update check reads the service's address from the shared settings file, and takes it
// only over HTTPS: a plain address is never asked. (The program's own process does not trust the
// test CA, so the replies over HTTPS are the update check's tests.)
TEST_F(StartedQerdan, StartChecksForUpdatesOnlyOverHttps)
{
    PlaceDataFiles(kDataFiles);
    ZelkTest::TempDir files, record;
    ZelkTest::PythonServer server(ZelkTest::NetScript(QStringLiteral("https_server.py")),
        { QStringLiteral("--plain"), QStringLiteral("--record"), record.Path(), QStringLiteral("--files"), files.Path() });
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    ASSERT_TRUE(QDir().mkpath(SettingsPath(QString())));
    files.WriteFile(QStringLiteral("version.1.php"), QByteArray(Older::UpdateService::kDefaultMarker) + ";3;1.7;q.zip;setup");
    QFile ini(SettingsPath(QStringLiteral("Byx.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(QStringLiteral("[Aggiornamenti]\r\nQerdanStabile=http://127.0.0.1:%1/files/\r\n").arg(server.Port()).toLatin1());
    ini.close();
    const Outcome outcome = Start({ QStringLiteral("close_app") }, QString());
    EXPECT_TRUE(outcome.exited);
    EXPECT_TRUE(outcome.output.contains(QLatin1String("update line: It's not possible to check for updates"))) << qPrintable(outcome.output);
    EXPECT_FALSE(QFileInfo::exists(record.FilePath(QStringLiteral("requests.log")))) << "nothing is asked of a plain address";
}

// One copy per settings folder: a second start hands its command line to the running copy and
// ends at once, without a window of its own.
TEST_F(StartedQerdan, ASecondCopyHandsItsCommandLineToTheRunningOne)
{
    PlaceDataFiles(kDataFiles);
    QProcess first;
    Launch(first, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    QString output;
    const auto firstSays = [&](const QString& text) {
        return QTest::qWaitFor([&] {
            output += QString::fromLocal8Bit(first.readAllStandardError());
            return output.contains(text) || first.state() == QProcess::NotRunning;
        }, 60000) && output.contains(text);
    };
    EXPECT_TRUE(firstSays(QStringLiteral("start mode 0"))) << qPrintable(output);

    const Outcome second = Start({ QStringLiteral("OpenNewProject") }, QString());
    EXPECT_TRUE(second.exited) << qPrintable(second.output);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.output.contains(QStringLiteral("handed over to the running copy"))) << qPrintable(second.output);
    EXPECT_FALSE(second.output.contains(QStringLiteral("main window shown"))) << qPrintable(second.output);
    // The running copy acts on it as on its own command line.
    EXPECT_TRUE(firstSays(QStringLiteral("command line of a later copy: OpenNewProject"))) << qPrintable(output);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(5000);
}

// A copy that holds the settings folder but takes no command line (hung, or started by an older
// build): a later start says so and opens no window beside it.
TEST_F(StartedQerdan, ASecondCopySaysSoWhenTheRunningOneDoesNotAnswer)
{
    PlaceDataFiles(kDataFiles);
    ASSERT_TRUE(QDir().mkpath(SettingsPath(QString())));
    QLockFile held(SettingsPath(QStringLiteral("Qerdan.lock")));
    ASSERT_TRUE(held.tryLock(0));
    const Outcome second = Start({ QStringLiteral("OpenNewProject") }, QStringLiteral("start the program again"));
    EXPECT_TRUE(second.output.contains(QStringLiteral("Qerdan is already running on the settings folder")))
        << qPrintable(second.output);
    EXPECT_TRUE(second.output.contains(QStringLiteral("does not answer. Close it and start the program again.")))
        << qPrintable(second.output);
    EXPECT_FALSE(second.output.contains(QStringLiteral("handed over"))) << qPrintable(second.output);
    EXPECT_FALSE(second.output.contains(QStringLiteral("main window shown"))) << qPrintable(second.output);
}

// The program in this process on a scratch settings folder: once its main window closes (the
// question answered), the event loop ends and with it the program; "close_app" handed over by a
// later copy closes that window as the user would.
class QerdanInProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_config.Path().toLocal8Bit());
        const QString settings = m_config.FilePath(QStringLiteral("TByx"));
        ASSERT_TRUE(QDir().mkpath(settings));
        QString error;
        ASSERT_TRUE(Qerdan::QerdanDataFiles::WriteAll(settings, error)) << qPrintable(error);
        QFile ini(settings + QStringLiteral("/Byx.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Archivi]\r\nPathArchivi=" + m_archive.Path().toLocal8Bit() + "/\r\n");
    }
    void TearDown() override
    {
        if (m_oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }

    // Runs the event loop as main does; -1 when it had to be stopped.
    static int Exec()
    {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        guard.start(60000);
        return QCoreApplication::exec();
    }

    ZelkTest::TempDir m_config, m_archive;
    QByteArray m_oldConfig;
    FakeUserDialogs m_dialogs;
};

TEST_F(QerdanInProcess, TheProgramEndsWhenItsMainWindowCloses)
{
    Qerdan::QerdanStartup startup;
    ASSERT_TRUE(startup.Run({}));
    Qerdan::QerdanMainWindow* window = startup.MainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ZelkTest::kEffectWaitMs));
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::Cancel;
    // The window manager's close button, on the new project of the start: nothing to save, nothing asked.
    QTimer::singleShot(0, window, [window] { window->close(); });
    EXPECT_EQ(Exec(), 0);
    EXPECT_EQ(m_dialogs.questions, QStringList());
    EXPECT_FALSE(window->isVisible());
}

// A project named on the command line that is no longer there: the message names the file, and the
// program stays open on its start page, the project browser.
TEST_F(QerdanInProcess, AMissingProjectOnTheCommandLineIsNamedAndTheStartPageStays)
{
    const QString missing = m_archive.FilePath(QStringLiteral("data/Gone/Case.qerdan"));
    Qerdan::QerdanStartup startup;
    ASSERT_TRUE(startup.Run({ QStringLiteral("OpenProject/|\\") + missing + QStringLiteral("/|\\WIRE") }));
    Qerdan::QerdanMainWindow* window = startup.MainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ZelkTest::kEffectWaitMs));
    EXPECT_EQ(m_dialogs.informations, QStringList { QStringLiteral("Qerdan / Command line OpenProject: file not found: ") + missing });
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->ShownForm(), int(Qerdan::QerdanMainWindow::kBrowser));
    EXPECT_EQ(startup.StartMode(), Qerdan::QerdanStartup::kModeNone);
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::No;
    QTimer::singleShot(0, window, [window] { window->close(); });
    EXPECT_EQ(Exec(), 0) << "it ends when the user closes it";
}

// A pipe or a socket named as the project on the command line is refused by name before it is
// opened, and the program stays open on its start page.
TEST_F(QerdanInProcess, AProjectThatIsNoFileIsRefusedAndTheStartPageStays)
{
    const QString folder = m_archive.FilePath(QStringLiteral("data/Rossi"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pipe = folder + QStringLiteral("/Pipe.qerdan");
    ASSERT_TRUE(ZelkTest::MakeFifo(pipe));
    const QString socket = folder + QStringLiteral("/Socket.qerdan");
    ASSERT_TRUE(ZelkTest::MakeSocket(socket));
    for (const QString& project : { pipe, socket }) {
        SCOPED_TRACE(project.toStdString());
        m_dialogs.warnings.clear();
        Qerdan::QerdanStartup startup;
        ASSERT_TRUE(startup.Run({ project }));
        Qerdan::QerdanMainWindow* window = startup.MainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ZelkTest::kEffectWaitMs));
        ASSERT_EQ(m_dialogs.warnings.size(), 1);
        EXPECT_TRUE(m_dialogs.warnings[0].startsWith(QStringLiteral("Qerdan / The project cannot be opened.")));
        EXPECT_TRUE(m_dialogs.warnings[0].contains(project + QStringLiteral(" is not a file.")))
            << qPrintable(m_dialogs.warnings[0]);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->ShownForm(), int(Qerdan::QerdanMainWindow::kBrowser));
        m_dialogs.nextAnswer = FakeUserDialogs::Answer::No;
        QTimer::singleShot(0, window, [window] { window->close(); });
        EXPECT_EQ(Exec(), 0);
    }
}

// A project that cannot be opened, named on the command line or picked in the browser, leaves no
// project open: every way to save that the user has (the browser's button, the question at the
// close, answered Yes to everything) writes nothing, and the good "New project" beside it keeps its
// two units and their elements, read back from the file.
TEST_F(QerdanInProcess, ADamagedProjectOpensNothingAndNothingIsSavedOverTheGoodOne)
{
    const QString folder = m_archive.FilePath(QStringLiteral("data/Rossi"));
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        Qerdan::Progetto good(m_config.FilePath(QStringLiteral("TByx/")));
        good.NewProject();
        good.cartellaProgetto = folder;
        for (int i = 0; i < 2; ++i) {
            Qerdan::Oggetto* unit = good.Add(Qerdan::Oggetto::kUnit);
            unit->nome = QStringLiteral("Tooth %1").arg(11 + i);
            unit->SetBracket(30.f + i, 40.f);
            for (int k = 0; k < (i == 0 ? 3 : 2); ++k) {
                Qerdan::Elemento* curve = unit->Add(Qerdan::Elemento::kCurve);
                curve->StartPoint(10 + k, 10);
                curve->NewPoint(20.f, 30.f + k);
            }
        }
        QString error;
        ASSERT_TRUE(good.SaveProject(nullptr, error)) << qPrintable(error);
    }
    const QString goodFile = folder + QStringLiteral("/New project.qerdan");
    const auto readBack = [&goodFile] {
        Older::DesktopDatabase database;
        QString error;
        if (!database.Open(goodFile, error))
            return QString(error);
        QStringList rows;
        for (const char* sql : { "SELECT NomeProgetto FROM Progetto", "SELECT COUNT(*) FROM Oggetti WHERE NomeOggetto <> ''",
                 "SELECT COUNT(*) FROM Elementi" }) {
            QSqlQuery query(database.Connection());
            rows << (query.exec(QString::fromLatin1(sql)) && query.next() ? query.value(0).toString() : query.lastError().text());
        }
        return rows.join(QLatin1Char('|'));
    };
    const QString saved = readBack();
    ASSERT_TRUE(saved.startsWith(QStringLiteral("New project|2|"))) << qPrintable(saved);
    QFile goodBytes(goodFile);
    ASSERT_TRUE(goodBytes.open(QIODevice::ReadOnly));
    const QByteArray before = goodBytes.readAll();
    goodBytes.close();

    // Random bytes, and a database of the program's kind whose project record is gone.
    const QString garbage = folder + QStringLiteral("/Garbage.qerdan");
    ASSERT_NO_FATAL_FAILURE(QerdanTest::WriteJunkProject(garbage));
    const QString hollow = folder + QStringLiteral("/Hollow.qerdan");
    ASSERT_TRUE(QFile::copy(goodFile, hollow));
    {
        Older::DesktopDatabase database;
        QString error;
        ASSERT_TRUE(database.Open(hollow, error)) << qPrintable(error);
        ASSERT_TRUE(database.Execute(QStringLiteral("DELETE FROM Progetto"), {}, error)) << qPrintable(error);
    }

    m_dialogs.nextYes = true;
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::Yes;
    Qerdan::QerdanStartup startup;
    ASSERT_TRUE(startup.Run({ garbage }));
    Qerdan::QerdanMainWindow* window = startup.MainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ZelkTest::kEffectWaitMs));
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].startsWith(QStringLiteral("Qerdan / The project cannot be opened.")));
    EXPECT_TRUE(m_dialogs.warnings[0].contains(garbage)) << qPrintable(m_dialogs.warnings[0]);
    EXPECT_EQ(window->ShownForm(), int(Qerdan::QerdanMainWindow::kBrowser)) << "no calculator on a project that is not there";
    EXPECT_TRUE(startup.Project()->nome.isEmpty());
    Qerdan::ProjectBrowser* browser = window->Browser();
    EXPECT_FALSE(browser->Tool(QStringLiteral("project_save"))->isEnabled());

    // In the browser: the hollow project is picked, says why, and cannot be saved either.
    QTreeWidget* tree = browser->Tree();
    QTreeWidgetItem* hollowNode = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        for (int k = 0; k < tree->topLevelItem(i)->childCount(); ++k)
            if (tree->topLevelItem(i)->child(k)->text(0) == QStringLiteral("Hollow"))
                hollowNode = tree->topLevelItem(i)->child(k);
    ASSERT_NE(hollowNode, nullptr);
    hollowNode->parent()->setExpanded(true);
    const QRect rect = tree->visualItemRect(hollowNode);
    ASSERT_FALSE(rect.isEmpty());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    ASSERT_EQ(m_dialogs.warnings.size(), 2);
    EXPECT_TRUE(m_dialogs.warnings[1].contains(QStringLiteral("holds no project record"))) << qPrintable(m_dialogs.warnings[1]);
    for (const char* key : { "project_save", "project_open", "project_property", "calc" })
        EXPECT_FALSE(browser->Tool(QString::fromLatin1(key))->isEnabled()) << key;
    EXPECT_TRUE(hollowNode->text(0).endsWith(QStringLiteral("(cannot be opened)")));
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(window->ShownForm(), int(Qerdan::QerdanMainWindow::kBrowser));
    QString error;
    EXPECT_FALSE(startup.Project()->SaveProject(window, error)) << "a save reached some other way";

    QTimer::singleShot(0, window, [window] { window->close(); });
    EXPECT_EQ(Exec(), 0);
    EXPECT_FALSE(m_dialogs.questions.contains(QStringLiteral("Qerdan / Save changes before exit?")))
        << qPrintable(m_dialogs.questions.join('\n'));
    EXPECT_EQ(readBack(), saved);
    ASSERT_TRUE(goodBytes.open(QIODevice::ReadOnly));
    EXPECT_EQ(goodBytes.readAll(), before);
    EXPECT_EQ(QDir(folder).entryList({ QStringLiteral("*.qerdan*") }, QDir::Files),
        (QStringList { QStringLiteral("Garbage.qerdan"), QStringLiteral("Hollow.qerdan"), QStringLiteral("New project.qerdan") }));
}

TEST_F(QerdanInProcess, CloseAppFromALaterCopyClosesTheWindowAndEndsTheProgram)
{
    Qerdan::QerdanStartup startup;
    ASSERT_TRUE(startup.Run({}));
    Qerdan::QerdanMainWindow* window = startup.MainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ZelkTest::kEffectWaitMs));
    // A project of the user's, which the close asks to save: its note written.
    startup.Project()->note = QStringLiteral("Plan of the upper arch");
    // Cancel keeps the program running; the second "close_app" is answered No and ends it.
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::Cancel;
    const auto later = [](const QString& line) {
        const std::unique_ptr<Older::SingleInstance> copy = Older::SingleInstance::OnSettingsFolder(QStringLiteral("Qerdan"));
        EXPECT_FALSE(copy->Claim(line));
        EXPECT_TRUE(copy->HandedOver());
    };
    later(QStringLiteral("close_app"));
    ZelkTest::WaitForEffect([&] { return m_dialogs.questions.size() == 1; });
    ASSERT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_TRUE(window->isVisible());
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::No;
    QTimer::singleShot(0, [&] { later(QStringLiteral("close_app")); });
    EXPECT_EQ(Exec(), 0);
    EXPECT_EQ(m_dialogs.questions.size(), 2);
    EXPECT_FALSE(window->isVisible());
}

TEST(QerdanCommandLineTest, PartsAreSplitAtTheSeparator)
{
    const QerdanCommandLine line
        = QerdanCommandLine::Parse({ QStringLiteral("OpenProject/|\\/tmp/a"), QStringLiteral("b.qerdan/|\\wire") });
    EXPECT_EQ(line.command, QerdanCommandLine::Command::OpenProject);
    ASSERT_EQ(line.parts.size(), 3);
    EXPECT_EQ(line.parts[1], QStringLiteral("/tmp/a b.qerdan")); // the file is not trimmed
    EXPECT_EQ(line.parts[2], QStringLiteral("wire "));
    EXPECT_EQ(QerdanCommandLine::Parse({}).command, QerdanCommandLine::Command::None);
    EXPECT_TRUE(QerdanCommandLine::Parse({ QStringLiteral("close_app") }).exactlyCloseApp);
    EXPECT_FALSE(QerdanCommandLine::Parse({ QStringLiteral("close_app ") }).exactlyCloseApp);
}

TEST(QerdanCommandLineTest, AProjectFileAloneOpensOnTheCalculationPage)
{
    // A double click hands the file over as the one argument; a blank in its path splits it in two.
    const QerdanCommandLine line = QerdanCommandLine::Parse({ QStringLiteral("/tmp/a"), QStringLiteral("b.QERDAN") });
    EXPECT_EQ(line.command, QerdanCommandLine::Command::OpenProject);
    EXPECT_EQ(line.parts, QStringList({ QStringLiteral("OpenProject"), QStringLiteral("/tmp/a b.QERDAN"), QStringLiteral("CALC") }));
    EXPECT_EQ(QerdanCommandLine::Parse({ QStringLiteral("/tmp/notes.txt") }).command, QerdanCommandLine::Command::None);
}

} // namespace
