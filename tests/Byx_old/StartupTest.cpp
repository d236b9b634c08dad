// Start-up from a hand-over file: the patient and case, the project files, the turned and cached
// pictures stacked on the canvas, the reference lines, the language and the reasons to stop.
#include "CaseFixture.h"

#include "programs/Byx_old/case/CaseLoader.h"
#include "programs/Byx_old/case/Startup.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/model/Rounding.h"
#include "programs/Byx_old/windows/DrawingArea.h"
#include "programs/Byx_old/windows/MainWindow.h"
#include "programs/Byx_old/windows/ToothPicker.h"

#include "programs/older/IniFile.h"
#include "programs/older/SettingsFolder.h"

#include "older/MetafileBytes.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/LockedFolder.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <QAction>

#include <cmath>

#include <sys/stat.h>

using namespace ByxOld;

namespace {

// Shared ground for the start-up tests: some call the loader directly through Load, the others run
// a whole Startup with FakeUserDialogs standing in for the message boxes. The text offset belongs
// to the process and not to a test, so it is put back to 0 on both sides of each one.
class ByxOldStartupTest : public CaseFixture {
protected:
    void SetUp() override
    {
        CaseFixture::SetUp();
        // Fixes the drawing units at 15 to the pixel whatever the screen. The expected heights
        // below multiply by the same 15.0, so the upper picture's 46 pixels count as 690 units.
        SetTwipsPerPixel(15.0);
        TextTable::SetOffset(0);
    }
    // A test that started the program in English would otherwise leave its offset to the next one,
    // whose expected texts are Italian.
    void TearDown() override { TextTable::SetOffset(0); }

    // Loads the case; counts the pictures turned behind the wait window.
    CaseLoader::Result Load(Workspace& w)
    {
        // Counts this load only, so a test may load several times and read the turns of the last.
        // m_titles is not cleared and gathers the titles of every load in the test.
        m_turns = 0;
        return CaseLoader::Carica_Progetto(w, m_handOver, [this](const QString& title, const std::function<void()>& work) {
            m_titles << title;
            ++m_turns;
            work();
        });
    }

    int m_turns = 0;
    QStringList m_titles;
};

// Height in pixels of the upright box around a picture turned by the angle, rounded to a whole
// number. For 70 x 46 at -3 degrees: 70 * 0.0523 + 46 * 0.9986 = 3.66 + 45.94 = 49.60, so 50. The
// absolute values matter for negative angles; without them the two parts would subtract and give
// 42.
double TurnedHeight(QSize size, double degrees)
{
    const double t = Radians(degrees);
    return RoundEven(std::fabs(size.width() * std::sin(t)) + std::fabs(size.height() * std::cos(t)));
}

} // namespace

TEST_F(ByxOldStartupTest, TheCasePicturesAreStackedOnTheCanvas)
{
    Workspace w;
    const CaseLoader::Result result = Load(w);
    ASSERT_TRUE(result.ok) << result.errorText;
    EXPECT_EQ(w.patientLabel, QStringLiteral("Neri Ada (01/02/1985)"));
    EXPECT_EQ(w.caseLabel, QStringLiteral("Primo (03/04/2020)"));
    EXPECT_EQ(w.caseFolder, m_case + QLatin1Char('/'));
    // The load also changes the working directory, which is shared by the whole process.
    EXPECT_EQ(QDir::current(), QDir(m_case));
    EXPECT_EQ(w.scale, 12.5);
    EXPECT_EQ(w.upperAngle, 0);
    EXPECT_EQ(w.xrayAngle, 0);
    EXPECT_EQ(w.lowerAngle, -3) << "the upper angle minus the number read";
    EXPECT_EQ(w.dxA, -20);
    // The whole list is compared, so this checks the order as well as the number: one turn for
    // each picture, even for the two whose angle is 0.
    EXPECT_EQ(m_titles, (QStringList { QStringLiteral("Rotazione vista occlusale superiore"), QStringLiteral("Rotazione vista laterale"),
                            QStringLiteral("Rotazione vista occlusale inferiore") }));

    const QSize upper = PictureSize("upper.bmp"), xray = PictureSize("xray.jpg"), lower = PictureSize("lower.bmp");
    ASSERT_EQ(upper, QSize(70, 46));
    // The upper picture and the X-ray have angle 0 and keep their own height; only the lower one,
    // at -3 degrees, grows to its turned box.
    const double hu = upper.height() * 15.0, hx = xray.height() * 15.0, hl = TurnedHeight(lower, -3) * 15.0;
    EXPECT_EQ(w.lower->latoCopiaY, hl);
    // The canvas is a tenth higher than the three pictures together. With heights adding up to
    // 2000, H is 2200, the stack starts at 0.05 * 2200 = 110 and ends at 2110, leaving 90 below
    // it.
    const double H = 1.1 * (hu + hx + hl);
    EXPECT_DOUBLE_EQ(w.H, H);
    // The widest copy sets the width. As the pictures are centred, that one keeps a tenth of its
    // own width free on each side.
    EXPECT_DOUBLE_EQ(w.W, 1.2 * std::max({ w.upper->latoCopiaX, w.xray->latoCopiaX, w.lower->latoCopiaX }));
    for (const auto& picture : { w.upper, w.xray, w.lower }) {
        EXPECT_DOUBLE_EQ(picture->X, w.W / 2);
        EXPECT_DOUBLE_EQ(picture->x_0(), w.W / 2);
    }
    // Touching, the upper one 0.05 H below the top.
    EXPECT_DOUBLE_EQ(w.upper->Y - hu / 2, 0.05 * H);
    // Y is the middle of a picture, so half the height is taken off or added to reach its edges.
    EXPECT_DOUBLE_EQ(w.xray->Y - hx / 2, w.upper->Y + hu / 2);
    EXPECT_DOUBLE_EQ(w.lower->Y - hl / 2, w.xray->Y + hx / 2);

    // The lines run across the canvas.
    EXPECT_EQ(w.xrayLine->p1().X, 0);
    EXPECT_EQ(w.xrayLine->p2().X, w.W);
    EXPECT_DOUBLE_EQ(w.xrayLine->p1().Y, w.xray->Y);
    EXPECT_DOUBLE_EQ(w.upperMidline->p2().Y, w.upper->Y + 5);
    // The lower midline follows a point that turns with the picture. The point (30, 40) at -3
    // degrees gets the height 30 * -0.0523 + 40 * 0.9986 = 38.375. Its distance from 20 is then
    // taken from the upper line's offset of 5: 5 - (20 - 38.375) puts the line about 23.375 below
    // the middle of the lower picture.
    const double yA2 = 30 * std::sin(Radians(-3)) + 40 * std::cos(Radians(-3));
    EXPECT_NEAR(w.lowerMidline->p1().Y, w.lower->Y + 5 - (20 - yA2), 1e-9);
    EXPECT_EQ(w.lowerMidline->p2().X, w.W);
}

// The first load fills the cache and the second must live on it; then the cache is made invalid in
// two ways, by a missing picture and by a newer project file. Each load gets a fresh Workspace, so
// nothing can be carried over except through the case folder.
TEST_F(ByxOldStartupTest, TurnedPicturesAreCachedUntilTheirSourcesChange)
{
    Workspace first;
    ASSERT_TRUE(Load(first).ok);
    EXPECT_EQ(m_turns, 3);
    for (const char* name : { "Bitmap1.tmp", "Bitmap2.tmp", "Bitmap3.tmp" })
        EXPECT_TRUE(QFileInfo::exists(QDir(m_case).filePath(QString::fromLatin1(name)))) << name;

    Workspace second;
    const CaseLoader::Result cached = Load(second);
    ASSERT_TRUE(cached.ok);
    EXPECT_FALSE(cached.turned);
    EXPECT_EQ(m_turns, 0) << "no wait window, no turn";
    // The lower picture is the one really turned, so it shows best that the cached copy equals the
    // fresh one.
    EXPECT_EQ(second.lower->Copy(), first.lower->Copy());
    EXPECT_EQ(second.H, first.H);

    // One cached picture missing, or the project files newer than the cache: all three again.
    QFile::remove(QDir(m_case).filePath(QStringLiteral("Bitmap2.tmp")));
    Workspace third;
    EXPECT_TRUE(Load(third).turned);
    EXPECT_EQ(m_turns, 3);
    QFile project(QDir(m_case).filePath(QStringLiteral("Project.OU1")));
    // ReadWrite opens the file without emptying it, so the project stays readable; setFileTime
    // needs the file open.
    ASSERT_TRUE(project.open(QIODevice::ReadWrite));
    // A minute ahead, because the cache was written a moment ago and the current time might not
    // count as later on a file system with coarse time stamps.
    ASSERT_TRUE(project.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    project.close();
    Workspace fourth;
    EXPECT_TRUE(Load(fourth).turned);
}

TEST_F(ByxOldStartupTest, AReadOnlyCaseFolderIsWorkedOnWithoutTheCache)
{
    QStringList notices;
    Workspace w;
    CaseLoader::Result result;
    {
        // The lock object lives in this inner block only, so the checks on the folder come after
        // it is gone.
        ZelkTest::LockedFolder locked(m_case);
        // Folder permissions do not bind every account, root for one; there the test would prove
        // nothing.
        if (!locked.IsLocked())
            GTEST_SKIP() << "the case folder cannot be locked here";
        // Two loads in one run, with an empty wait callback, which the loader accepts. The result
        // kept is the second one's: it is still turned, as the first could leave no cache, yet the
        // notice is not repeated.
        for (int run = 0; run < 2; ++run)
            result = CaseLoader::Carica_Progetto(w, m_handOver, {}, [&](const QString& text) { notices << text; });
    }
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.turned);
    EXPECT_GT(w.H, 0);
    EXPECT_EQ(notices.size(), 1) << "said once a run";
    EXPECT_FALSE(QFileInfo::exists(QDir(m_case).filePath(QStringLiteral("Bitmap1.tmp"))));
}

TEST_F(ByxOldStartupTest, BrokenProjectFilesStopWithTheirText)
{
    // Each case replaces the files it gives bytes for; an empty array leaves the good file in
    // place. The upright lines have ends 0.0005 apart in X, so nearly vertical already counts as
    // vertical.
    struct Case {
        const char* what;
        QByteArray ou0, ou1, ou2;
        int text;
        // Only the start of the expected detail. Items are counted from 1 through the whole file,
        // commas and line ends alike: the first three lines of the short Project.OU1 hold 1 + 1 +
        // 1 items, the fourth brings them to 7 and the fifth to 10, so item 11 is missing.
        const char* detail;
    } cases[] = {
        { "wrong first item", "\"OUX\",\"upper.bmp\",\"lower.bmp\",\"xray.jpg\",12.5\r\n", {}, {}, 70,
            "Project.OU0 comincia con \"OUX\", non con \"OU0\"" },
        { "wrong first line", {}, "OU2\r\nx\r\nx\r\n10,20,30,40\r\n-100,5,100,5\r\n3\r\n", {}, 70, "Project.OU1 comincia con \"OU2\"" },
        { "upper midline upright", {}, "OU1\r\nx\r\nx\r\n10,20,30,40\r\n100,5,100.0005,90\r\n3\r\n", {}, 71,
            "Project.OU1: la linea mediana superiore è verticale" },
        { "X-ray line upright", {}, {}, "OU2\r\nx\r\n7,0,7.0005,100\r\n", 71, "Project.OU2: la linea della teleradiografia è verticale" },
        { "a number missing", {}, "OU1\r\nx\r\nx\r\n10,20,30,40\r\n-100,5,100\r\n", {}, 72, "Project.OU1: manca l'elemento 11" },
        { "a number that is none", {}, {}, "OU2\r\nx\r\n-200,zero,200,0\r\n", 72, "Project.OU2: l'elemento 4 non è un numero" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts all good files back first, so that the damage of the case before does not hide that
        // of this one.
        WriteProject();
        if (!c.ou0.isEmpty())
            Write("Project.OU0", c.ou0);
        if (!c.ou1.isEmpty())
            Write("Project.OU1", c.ou1);
        if (!c.ou2.isEmpty())
            Write("Project.OU2", c.ou2);
        Workspace w;
        const CaseLoader::Result result = Load(w);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.errorText, c.text);
        EXPECT_TRUE(result.detail.startsWith(QString::fromUtf8(c.detail))) << result.detail.toStdString();
        // The project files are checked before any picture is turned.
        EXPECT_EQ(m_turns, 0);
    }
    WriteProject();
    // A file that is absent altogether gives the same text number as one with an item missing.
    QFile::remove(QDir(m_case).filePath(QStringLiteral("Project.OU2")));
    Workspace w;
    EXPECT_EQ(Load(w).errorText, 72);
}

TEST_F(ByxOldStartupTest, TheCaseFolderEndsWithASeparator)
{
    for (const QString& directory : { m_case, m_case + QLatin1Char('/') }) {
        WriteHandOver(directory);
        Workspace w;
        // Reads the hand-over alone, without loading project or pictures.
        CaseLoader::Leggi_Parametri(w, m_handOver);
        EXPECT_EQ(w.caseFolder, m_case + QLatin1Char('/'));
    }
    // An empty command line reads every key as empty.
    Workspace w;
    CaseLoader::Leggi_Parametri(w, QString());
    EXPECT_EQ(w.caseFolder, QStringLiteral("/"));
    // The label keeps its fixed characters when its parts are empty: the blank between the two
    // names, the blank before the date and the brackets around it.
    EXPECT_EQ(w.patientLabel, QStringLiteral("  ()"));
}

TEST_F(ByxOldStartupTest, TheProgramEndsWithTheReasonShownInTheUsersLanguage)
{
    // The installation's DefLanguage, read from the system configuration folders.
    ZelkTest::TempDir system;
    // Kept for the end of the test, since the environment is shared with the tests that follow.
    const QByteArray savedDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_DIRS", system.Path().toLocal8Bit());
    // A hand-over naming a folder without the project files.
    ZelkTest::TempDir empty;
    WriteHandOver(empty.Path());
    const QString folder = QDir::toNativeSeparators(empty.Path() + QLatin1Char('/'));
    // The order of the cases matters: the setting written for the second stays in the system
    // folder, so the case without it has to come first.
    struct Case {
        const char* defLanguage;
        QString text;
    } cases[] = { { nullptr, QStringLiteral("Errore! / Errore di caricamento files progetto\n") + folder + QStringLiteral("\nProject.OU0 non si apre") },
        { "hex(4):10270000", QStringLiteral("Error! / Error loading project file\n") + folder + QStringLiteral("\nProject.OU0 cannot be opened") } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defLanguage ? c.defLanguage : "none");
        if (c.defLanguage) {
            QDir().mkpath(system.FilePath(QStringLiteral("Corvane/registry")));
            // The settings object ends with this block and writes its file then, before the
            // program starts and reads it.
            QSettings registry(system.FilePath(QStringLiteral("Corvane/registry/HKEY_LOCAL_MACHINE.ini")), QSettings::IniFormat);
            registry.setValue(QStringLiteral("Software/Corvane Applications/Programmi/DefLanguage"), QString::fromLatin1(c.defLanguage));
        }
        // Made anew for each case, so its list holds that case's messages only; comparing the
        // whole list also shows that exactly one box appeared.
        FakeUserDialogs dialogs;
        Startup startup;
        EXPECT_FALSE(startup.Run(m_handOver));
        EXPECT_EQ(dialogs.criticals, QStringList { c.text });
        EXPECT_EQ(startup.Window(), nullptr);
    }
    // Only EXPECT checks stand between the change and this line, so a failed one still gets here.
    // An ASSERT would return early and leave the variable naming this test's folder.
    qputenv("XDG_CONFIG_DIRS", savedDirs);
    TextTable::SetOffset(0);
}

// Started alone, or on a file that is no hand-over of a case, the program says that no project was
// given (text 72 first) and ends, naming no folder nobody chose.
TEST_F(ByxOldStartupTest, AStartWithoutAProjectSaysSoAndEnds)
{
    ZelkTest::TempDir other;
    const QString notHandOver = other.WriteFile(QStringLiteral("notes.txt"), "not a hand-over\n");
    const struct {
        QString argument;
        QString detail;
    } cases[] = {
        { QString(), QStringLiteral("Nessun progetto indicato: Byx_old si apre da Byx, su un caso della versione precedente.") },
        { notHandOver, QDir::toNativeSeparators(notHandOver) + QString::fromUtf8(" non è un file di passaggio che indichi la cartella di un caso.") },
        { other.FilePath(QStringLiteral("missing.ini")),
            QDir::toNativeSeparators(other.FilePath(QStringLiteral("missing.ini"))) + QString::fromUtf8(" non è un file di passaggio che indichi la cartella di un caso.") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument.toStdString());
        FakeUserDialogs dialogs;
        Startup startup;
        EXPECT_FALSE(startup.Run(c.argument));
        // Unlike a load that fails in a named folder, the detail follows the heading directly,
        // with no folder line between them. A missing file and one with other contents get the
        // same wording.
        EXPECT_EQ(dialogs.criticals, QStringList { QStringLiteral("Errore! / Errore di caricamento files progetto\n") + c.detail });
        EXPECT_EQ(startup.Window(), nullptr);
    }
}

TEST_F(ByxOldStartupTest, TheMainWindowOpensAtTheFirstStage)
{
    // Declared before the Startup, so it is destroyed after it and can still answer while the
    // program goes down.
    FakeUserDialogs dialogs;
    Startup startup;
    ASSERT_TRUE(startup.Run(m_handOver));
    MainWindow* window = startup.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("CORVANE: Modulo di costruzione dell'ostrane - Rel. ")));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - Neri Ada (01/02/1985) - Primo (03/04/2020)")));
    EXPECT_TRUE(window->Bar(QStringLiteral("Toolbar30"))->isVisible());
    for (const char* bar : { "Toolbar31", "Toolbar310", "Toolbar320", "Toolbar330" })
        EXPECT_FALSE(window->Bar(QString::fromLatin1(bar))->isVisible()) << bar;
    EXPECT_FALSE(window->UpperPicker()->isVisible());
    // The first stage has its twelve objects in the base view and no overlay yet.
    EXPECT_EQ(startup.State().baseView.oggetti.size(), 12u) << "pictures, lines, guide lines and marks";
    EXPECT_EQ(startup.State().overlay, nullptr);
    // Set before the close, because a question asked on closing needs its answer ready.
    dialogs.nextYes = true;
    window->close();
}

// Started as Byx starts it, the program speaks the language Byx runs in (the suite's "Lingua" of
// Byx.ini), with no machine-wide language written.
TEST_F(ByxOldStartupTest, TheProgramStartsInTheLanguageByxRunsIn)
{
    const QString ini = Older::SettingsFolder::IniFilePath();
    // The settings folder has to exist before the language can be written into its file.
    ASSERT_TRUE(Older::SettingsFolder::Ensure());
    const struct {
        const char* lingua;
        const char* title;
        const char* openTip;
    } cases[] = { { "EN", "CORVANE: ", "Load a previous project stage." },
        { "IT", "CORVANE: Modulo di costruzione dell'ostrane - Rel. ", "Caricamento fasi di progetto" } };
    // English first, then Italian in the same process, so the second pass also shows that the
    // language is switched back and not merely left at its default.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lingua);
        ASSERT_TRUE(Older::IniFile::Write(ini, QStringLiteral("Opzioni"), QStringLiteral("Lingua"), QLatin1String(c.lingua)));
        FakeUserDialogs dialogs;
        Startup startup;
        ASSERT_TRUE(startup.Run(m_handOver));
        MainWindow* window = startup.Window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ZelkTest::kEffectWaitMs));
        EXPECT_TRUE(window->windowTitle().startsWith(QLatin1String(c.title))) << window->windowTitle().toStdString();
        // The tool tip is what tells the languages apart for English: the title start expected
        // there, "CORVANE: ", also begins the Italian title.
        EXPECT_EQ(window->Key(QStringLiteral("Toolbar1"), QStringLiteral("Open"))->toolTip(), QString::fromUtf8(c.openTip));
        dialogs.nextYes = true;
        window->close();
    }
    // Removed so that the language chosen here does not reach the starts of later tests.
    QFile::remove(ini);
    TextTable::SetOffset(0);
}

// The turned pictures cached in the case folder are the program's temporary files: they go when it
// ends, the user closing its window.
TEST_F(ByxOldStartupTest, TheCachedPicturesGoWhenTheProgramEnds)
{
    const QStringList names = { QStringLiteral("Bitmap1.tmp"), QStringLiteral("Bitmap2.tmp"), QStringLiteral("Bitmap3.tmp") };
    {
        // The block ends the Startup too, so the checks after it see the folder as it is once
        // window and program object are both gone.
        FakeUserDialogs dialogs;
        Startup startup;
        ASSERT_TRUE(startup.Run(m_handOver));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(startup.Window(), ZelkTest::kEffectWaitMs));
        // Without this the absence checked at the end would prove nothing, since the files might
        // never have been written.
        for (const QString& name : names)
            EXPECT_TRUE(QFileInfo::exists(QDir(m_case).filePath(name))) << qPrintable(name);
        dialogs.nextYes = true;
        startup.Window()->close();
    }
    for (const QString& name : names)
        EXPECT_FALSE(QFileInfo::exists(QDir(m_case).filePath(name))) << qPrintable(name);
    EXPECT_TRUE(QFileInfo::exists(QDir(m_case).filePath(QStringLiteral("Project.OU0")))) << "the case's own files stay";
}

// A case whose X-ray is a Windows metafile opens with the picture drawn on the canvas.
TEST_F(ByxOldStartupTest, AMetafileXrayIsShownOnTheCanvas)
{
    // A green rectangle over the full 200 x 100 area, a colour that can be searched for on the
    // canvas afterwards.
    Write("xray.wmf", ZelkTest::MetafileRectangle(0, 0, 200, 100, 0x00FF00u));
    WriteProject("\"OU0\",\"upper.bmp\",\"lower.bmp\",\"xray.wmf\",12.5\r\n");
    FakeUserDialogs dialogs;
    Startup startup;
    ASSERT_TRUE(startup.Run(m_handOver));
    MainWindow* window = startup.Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ZelkTest::kEffectWaitMs));
    EXPECT_EQ(startup.State().xray->Originale().size(), QSize(200, 100));
    // Grabs the canvas and looks at every second pixel in both directions, about a quarter of
    // them, so 100 hits stand for roughly 400 green pixels. The limits are loose enough for shades
    // that scaling may bring.
    const auto green = [&] {
        const QImage shown = window->Picture1()->grab().toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); y += 2)
            for (int x = 0; x < shown.width(); x += 2) {
                const QColor c = shown.pixelColor(x, y);
                count += c.green() > 200 && c.red() < 60 && c.blue() < 60;
            }
        return count;
    };
    // An exposed window need not have painted its picture yet, so the canvas is grabbed until the
    // green appears. The count is then taken once more as the actual check.
    ZelkTest::WaitForEffect([&] { return bool(green() > 100); });
    ASSERT_TRUE(green() > 100) << "the metafile's green rectangle is not on the canvas";
    dialogs.nextYes = true;
    window->close();
}

// The pictures the project names go into the case's cache and out with the patient: only regular
// files of the case folder are loaded; a name leading elsewhere, a link out of it or a FIFO is
// refused by name, and nothing is cached.
TEST_F(ByxOldStartupTest, PictureNamesStayInTheCaseFolder)
{
    // A real picture in a folder beside the case, so that "../other/secret.bmp" and the link both
    // lead to a file that exists and are refused for where it lies, not for being missing.
    const QString other = m_dir.FilePath(QStringLiteral("Patient/other"));
    QDir().mkpath(other);
    ASSERT_TRUE(QFile::copy(QDir(m_case).filePath(QStringLiteral("upper.bmp")), QDir(other).filePath(QStringLiteral("secret.bmp"))));
    ASSERT_TRUE(QFile::link(QDir(other).filePath(QStringLiteral("secret.bmp")), QDir(m_case).filePath(QStringLiteral("link.bmp"))));
    // Opening a FIFO for reading waits for a writer. None ever comes here, so a loader that opened
    // it before looking at its kind would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(QDir(m_case).filePath(QStringLiteral("fifo.bmp"))).constData(), 0600), 0);
    const char* const names[] = { "../other/secret.bmp", "link.bmp", "fifo.bmp", "/etc/passwd", ".." };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Only the upper picture's name changes; the other two stay good, so the refusal can come
        // from this name alone.
        WriteProject(QByteArray("\"OU0\",\"") + name + "\",\"lower.bmp\",\"xray.jpg\",12.5\r\n");
        Workspace w;
        const CaseLoader::Result result = Load(w);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.errorText, 72);
        EXPECT_EQ(result.detail, QString::fromUtf8("Project.OU0 nomina l'immagine \"%1\", che non è un file della cartella del caso")
                                     .arg(QString::fromLatin1(name)));
        // One refused name stops the load before the first picture is cached.
        EXPECT_FALSE(QFileInfo::exists(QDir(m_case).filePath(QStringLiteral("Bitmap1.tmp"))));
    }
    // The project file itself a FIFO: refused as unreadable, not waited on.
    QFile::remove(QDir(m_case).filePath(QStringLiteral("Project.OU0")));
    ASSERT_EQ(mkfifo(QFile::encodeName(QDir(m_case).filePath(QStringLiteral("Project.OU0"))).constData(), 0600), 0);
    Workspace w;
    const CaseLoader::Result result = Load(w);
    EXPECT_EQ(result.errorText, 72);
    EXPECT_EQ(result.detail, QStringLiteral("Project.OU0 non si apre"));
}
