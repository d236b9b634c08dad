#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/KeptApplicationLook.h"
#include "support/ReadFile.h"
#include "EnglishChosen.h"
#include "ModelFileFixtures.h"

#include "application/StartUp.h"
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/CustomViewWidget.h"
#include "zelk/components/volume/DICOMViewWidget.h"
#include "zelk/components/views/DoubleViewWidget.h"
#include "zelk/components/views/FourViewWidget.h"
#include "zelk/components/views/OcclusionViewWidget.h"
#include "zelk/components/views/OneViewWidget.h"
#include "zelk/components/views/SixViewWidget.h"
#include "zelk/components/window/STLImportDialog.h"
#include "zelk/components/views/SuperimpositionViewWidget.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include "support/StartedProgram.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedLayout>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Vexa::MainWindow;
using Vexa::StartUp;

namespace {

// Records the top-level windows in the order they are shown.
class ShowRecorder : public QObject {
public:
    ShowRecorder() { qApp->installEventFilter(this); }
    ~ShowRecorder() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow()) {
            const QString name = widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                                                : widget->objectName();
            if (!shown.contains(name))
                shown << name;
        }
        return false;
    }
    QStringList shown;
};

// The faces of each object with faces in the current case, in the scene's order.
std::vector<unsigned> MeshFaceCounts(const MainWindow& window)
{
    std::vector<unsigned> faces;
    const Zelk::Studies::Study* study = window.GetStudy();
    const Zelk::Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return faces;
    for (auto* item : ItemsOf(*scene).GetObjects())
        if (auto* object = dynamic_cast<const Zelk::Geometry::GeometryObject*>(item); object && object->GetFaceCount() > 0)
            faces.push_back(object->GetFaceCount());
    return faces;
}

// Starts the program with its working folders in a scratch folder of the test's own.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        m_documents = m_dir.FilePath(QStringLiteral("documents"));
        Settings::Instance().SetDocumentsDirectory(m_documents.toStdWString());
        StartUp::PrepareProcess();
    }
    void TearDown() override
    {
        Settings::Instance().SetDocumentsDirectory(std::wstring());
        Settings::Instance().SetAllowOnly1Copy(true);
        Zelk::Utils::SetLogFilePrefix(std::wstring());
        // The start-up applied its skin's style sheet and the language to the whole application.
        m_look.Restore();
    }
    QString ReadLog() const
    {
        return ZelkTest::ReadText(QString::fromStdWString(Zelk::Utils::GetLogFileName()));
    }

    ZelkTest::KeptApplicationLook m_look;
    ZelkTest::TempDir m_dir;
    QString m_documents;
    FakeUserDialogs m_dialogs;
};


} // namespace

TEST_F(StartUpTest, FirstStartShowsLanguageThenSplashThenTheMaximisedWindow)
{
    Settings::Instance().SetLanguage(0);
    ShowRecorder recorder;
    // The language dialog runs modally; answer it the way a user does.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == QLatin1String("LanguageDialog")) {
            if (auto* apply = modal->findChild<QAbstractButton*>(QStringLiteral("ApplyButton")))
                apply->click();
        }
    });
    answer.start(20);
    StartUp startUp;
    ASSERT_TRUE(startUp.Run({ QStringLiteral("vexaplan") }));
    answer.stop();

    EXPECT_EQ(recorder.shown.mid(0, 3),
        QStringList({ QStringLiteral("LanguageDialog"), QStringLiteral("SplashScreen"), QStringLiteral("Vexa::MainWindow") }));
    EXPECT_EQ(Settings::Instance().GetLanguage(), 1) << "Apply stores the first row, English";

    MainWindow* window = startUp.GetMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Vexaplan version 3.10.0_2026")));
    QStackedLayout* stack = window->GetCentralStack();
    ASSERT_EQ(stack->count(), 8);
    const std::type_info* expected[] = { &typeid(Zelk::Components::OneViewWidget),
        &typeid(Zelk::Components::FourViewWidget), &typeid(Zelk::Components::DoubleViewWidget),
        &typeid(Zelk::Components::SixViewWidget), &typeid(Zelk::Components::CustomViewWidget),
        &typeid(Zelk::Components::OcclusionViewWidget), &typeid(Zelk::Components::SuperimpositionViewWidget),
        &typeid(Zelk::Components::DICOMViewWidget) };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(typeid(*stack->widget(i)), *expected[i]) << "page " << i;
    EXPECT_EQ(stack->currentIndex(), 0);
    // Only the layout on show has made its 3D views.
    EXPECT_EQ(window->GetLayout(MainWindow::OneView)->GetViews().size(), 1u);
    EXPECT_TRUE(window->GetLayout(MainWindow::SixView)->GetViews().empty());

    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ZelkTest::kEffectWaitMs));
    const QString artefacts = QCoreApplication::applicationDirPath() + QStringLiteral("/../test-artifacts");
    QDir().mkpath(artefacts);
    EXPECT_TRUE(window->grab().save(artefacts + QStringLiteral("/vexaplan-first-start.png")));
}

TEST_F(StartUpTest, StartMakesTheWorkingFoldersAndLogsItsStart)
{
    Settings::Instance().SetLanguage(1);
    StartUp startUp;
    ASSERT_TRUE(startUp.Run({ QStringLiteral("vexaplan") }));

    const QDir data(m_documents + QStringLiteral("/Vexaplan"));
    for (const char* made : { "images", "autosave", "logs", "models", "dbmodels", "temporary", "macro", "interview",
             "cephalometry" })
        EXPECT_TRUE(data.exists(QLatin1String(made))) << made;
    for (const char* notMade : { "attachments", "upload", "palettes" })
        EXPECT_FALSE(data.exists(QLatin1String(notMade))) << notMade;

    const QString log = ReadLog();
    EXPECT_TRUE(QFileInfo(QString::fromStdWString(Zelk::Utils::GetLogFileName())).path().endsWith(QLatin1String("Vexaplan/logs")));
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral("^Vexaplan version 3\\.10\\.0_2026 \\d\\d:\\d\\d:\\d\\d Argc : 1$"),
        QRegularExpression::MultilineOption)))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Main window shown")));
}

TEST_F(StartUpTest, SecondCopyIsRefusedOnlyWhileOneCopyIsAllowed)
{
    Settings::Instance().SetLanguage(1);
    StartUp first;
    ASSERT_TRUE(first.Run({ QStringLiteral("vexaplan") }));

    StartUp second;
    EXPECT_FALSE(second.Run({ QStringLiteral("vexaplan") }));
    EXPECT_EQ(m_dialogs.criticals, QStringList { QStringLiteral("Vexaplan / Application is already running!") });
    EXPECT_FALSE(second.GetMainWindow()->isVisible());

    Settings::Instance().SetAllowOnly1Copy(false);
    StartUp third;
    EXPECT_TRUE(third.Run({ QStringLiteral("vexaplan") }));
    EXPECT_EQ(m_dialogs.criticals.size(), 1);
}

// "--help" answers in the chosen language, else in the desktop's when the program has it, as the
// windows do.
TEST_F(StartUpTest, HelpSpeaksTheChosenOrTheDesktopsLanguage)
{
    const QString program = ZelkTest::StartedProgram::Built(QStringLiteral("vexaplan"));
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    const struct {
        const char* name;
        const char* desktop; // LANG
        int chosen; // 0: no language chosen yet
        const char* usage;
        const char* helpLine;
    } cases[] = {
        { "German desktop, nothing chosen", "de_DE.UTF-8", 0, "Aufruf: vexaplan [",
            "  --help     diesen Text anzeigen und beenden" },
        { "German desktop, English chosen", "de_DE.UTF-8", 1, "Usage: vexaplan [", "  --help     show this text and end" },
        { "Russian chosen", "C.UTF-8", 5,
            "\u0418\u0441\u043f\u043e\u043b\u044c\u0437\u043e\u0432\u0430\u043d\u0438\u0435: vexaplan [",
            "  --version  \u043f\u043e\u043a\u0430\u0437\u0430\u0442\u044c \u0432\u0435\u0440\u0441\u0438\u044e" },
        { "a desktop language the program does not have", "pt_BR.UTF-8", 0, "Usage: vexaplan [",
            "  --version  show the version and end" },
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString config = m_dir.FilePath(QStringLiteral("config-%1").arg(++index));
        ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/Norvane")));
        if (c.chosen) {
            QFile store(config + QStringLiteral("/Norvane/Vexaplan.conf"));
            ASSERT_TRUE(store.open(QIODevice::WriteOnly));
            store.write(QByteArray("[General]\nLanguage=") + QByteArray::number(c.chosen) + '\n');
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_dir.Path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("ZELK_DOCUMENTS_DIR"), m_dir.FilePath(QStringLiteral("documents-%1").arg(index)));
        for (const char* name : { "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE" })
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), QLatin1String(c.desktop));
        environment.insert(QStringLiteral("LC_CTYPE"), QStringLiteral("C.UTF-8"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, { QStringLiteral("--help") });
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0);
        const QString answer = QString::fromUtf8(process.readAllStandardOutput());
        EXPECT_TRUE(answer.startsWith(QString::fromUtf8(c.usage))) << answer.toStdString();
        EXPECT_TRUE(answer.contains(QString::fromUtf8(c.helpLine))) << answer.toStdString();
    }
}

// The built program opens the file named on its command line; killed, its lock blocks no later start.
TEST_F(StartUpTest, BuiltProgramOpensItsCommandLineFileAndAKilledCopyBlocksNothing)
{
    const QString program = ZelkTest::StartedProgram::Built(QStringLiteral("vexaplan"));
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    const QString model = m_dir.FilePath(QStringLiteral("command line.qvr"));
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(model, ModelFileFixtures::Cube()));
    const QString config = m_dir.FilePath(QStringLiteral("config"));
    // English is chosen already, so no language dialog waits for an answer.
    ASSERT_TRUE(ModelFileFixtures::WriteEnglishChosen(config));

    ZelkTest::StartedProgram started(m_dir.Path(), config);
    started.Set(QStringLiteral("ZELK_DOCUMENTS_DIR"), m_documents);
    ASSERT_TRUE(started.Start(program, { model }));

    const QString expectedLine = QStringLiteral("Model file loaded: ") + model;
    const QString logPath = QString::fromStdWString(Zelk::Utils::GetLogFileName());
    const bool loaded = QTest::qWaitFor([&] { return ZelkTest::ReadText(logPath).contains(expectedLine); }, 90000);
    const QString lockPath = StartUp::GetLockFilePath();
    EXPECT_TRUE(QFileInfo::exists(lockPath));
    started.Kill();
    ASSERT_TRUE(loaded) << ZelkTest::ReadText(logPath).toStdString();

    EXPECT_TRUE(QFileInfo::exists(lockPath)) << "a killed copy leaves its lock behind";
    // The copy in this process has its own settings store: no language dialog may wait either.
    Settings::Instance().SetLanguage(1);
    StartUp next;
    EXPECT_TRUE(next.Run({ QStringLiteral("vexaplan") }));
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
}

// Started from any folder (the menu starts it in the home folder), the program with its hubs and
// packs writes its day log into its own logs folder and nothing into the folder it was started from.
// A "--" before the file ends the options, as a file manager may write it.
TEST_F(StartUpTest, BuiltProgramLogsIntoItsLogsFolderAndNothingIntoTheStartingFolder)
{
    const QString program = ZelkTest::StartedProgram::Built(QStringLiteral("vexaplan"));
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    const QString model = m_dir.FilePath(QStringLiteral("model.qvr"));
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(model, ModelFileFixtures::Cube()));
    const QString home = m_dir.FilePath(QStringLiteral("home"));
    const QString config = home + QStringLiteral("/.config");
    ASSERT_TRUE(ModelFileFixtures::WriteEnglishChosen(config));
    const QString working = m_dir.FilePath(QStringLiteral("started"));
    ASSERT_TRUE(QDir().mkpath(working));

    ZelkTest::StartedProgram started(home, config);
    started.Set(QStringLiteral("ZELK_DOCUMENTS_DIR"), m_documents);
    started.Process().setWorkingDirectory(working);
    ASSERT_TRUE(started.Start(program, { QStringLiteral("--"), model }));
    const QString logPath = m_documents + QStringLiteral("/Vexaplan/logs/Vexaplan")
        + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
    const bool loaded = QTest::qWaitFor(
        [&] { return ZelkTest::ReadText(logPath).contains(QStringLiteral("Model file loaded: ") + model); }, 90000);
    started.Kill();
    ASSERT_TRUE(loaded) << ZelkTest::ReadText(logPath).toStdString();
    EXPECT_EQ(QDir(working).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// After "--" a name that looks like one of Qt's own options is a file's: Qt takes no style (or
// platform plug-in folder) from it, and the program opens the file of that name.
TEST_F(StartUpTest, BuiltProgramOpensAFileNamedLikeAQtOptionAfterTheDashes)
{
    const QString program = ZelkTest::StartedProgram::Built(QStringLiteral("vexaplan"));
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    const QString working = m_dir.FilePath(QStringLiteral("started"));
    ASSERT_TRUE(QDir().mkpath(working));
    const QString model = QDir(working).filePath(QStringLiteral("-style=x.qvr"));
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(model, ModelFileFixtures::Cube()));
    const QString config = m_dir.FilePath(QStringLiteral("config"));
    ASSERT_TRUE(ModelFileFixtures::WriteEnglishChosen(config));

    ZelkTest::StartedProgram started(m_dir.Path(), config);
    started.Set(QStringLiteral("ZELK_DOCUMENTS_DIR"), m_documents);
    started.Process().setWorkingDirectory(working);
    ASSERT_TRUE(started.Start(program, { QStringLiteral("--"), QStringLiteral("-style=x.qvr") }));
    const QString logPath = m_documents + QStringLiteral("/Vexaplan/logs/Vexaplan")
        + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
    const bool loaded = QTest::qWaitFor(
        [&] { return ZelkTest::ReadText(logPath).contains(QStringLiteral("Model file loaded: ")); }, 90000);
    started.Kill();
    ASSERT_TRUE(loaded) << ZelkTest::ReadText(logPath).toStdString();
    EXPECT_TRUE(ZelkTest::ReadText(logPath).contains(QStringLiteral("Model file loaded: -style=x.qvr"))) << ZelkTest::ReadText(logPath).toStdString();
}

// A scan named on the command line, as the file manager's "Open with" names it, starts a new case
// through the model import: the options box comes up on the shown window and its OK imports the
// scan. The suffix counts whatever its case; a relative name is the working folder's. Of two scans
// the first is imported so, the second left.
TEST_F(StartUpTest, ScanOnTheCommandLineStartsANewCaseThroughTheImportOptions)
{
    const QString models = QStringLiteral("/usr/share/assimp/models/");
    ASSERT_TRUE(QFile::exists(models + QStringLiteral("STL/Wuson.stl"))) << "run scripts/install-deps.sh";
    // The scanner programs' own names: Byx keeps the scan of a record as "Model3D.STL".
    const QString upper = m_dir.FilePath(QStringLiteral("Model3D.STL"));
    ASSERT_TRUE(QFile::copy(models + QStringLiteral("STL/Wuson.stl"), upper));
    ASSERT_TRUE(QFile::copy(models + QStringLiteral("STL/Spider_binary.stl"), m_dir.FilePath(QStringLiteral("lower.stl"))));
    // Named without a suffix: the desktop types them by their first bytes and offers this program.
    const QString bare = m_dir.FilePath(QStringLiteral("scan"));
    ASSERT_TRUE(QFile::copy(models + QStringLiteral("STL/formatDetection"), bare));
    const QString barePly = m_dir.FilePath(QStringLiteral("upper jaw"));
    ASSERT_TRUE(QFile::copy(models + QStringLiteral("PLY/Wuson.ply"), barePly));
    const struct {
        const char* name;
        QString argument;
        QString expectedPath;
        unsigned faces;
        QString second; // a further argument, if any
    } cases[] = {
        { "text STL, upper-case suffix", upper, upper, 3732u, QString() },
        { "binary STL named relative to the working folder", QStringLiteral("lower.stl"),
            m_dir.FilePath(QStringLiteral("lower.stl")), 1368u, QString() },
        { "PLY", models + QStringLiteral("PLY/Wuson.ply"), models + QStringLiteral("PLY/Wuson.ply"), 3732u, QString() },
        { "OBJ", models + QStringLiteral("OBJ/WusonOBJ.obj"), models + QStringLiteral("OBJ/WusonOBJ.obj"), 3732u,
            QString() },
        { "two scans", upper, upper, 3732u, QStringLiteral("lower.stl") },
        { "text STL without a suffix", bare, bare, 1u, QString() },
        { "PLY without a suffix", barePly, barePly, 3732u, QString() },
    };
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.Path()));
    Settings::Instance().SetLanguage(1);
    m_dialogs.execDialogs = true;
    QStringList boxes;
    m_dialogs.beforeAccept = [&boxes](QDialog* dialog) {
        if (!QTest::qWaitForWindowExposed(dialog, ZelkTest::kEffectWaitMs))
            return;
        boxes << dialog->windowTitle();
        if (!qobject_cast<Zelk::Components::STLImportDialog*>(dialog))
            return;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("OK") && button->isVisible() && button->isEnabled()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        m_dialogs.criticals.clear();
        StartUp startUp;
        QStringList arguments { QStringLiteral("vexaplan"), c.argument };
        if (!c.second.isEmpty())
            arguments << c.second;
        ASSERT_TRUE(startUp.Run(arguments));
        MainWindow* window = startUp.GetMainWindow();
        EXPECT_FALSE(Settings::Instance().StartedWithHandOverFile) << "no hand-over without a caller's key";
        EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        EXPECT_EQ(boxes, QStringList { QStringLiteral("STL Import options") });
        EXPECT_TRUE(window->isVisible() && window->isMaximized());
        const Zelk::Studies::Study* study = window->GetStudy();
        ASSERT_NE(study, nullptr);
        EXPECT_EQ(MeshFaceCounts(*window), std::vector<unsigned> { c.faces });
        // A new case that holds the scan and has never been saved: a save asks for a name.
        EXPECT_TRUE(study->GetStudyPath().empty());
        EXPECT_FALSE(study->IsEmptyStudy());
        EXPECT_TRUE(ReadLog().contains(QStringLiteral("Model imported from '") + c.expectedPath + QLatin1Char('\'')))
            << ReadLog().toStdString();
    }
    QDir::setCurrent(before);
}

// A copy past its release year opens a scan from the command line with one box at a time: the
// outdated-version box first, the import options once it is answered. The real boxes come up and
// are answered in that order, as a user would; the import's OK waits for the version box, so boxes
// raised together are seen together however the machine is loaded.
TEST_F(StartUpTest, AnOutdatedCopyAsksOneBoxAtATimeForAScanOnTheCommandLine)
{
    const QString scan = QStringLiteral("/usr/share/assimp/models/STL/Wuson.stl");
    ASSERT_TRUE(QFile::exists(scan)) << "run scripts/install-deps.sh";
    Settings& settings = Settings::Instance();
    settings.SetLanguage(1);
    settings.FixCalendarYear(settings.GetVersionYear() + 1);
    Zelk::Components::UserDialogs::SetCurrent(nullptr);
    const QString version = QStringLiteral("VERSION");
    QStringList order;
    int mostAtOnce = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        int shown = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->isModal()) {
                ++shown;
                if (!order.contains(widget->windowTitle()))
                    order << widget->windowTitle();
            }
        mostAtOnce = std::max(mostAtOnce, shown);
        QWidget* front = QApplication::activeModalWidget();
        if (!front || !QTest::qWaitForWindowExposed(front, 0))
            return;
        const bool isVersion = front->windowTitle() == version;
        if (!isVersion && !order.contains(version))
            return;
        for (QPushButton* button : front->findChildren<QPushButton*>())
            if (button->text().remove(QLatin1Char('&')) == QLatin1String("OK") && button->isVisible() && button->isEnabled()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
    });
    watch.start(20);
    StartUp startUp;
    const bool started = startUp.Run({ QStringLiteral("vexaplan"), scan });
    MainWindow* window = startUp.GetMainWindow();
    const bool imported
        = started && QTest::qWaitFor([&] { return !MeshFaceCounts(*window).empty(); }, ZelkTest::kEffectWaitMs * 3);
    watch.stop();
    settings.FixCalendarYear(settings.GetVersionYear());
    Zelk::Components::UserDialogs::SetCurrent(&m_dialogs);
    ASSERT_TRUE(started);
    EXPECT_EQ(mostAtOnce, 1) << order.join(QStringLiteral(", ")).toStdString();
    // The import's progress follows them.
    EXPECT_EQ(order.mid(0, 2), (QStringList { version, QStringLiteral("STL Import options") }));
    ASSERT_TRUE(imported);
    EXPECT_EQ(MeshFaceCounts(*window), std::vector<unsigned> { 3732u });
}

// A file that is no scan is opened as a study file, as before; a damaged scan is named with the
// reason before any option is asked for, and no case is made of it.
TEST_F(StartUpTest, CommandLineFilesThatCannotOpenAreNamedWithTheirReason)
{
    QByteArray letter;
    while (letter.size() < 300)
        letter += "A letter to the laboratory, not a model.\n";
    // A binary STL whose header promises more facets than the file holds.
    QByteArray cut(80, ' ');
    cut += QByteArray("\x10\x00\x00\x00", 4);
    cut += QByteArray(50, '\0');
    const struct {
        const char* name;
        QString path;
        QString message;
    } cases[] = {
        { "no scan", m_dir.WriteFile(QStringLiteral("letter.txt"), letter),
            QStringLiteral("Loading error / Error during loading model file\n%1: not a study file, nor a laboratory "
                           "model file that could be read") },
        { "no scan, named without a suffix", m_dir.WriteFile(QStringLiteral("letter"), letter),
            QStringLiteral("Loading error / Error during loading model file\n%1: not a study file, nor a laboratory "
                           "model file that could be read") },
        { "text STL cut short", m_dir.WriteFile(QStringLiteral("Model3D.STL"), "solid m\nfacet normal 0 0 1\n outer loop\n vertex 0 0\n"),
            QStringLiteral("Loading error / Error during importing STL file\n%1: the text STL file cannot be read (bad vertex)") },
        { "binary STL cut short", m_dir.WriteFile(QStringLiteral("cut.stl"), cut),
            QStringLiteral("Loading error / Error during importing STL file\n%1: not an STL file: no text STL (it does not "
                           "start with \"solid\") nor a binary one (file shorter than its facet count)") },
        { "missing", m_dir.FilePath(QStringLiteral("gone.stl")),
            QStringLiteral("Loading error / Error during importing STL file\n%1: ") },
    };
    Settings::Instance().SetLanguage(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialogs.criticals.clear();
        const int dialogsBefore = m_dialogs.dialogsRun;
        StartUp startUp;
        ASSERT_TRUE(startUp.Run({ QStringLiteral("vexaplan"), c.path }));
        ASSERT_EQ(m_dialogs.criticals.size(), 1);
        EXPECT_TRUE(m_dialogs.criticals[0].startsWith(c.message.arg(c.path))) << m_dialogs.criticals[0].toStdString();
        EXPECT_EQ(m_dialogs.dialogsRun, dialogsBefore) << "no options are asked for a file that cannot be imported";
        EXPECT_TRUE(MeshFaceCounts(*startUp.GetMainWindow()).empty());
        EXPECT_TRUE(startUp.GetMainWindow()->isVisible());
    }
}
