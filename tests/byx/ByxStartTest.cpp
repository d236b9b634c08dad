// What the arch-diagram program does as it starts: the splash, the interface modes, the patient
// handed over on the command line and the one running copy.
#include "ArchiveFixture.h"

#include "programs/Byx/GeneralHelpers.h"
#include "programs/Byx/MainWindow.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/PatientArchive.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/SplashWindow.h"
#include "programs/older/DesktopDatabase.h"
#include "programs/older/IniFile.h"

#include "support/ActiveWindow.h"
#include "support/UrlRecorder.h"

#include "support/FakeUserDialogs.h"
#include "support/ReadFile.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QUrl>
#include <QFileInfo>
#include <QProcess>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Byx::PatientArchive;

TEST(SplashWindowTest, EscapeOrAClickClosesIt)
{
    for (const char* language : {"EN", "IT"}) {
        SCOPED_TRACE(language);
        Byx::SplashWindow splash(QString::fromLatin1(language), QStringLiteral("Street 1\r\nwww.example.org"));
        ASSERT_TRUE(ZelkTest::ShowActive(&splash));
        EXPECT_EQ(splash.EnglishArea()->isVisibleTo(&splash), QLatin1String(language) == QLatin1String("EN"));
        EXPECT_TRUE(splash.Version()->text().startsWith(QStringLiteral("Ver. ")));
        QTest::keyClick(&splash, Qt::Key_A);
        QTest::keyClick(&splash, Qt::Key_Return);
        EXPECT_TRUE(splash.isVisible()) << "other keys leave it open";
        QTest::keyClick(&splash, Qt::Key_Escape);
        EXPECT_FALSE(splash.isVisible());
        ASSERT_TRUE(ZelkTest::ShowActive(&splash));
        QTest::mouseClick(&splash, Qt::LeftButton, Qt::NoModifier, QPoint(250, 200));
        EXPECT_FALSE(splash.isVisible()) << "a click on the picture closes it";
    }
    // The release-notes link opens the notes and leaves the window.
    Byx::SplashWindow splash(QStringLiteral("EN"), QString());
    int opened = 0;
    splash.openReleaseNotes = [&] { ++opened; };
    ASSERT_TRUE(ZelkTest::ShowActive(&splash));
    QTest::mouseClick(splash.ReleaseNotes(), Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(splash.isVisible());
}

namespace {

class ByxStartTest : public ArchiveFixture {
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        AddPatient(QStringLiteral("Neri"), QStringLiteral("Ada"), QStringLiteral("00003"), QStringLiteral("1985-02-01"),
            QStringLiteral("F"));
        m_window = std::make_unique<Byx::MainWindow>(m_archive, m_db, m_record, m_options);
        ASSERT_TRUE(ZelkTest::ShowActive(m_window));
        m_window->FillListPazienti(-1);
    }

    Byx::ProjectRecord m_record;
    Byx::OptionsRecord m_options;
    std::unique_ptr<Byx::MainWindow> m_window;
};

} // namespace

TEST_F(ByxStartTest, InterfaceModesHideWhatTheyLeaveOut)
{
    const QString ini = m_dir.FilePath(QStringLiteral("Byx.ini"));
    struct Case {
        const char* mode;
        bool casesTab;
        bool caseEditing;
    } cases[] = {{"0", false, false}, {"1", true, false}, {"2", true, true}, {"", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Older::IniFile::Write(ini, QStringLiteral("Opzioni"), QStringLiteral("ModalitaFunzionamento"), QString::fromLatin1(c.mode));
        m_window->InizializzaInterfaccia(ini);
        EXPECT_EQ(m_window->Tabs()->isTabVisible(2), c.casesTab);
        for (const char* name : {"cmdProgettoNuovo", "cmdProgettoModifica", "cmdProgettoDuplica", "cmdProgettoCancella"})
            EXPECT_EQ(!m_window->Button(name)->isHidden(), c.caseEditing) << name;
        EXPECT_FALSE(m_window->Button("cmdProgettoBloccaSiNo")->isHidden());
    }
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Obrin: Digital Models Archive and Brylan 2020 - Rel. 3.10.0_2026"));
}

TEST_F(ByxStartTest, APatientOnTheCommandLineIsOpenedOrAdded)
{
    // Known: selected and opened on the models tab.
    m_window->Elabora_Parametri({"Neri", "Ada", "01/02/1985", "F"});
    EXPECT_EQ(m_window->Tabs()->currentIndex(), 1);
    EXPECT_EQ(m_record.paziente.cognome, QStringLiteral("Neri"));
    EXPECT_EQ(PatientRows(), 1);

    // Three parts change nothing; a birth date that is no date adds nobody.
    m_window->Tabs()->setCurrentIndex(0);
    m_window->Elabora_Parametri({"Neri", "Ada", "01/02/1985"});
    EXPECT_EQ(m_window->Tabs()->currentIndex(), 0);
    m_window->Elabora_Parametri({"Blu", "Leo", "yesterday", "M"});
    EXPECT_EQ(PatientRows(), 1);

    // Unknown: added with a new folder after the largest, then opened.
    m_window->Elabora_Parametri({"Blu", "Leo", "03/04/2010", "M"});
    EXPECT_EQ(PatientRows(), 2);
    EXPECT_TRUE(QFileInfo(m_archive.PatientFolder(QStringLiteral("00004"))).isDir());
    EXPECT_EQ(m_record.paziente.cognome, QStringLiteral("Blu"));
    EXPECT_EQ(m_record.paziente.nascita, QDate(2010, 4, 3));
    EXPECT_EQ(m_window->Tabs()->currentIndex(), 1);
}

// The build's programs, offscreen on a scratch home.
class ByxOnAScratchHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(m_bin + QStringLiteral("Byx")))
            GTEST_SKIP() << "Byx is not built";
        m_environment.insert(QStringLiteral("HOME"), m_home.Path());
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.FilePath(QStringLiteral(".config")));
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_environment.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
    }

    const QString m_bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/");
    ZelkTest::TempDir m_home;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

// The program itself on the archive a first start makes.
class ByxProgramTest : public ByxOnAScratchHome {
protected:
    void SetUp() override
    {
        ByxOnAScratchHome::SetUp();
        if (IsSkipped())
            return;
        QProcess make;
        make.start(m_bin + QStringLiteral("byx_make_archive"), {m_archive});
        ASSERT_TRUE(make.waitForFinished(20000));
        ASSERT_EQ(make.exitCode(), 0);
    }
    // A copy of the program on the scratch home, with the arguments.
    void Start(QProcess& program, const QStringList& arguments)
    {
        program.setProcessEnvironment(m_environment);
        program.start(m_bin + QStringLiteral("Byx"), arguments);
    }
    // Asks a copy still running to end, and kills it when it does not.
    static void End(QProcess& program)
    {
        program.terminate();
        if (!program.waitForFinished(5000))
            program.kill();
    }

    const QString m_archive = m_home.FilePath(QStringLiteral("Documents/tByx"));
};

// A second copy hands its command line over and ends.
TEST_F(ByxProgramTest, StartsOnItsArchiveAndKeepsOneCopy)
{
    QProcess first;
    Start(first, QStringList());
    ASSERT_TRUE(first.waitForStarted(10000));
    // The first copy holds the lock once it has started far enough.
    const QString lockFile = m_home.FilePath(QStringLiteral(".config/TByx/Byx.lock"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(lockFile); }, 30000));
    EXPECT_FALSE(first.waitForFinished(1000)) << "the first copy keeps running";
    // A first start made the settings folder and took the template the build put beside the program.
    EXPECT_EQ(ZelkTest::ReadAll(m_home.FilePath(QStringLiteral(".config/TByx/Byx.new"))),
        ZelkTest::ReadAll(m_bin + QStringLiteral("Byx.new")));
    EXPECT_FALSE(ZelkTest::ReadAll(m_bin + QStringLiteral("Byx.new")).isEmpty());

    QProcess second;
    Start(second, {QStringLiteral("Neri/|\\Ada/|\\01/02/1985/|\\F")});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(Older::IniFile::Read(m_home.FilePath(QStringLiteral(".config/TByx/Byx.ini")), QStringLiteral("Cmd"),
                  QStringLiteral("Cmd")),
        QStringLiteral("Neri/|\\Ada/|\\01/02/1985/|\\F"));
    // The first copy added the handed-over patient to the archive.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QFileInfo(QDir(m_archive).filePath(QStringLiteral("Projects/Paziente00001"))).isDir(); }, 30000));
    End(first);
}

// Started from any folder (the menu starts it in the home folder), the program leaves nothing there:
// its day log is in the settings folder.
TEST_F(ByxProgramTest, StartedFromAFolderItLeavesNothingThere)
{
    const QString working = m_home.FilePath(QStringLiteral("started"));
    ASSERT_TRUE(QDir().mkpath(working));
    QProcess program;
    program.setWorkingDirectory(working);
    Start(program, QStringList());
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString lockFile = m_home.FilePath(QStringLiteral(".config/TByx/Byx.lock"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(lockFile); }, 30000));
    End(program);
    EXPECT_EQ(QDir(working).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// The program itself with an open archive beside the secured one: the patient it is started with
// goes into the open one, which needs no workgroup file but still wants it there.
TEST_F(ByxProgramTest, TheOpenArchiveIsUsedWhenItIsThere)
{
    const QString secured = QDir(m_archive).filePath(QStringLiteral("Database/Data.mdb"));
    const QString open = QDir(m_archive).filePath(QStringLiteral("Database/Data_open.mdb"));
    ASSERT_TRUE(QFile::copy(secured, open));
    const QByteArray securedBefore = ZelkTest::ReadAll(secured);

    QProcess program;
    Start(program, {QStringLiteral("Neri/|\\Ada/|\\01/02/1985/|\\F")});
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto patients = [](const QString& database) {
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"), {database, QStringLiteral("SELECT Cognome FROM Pazienti")});
        shell.waitForFinished(10000);
        return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return patients(open) == QLatin1String("Neri"); }, 30000)) << qPrintable(patients(open));
    EXPECT_EQ(ZelkTest::ReadAll(secured), securedBefore) << "the secured archive is not opened";
    End(program);
}

TEST_F(ByxStartTest, AnOutdatedPlanningProgramOffersItsDownload)
{
    ZelkTest::TempDir empty;
    EXPECT_FALSE(Byx::GeneralHelpers::CheckMainProgramVersion(empty.Path())) << "no planning program there";
    UrlRecorder recorder(QStringLiteral("https"));
    QLabel* label = m_window->InfoLabel("lbl_info_vexa_version");
    m_window->ShowMainProgramState(true, true, QStringLiteral("https://download.example.org/vexaplan"));
    EXPECT_EQ(label->text(), QStringLiteral("Vexaplan program is updated"));
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(recorder.opened.isEmpty()) << "an up-to-date program opens nothing";
    m_window->ShowMainProgramState(false, true, QStringLiteral("https://download.example.org/vexaplan"));
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QTest::mouseClick(label, Qt::LeftButton);
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0].host(), QStringLiteral("download.example.org"));

    // A copy from the package names the package manager and opens no page.
    m_window->ShowMainProgramState(false, true, QStringLiteral("https://download.example.org/vexaplan"), true);
    EXPECT_EQ(label->text(), QStringLiteral("Vexaplan program is not updated: it is updated through the system's package manager"));
    EXPECT_FALSE(label->font().underline());
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(recorder.opened.size(), 1);
}


// The menu entry's launcher on a fresh home, with the build's programs; each run ends at Byx's
// first window (ZELK_SMOKE_QUIT), its boxes answered on the way.
class ByxLauncherTest : public ByxOnAScratchHome {
protected:
    void SetUp() override
    {
        ByxOnAScratchHome::SetUp();
        m_environment.insert(QStringLiteral("VEXA_PROGRAM_FOLDER"), m_bin);
        m_environment.insert(QStringLiteral("ZELK_SMOKE_QUIT"), QString());
        // Offscreen without a display: given one, the platform loads Mesa's driver for its GL
        // context and unloads it again, and the leak checker then counts the driver's own
        // allocations against Byx, unnamed.
        m_environment.remove(QStringLiteral("DISPLAY"));
    }
    // The launcher's output once it has ended; the limit only keeps a launcher that hangs from
    // holding the suite.
    QString Run(const QStringList& arguments, int& exitCode)
    {
        QProcess launcher;
        launcher.setProcessEnvironment(m_environment);
        launcher.setWorkingDirectory(m_home.Path());
        launcher.start(QStringLiteral("sh"), QStringList { QStringLiteral(VEXA_BYX_LAUNCHER) } + arguments);
        if (!launcher.waitForFinished(120000)) {
            launcher.kill();
            launcher.waitForFinished(5000);
            exitCode = -1;
        } else {
            exitCode = launcher.exitCode();
        }
        return QString::fromLocal8Bit(launcher.readAllStandardOutput() + launcher.readAllStandardError());
    }
    QString Archive() const { return m_home.FilePath(QStringLiteral("Documents/tByx/Database/Data.mdb")); }
};

// A Byx.ini that is a pipe is never read by the launcher, which would wait on it for good: Byx
// starts, sets the pipe aside with its box and shows its window.
TEST_F(ByxLauncherTest, ASettingsFileThatIsAPipeNeverHoldsTheStart)
{
    const QString settings = m_home.FilePath(QStringLiteral(".config/TByx/Byx.ini"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).absolutePath()));
    ASSERT_TRUE(ZelkTest::MakeFifo(settings));
    int exitCode = 0;
    const QString output = Run({}, exitCode);
    EXPECT_EQ(exitCode, 0) << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("answered: "))) << "Byx's box on the pipe: " << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("shown: "))) << qPrintable(output);
    EXPECT_FALSE(QFileInfo(settings + QStringLiteral(".unreadable")).isFile()) << "the pipe set aside, not a copy";
    EXPECT_TRUE(QFileInfo::exists(settings + QStringLiteral(".unreadable")));
    EXPECT_TRUE(QFileInfo(settings).isFile()) << "a fresh settings file in its place";
    EXPECT_TRUE(QFileInfo(Archive()).isFile());
}

// "--" ends the options: the file after it is no option, and the first archive is made for it.
TEST_F(ByxLauncherTest, TwoDashesEndTheOptionsAndTheArchiveIsMade)
{
    const QString model = m_home.FilePath(QStringLiteral("x.stl"));
    {
        QFile file(model);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("solid x\nendsolid x\n");
    }
    int exitCode = 0;
    const QString output = Run({ QStringLiteral("--"), QStringLiteral("x.stl") }, exitCode);
    EXPECT_TRUE(QFileInfo(Archive()).isFile()) << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("shown: "))) << "Byx ran on it: " << qPrintable(output);
}

// The archive maker's --help prints its usage and makes nothing; another option is refused, not
// taken for a folder's name.
TEST_F(ByxLauncherTest, TheArchiveMakersHelpMakesNothing)
{
    for (const char* option : { "--help", "-h", "--folder" }) {
        SCOPED_TRACE(option);
        QProcess make;
        make.setWorkingDirectory(m_home.Path());
        make.start(m_bin + QStringLiteral("byx_make_archive"), { QString::fromLatin1(option) });
        ASSERT_TRUE(make.waitForFinished(20000));
        const bool help = std::string(option) != "--folder";
        EXPECT_EQ(make.exitCode(), help ? 0 : 2);
        EXPECT_TRUE(QString::fromLocal8Bit(help ? make.readAllStandardOutput() : make.readAllStandardError())
                        .startsWith(QStringLiteral("usage: byx_make_archive FOLDER")));
        EXPECT_EQ(QDir(m_home.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
}
