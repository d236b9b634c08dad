// The built program on a desktop of its own: an X server, a window manager, and keys typed through
// the server's input extension, so they reach the window the window system has given the focus to,
// as a user's keys do.
#include "EnglishChosen.h"
#include "ModelFileFixtures.h"

#include "support/PrivateDisplay.h"
#include "support/StartedProgram.h"
#include "support/TempDir.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kWaitMs = 60000;

// xdotool on the test's display; its output, empty when it failed or found nothing.
QString Xdotool(const ZelkTest::PrivateDisplay& display, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.GetName());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The first shown window whose title matches the pattern; empty when there is none.
QString ShownWindow(const ZelkTest::PrivateDisplay& display, const QString& pattern)
{
    return Xdotool(display, { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern })
        .section(QLatin1Char('\n'), 0, 0);
}

QString WaitForWindow(const ZelkTest::PrivateDisplay& display, const QString& pattern)
{
    QString window;
    (void)QTest::qWaitFor([&] { return !(window = ShownWindow(display, pattern)).isEmpty(); }, kWaitMs);
    return window;
}

bool WaitForFocus(const ZelkTest::PrivateDisplay& display, const QString& window)
{
    return QTest::qWaitFor(
        [&] { return Xdotool(display, { QStringLiteral("getwindowfocus") }) == window; }, kWaitMs);
}

// What a user sees of the display: the shown windows by title and the one with the focus.
std::string Desktop(const ZelkTest::PrivateDisplay& display)
{
    QStringList shown;
    for (const QString& window : Xdotool(display, { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral(".") })
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        shown << window + QStringLiteral(" \"") + Xdotool(display, { QStringLiteral("getwindowname"), window }) + QLatin1Char('"');
    return QStringLiteral("shown: %1; the focus on %2").arg(shown.join(QStringLiteral(", ")), Xdotool(display, { QStringLiteral("getwindowfocus") })).toStdString();
}

void PressKeys(const ZelkTest::PrivateDisplay& display, const QString& keys)
{
    Xdotool(display, { QStringLiteral("key"), keys });
}

// Presses the keys until the condition holds: a key pressed while the progress dialog is still up
// goes to the dialog, which keeps it, as it would a user's; a dead key stays dead.
template <typename Condition>
bool PressUntil(const ZelkTest::PrivateDisplay& display, const QString& keys, Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    bool held = false;
    while (!held && timer.elapsed() < kWaitMs) {
        PressKeys(display, keys);
        held = QTest::qWaitFor(condition, 5000);
    }
    return held;
}

// Presses the keys on the window while it has the focus, until the condition holds: a key the
// window manager or the program had no moment for is pressed again, as a user does, but never once
// the focus has gone elsewhere (to the window below a closed one).
template <typename Condition>
bool PressOnWindowUntil(const ZelkTest::PrivateDisplay& display, const QString& window, const QString& keys, Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < kWaitMs) {
        if (Xdotool(display, { QStringLiteral("getwindowfocus") }) == window)
            PressKeys(display, keys);
        if (QTest::qWaitFor(condition, 5000))
            return true;
    }
    return condition();
}

// The test's own connection to the display, held while the test runs: an X server resets when its
// last client leaves, and a client connecting meanwhile is refused.
class DisplayLook {
public:
    explicit DisplayLook(const ZelkTest::PrivateDisplay& display)
        : m_connection(xcb_connect(display.GetName().toLatin1().constData(), nullptr))
    {
    }
    ~DisplayLook() { xcb_disconnect(m_connection); }
    DisplayLook(const DisplayLook&) = delete;
    DisplayLook& operator=(const DisplayLook&) = delete;

    bool IsOpen() const { return !xcb_connection_has_error(m_connection); }

    // Whether a window manager has taken charge of the screen: it names its own window on the root.
    bool ManagerRuns() const
    {
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        bool runs = false;
        if (atom && atom->atom) {
            xcb_get_property_reply_t* property = xcb_get_property_reply(m_connection,
                xcb_get_property(m_connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            runs = property && xcb_get_property_value_length(property) == 4;
            std::free(property);
        }
        std::free(atom);
        return runs;
    }

private:
    xcb_connection_t* m_connection;
};

// The window manager's own process on the display; it stops with the test.
class WindowManager {
public:
    WindowManager(const ZelkTest::PrivateDisplay& display, const QString& home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display.GetName());
        environment.insert(QStringLiteral("HOME"), home);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("openbox"), QStringList());
    }
    ~WindowManager()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    ::testing::AssertionResult Started(const DisplayLook& look)
    {
        if (m_process.waitForStarted(10000) && QTest::qWaitFor([&] { return look.ManagerRuns(); }, kWaitMs))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "openbox did not take charge of the display ("
            << (m_process.state() == QProcess::Running ? "still running" : "ended") << "): "
            << m_process.readAll().toStdString();
    }

private:
    QProcess m_process;
};

// vexaplan started on a study, on a desktop of the test's own with openbox, its main window shown
// with the focus.
class StartedProgramKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : { "openbox", "xdotool", "xprop" })
            ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                << tool << " not found: run scripts/install-deps.sh";
        ASSERT_FALSE(display.GetName().isEmpty()) << "Xvfb did not start";
        ASSERT_TRUE(dir.IsValid());
        look = std::make_unique<DisplayLook>(display);
        ASSERT_TRUE(look->IsOpen()) << "cannot connect to " << display.GetName().toStdString();
        manager = std::make_unique<WindowManager>(display, dir.Path());
        ASSERT_TRUE(manager->Started(*look));

        model = dir.FilePath(QStringLiteral("keys.vexa"));
        ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(model, ModelFileFixtures::Cube()));
        const QString config = dir.FilePath(QStringLiteral("config"));
        ASSERT_TRUE(ModelFileFixtures::WriteEnglishChosen(config));
        started = std::make_unique<ZelkTest::StartedProgram>(dir.Path(), config, display);
        started->Set(QStringLiteral("ZELK_DOCUMENTS_DIR"), dir.FilePath(QStringLiteral("documents")));
        ASSERT_TRUE(started->Start(ZelkTest::StartedProgram::Built(QStringLiteral("vexaplan")), { model }));

        // The title names the study once it is loaded.
        main = WaitForWindow(display, QStringLiteral("^Vexaplan .*keys$"));
        ASSERT_FALSE(main.isEmpty()) << "the main window never showed the study; " << Desktop(display);
        ASSERT_TRUE(WaitForFocus(display, main)) << "the window manager never gave the main window the focus; " << Desktop(display);
    }

    ZelkTest::PrivateDisplay display;
    ZelkTest::TempDir dir;
    std::unique_ptr<DisplayLook> look;
    std::unique_ptr<WindowManager> manager;
    QString model;
    std::unique_ptr<ZelkTest::StartedProgram> started;
    QString main;
};

// A window's property as xprop prints it ("NAME(TYPE) = value"); empty when it has none.
QString Property(const ZelkTest::PrivateDisplay& display, const QString& window, const char* name)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.GetName());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xprop"), { QStringLiteral("-id"), window, QLatin1String(name) });
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QString();
    const QString line = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return line.contains(QStringLiteral("not found")) ? QString() : line;
}

// A save runs behind the progress dialog, which shows and goes within moments. The keys typed after
// it must reach the main window's shortcuts: F1 opens the help, Shift+M the measurements' print
// preview, after every save, with other windows coming and going between.
TEST_F(StartedProgramKeysTest, ShortcutsStillAnswerAfterEverySave)
{
    struct Round {
        const char* keys;
        const char* window;
    };
    // The dialog does not go the same way each time: a few saves find the moment that went wrong.
    const Round help = { "F1", "^Help - " };
    const Round print = { "shift+m", "^Print Preview" };
    const Round rounds[] = { help, print, help, print, help, print, help, print, help, print };
    int index = 0;
    for (const Round& round : rounds) {
        SCOPED_TRACE(QStringLiteral("round %1: %2").arg(++index).arg(QLatin1String(round.keys)).toStdString());
        const QDateTime before = QFileInfo(model).lastModified();
        ASSERT_TRUE(PressUntil(display, QStringLiteral("ctrl+s"), [&] { return QFileInfo(model).lastModified() != before; }))
            << "Ctrl+S did not save; " << Desktop(display);
        QString opened;
        ASSERT_TRUE(PressUntil(display, QLatin1String(round.keys),
            [&] { return !(opened = ShownWindow(display, QLatin1String(round.window))).isEmpty(); }))
            << round.keys << " did nothing after the save";
        // Closed as a user closes it, once it has the focus; the main window has it back then.
        ASSERT_TRUE(WaitForFocus(display, opened)) << Desktop(display);
        ASSERT_TRUE(PressOnWindowUntil(display, opened, QStringLiteral("alt+F4"),
            [&] { return ShownWindow(display, QLatin1String(round.window)).isEmpty(); }))
            << "Alt+F4 did not close it; " << Desktop(display);
        ASSERT_TRUE(WaitForFocus(display, main));
    }
    EXPECT_TRUE(started->IsRunning());
}

} // namespace

namespace {

// A print preview's loop holds the main window. It asks for no minimise button and stands on the
// main window; minimised anyway, it comes back with the main window at once: the user closes it and
// reaches the menu.
TEST_F(StartedProgramKeysTest, AMinimisedPreviewComesBackWithTheMainWindow)
{
    QString preview;
    ASSERT_TRUE(PressUntil(display, QStringLiteral("shift+m"),
        [&] { return !(preview = ShownWindow(display, QStringLiteral("^Print Preview"))).isEmpty(); }))
        << "Shift+M opened no preview; " << Desktop(display);
    ASSERT_TRUE(WaitForFocus(display, preview));
    const QString transient = Property(display, preview, "WM_TRANSIENT_FOR");
    EXPECT_TRUE(transient.endsWith(QStringLiteral("0x") + QString::number(main.toULongLong(), 16)))
        << "the preview stands on " << transient.toStdString() << ", not on the main window " << main.toStdString();
    // The program asks for no minimise button (the Motif hints' functions leave it out: a close,
    // move and resize at most); openbox offers one all the same.
    const QStringList motif = Property(display, preview, "_MOTIF_WM_HINTS").section(QLatin1Char('='), 1).split(QLatin1Char(','));
    ASSERT_GE(motif.size(), 3) << "no Motif hints";
    bool read = false;
    const uint hinted = motif[0].trimmed().toUInt(&read, 16);
    const uint functions = motif[1].trimmed().toUInt(&read, 16);
    EXPECT_TRUE(hinted & 1u) << "the hints name no functions, so all of them are allowed";
    EXPECT_FALSE(functions & 8u) << "the functions include minimising";
    EXPECT_TRUE(functions & 32u) << "the functions leave out closing";

    // openbox takes the main window down with its preview, whichever of them is minimised (as its
    // title bar's button, a task bar or a key does it): the program brings both back at once, the
    // preview in front with the focus, with no window list to look for them in.
    const auto shown = [&] { return !ShownWindow(display, QStringLiteral("^Print Preview")).isEmpty()
                                 && !ShownWindow(display, QStringLiteral("^Vexaplan .*keys$")).isEmpty(); };
    const auto normal = [&](const QString& window) { return Property(display, window, "WM_STATE").contains(QStringLiteral("Normal")); };
    for (const QString& minimised : { preview, main }) {
        SCOPED_TRACE(minimised == preview ? "the preview minimised" : "the main window minimised");
        Xdotool(display, { QStringLiteral("windowminimize"), minimised });
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown() && normal(preview) && normal(main); }, kWaitMs))
            << "the program stayed hidden: preview " << Property(display, preview, "WM_STATE").toStdString() << ", main "
            << Property(display, main, "WM_STATE").toStdString() << "; " << Desktop(display);
        ASSERT_TRUE(WaitForFocus(display, preview)) << "the preview in front does not have the focus; " << Desktop(display);
    }
    ASSERT_TRUE(PressOnWindowUntil(display, preview, QStringLiteral("alt+F4"),
        [&] { return ShownWindow(display, QStringLiteral("^Print Preview")).isEmpty(); }))
        << "Alt+F4 did not close the preview; " << Desktop(display);
    ASSERT_TRUE(WaitForFocus(display, main));
    // The Help menu opens (one more window of the program shown), and its first entry opens the
    // handbook.
    const auto shownWindows = [&] {
        return Xdotool(display, { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--classname"),
                                    QStringLiteral("vexaplan") })
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .size();
    };
    const int before = shownWindows();
    ASSERT_TRUE(PressUntil(display, QStringLiteral("alt+h"), [&] { return shownWindows() > before; }))
        << "the main window's menu did not open";
    QString help;
    ASSERT_TRUE(PressUntil(display, QStringLiteral("Return"),
        [&] { return !(help = ShownWindow(display, QStringLiteral("^Help - "))).isEmpty(); }))
        << "the Help menu's entry did not answer";
    EXPECT_TRUE(started->IsRunning());
}

} // namespace

namespace {

// The first start asks for the language before any other window is shown. Minimised there (a key of
// the window manager, which offers the button whatever the program asks), it would leave nothing on
// screen and the program waiting for it: it comes back, and its Apply goes on to the main window.
TEST(StartedProgramFirstStartTest, TheLanguageQuestionMinimisedComesBack)
{
    for (const char* tool : { "openbox", "xdotool", "xprop" })
        ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            << tool << " not found: run scripts/install-deps.sh";
    ZelkTest::PrivateDisplay display;
    ASSERT_FALSE(display.GetName().isEmpty()) << "Xvfb did not start";
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    DisplayLook look(display);
    ASSERT_TRUE(look.IsOpen());
    WindowManager manager(display, dir.Path());
    ASSERT_TRUE(manager.Started(look));
    // A new user: no settings, so no language chosen yet.
    ZelkTest::StartedProgram started(dir.Path(), dir.FilePath(QStringLiteral("config")), display);
    started.Set(QStringLiteral("ZELK_DOCUMENTS_DIR"), dir.FilePath(QStringLiteral("documents")));
    ASSERT_TRUE(started.Start(ZelkTest::StartedProgram::Built(QStringLiteral("vexaplan")), {}));
    const QString question = WaitForWindow(display, QStringLiteral("^Change language$"));
    ASSERT_FALSE(question.isEmpty()) << "the language question never showed";
    ASSERT_TRUE(WaitForFocus(display, question));

    Xdotool(display, { QStringLiteral("windowminimize"), question });
    // Iconic for a moment at most, then shown again with the focus.
    const auto state = [&] { return Property(display, question, "WM_STATE"); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return state().contains(QStringLiteral("Normal"))
                                          && !ShownWindow(display, QStringLiteral("^Change language$")).isEmpty(); },
        kWaitMs))
        << state().toStdString();
    ASSERT_TRUE(WaitForFocus(display, question)) << "the question came back without the focus";
    EXPECT_TRUE(PressOnWindowUntil(display, question, QStringLiteral("Return"),
        [&] { return !ShownWindow(display, QStringLiteral("^Vexaplan ")).isEmpty(); }))
        << "Apply did not go on to the main window; " << Desktop(display);
    EXPECT_TRUE(started.IsRunning());
}

} // namespace

namespace {

// A new user on a German or Polish desktop: the first start's language question, which offers the
// desktop's language, asks in it, and its Apply goes on to the main window in that language.
TEST(StartedProgramFirstStartTest, TheLanguageQuestionSpeaksTheDesktopsLanguage)
{
    for (const char* tool : { "openbox", "xdotool" })
        ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            << tool << " not found: run scripts/install-deps.sh";
    const struct {
        const char* locale;
        const char* question;
        const char* window;
    } rows[] = {
        { "de_DE.UTF-8", "^Sprache ", "^Vexaplan Version " },
        { "pl_PL.UTF-8", "^Zmie", "^Vexaplan wersja " },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        ZelkTest::PrivateDisplay display;
        ASSERT_FALSE(display.GetName().isEmpty()) << "Xvfb did not start";
        ZelkTest::TempDir dir;
        ASSERT_TRUE(dir.IsValid());
        DisplayLook look(display);
        ASSERT_TRUE(look.IsOpen());
        WindowManager manager(display, dir.Path());
        ASSERT_TRUE(manager.Started(look));
        ZelkTest::StartedProgram started(dir.Path(), dir.FilePath(QStringLiteral("config")), display);
        started.Set(QStringLiteral("ZELK_DOCUMENTS_DIR"), dir.FilePath(QStringLiteral("documents")));
        started.Set(QStringLiteral("LC_ALL"), QLatin1String(row.locale));
        started.Set(QStringLiteral("LANG"), QLatin1String(row.locale));
        ASSERT_TRUE(started.Start(ZelkTest::StartedProgram::Built(QStringLiteral("vexaplan")), {}));
        const QString question = WaitForWindow(display, QStringLiteral("^(Change language|Sprache |Zmie)"));
        ASSERT_FALSE(question.isEmpty()) << "the language question never showed; " << Desktop(display);
        EXPECT_FALSE(ShownWindow(display, QLatin1String(row.question)).isEmpty()) << Desktop(display);
        ASSERT_TRUE(WaitForFocus(display, question));
        EXPECT_TRUE(PressOnWindowUntil(display, question, QStringLiteral("Return"),
            [&] { return !ShownWindow(display, QLatin1String(row.window)).isEmpty(); }))
            << "Apply did not go on to the main window in the language; " << Desktop(display);
    }
}

} // namespace
