/*
 * Runs the error report end to end with nobody at the screen: a scratch log, a fixed clock and
 * counting callbacks are installed, and a hook on the dialogs presses the button each test has
 * queued. Tests enter through a guarded procedure of steps or call the display function directly,
 * then compare the decision, the trace of steps, the counters and the bytes of the log. The
 * settings and the handling switch are static, so the fixture installs them before each test and
 * resets them afterwards. The moc include at the end is needed because a class with Q_OBJECT is
 * defined in this source file.
 */
#include "programs/older/ErrorReport.h"
#include "programs/older/ErrorReportWindow.h"
#include "programs/older/ProcedureGuard.h"

#include "support/FakeUserDialogs.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using Older::ErrorDecision;
using Older::ErrorReport;
using Older::ProcedureGuard;
using Older::RunError;

// Records the files and addresses the report opens.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // The handler is found by its name through the meta-object, so the slot must stay called Open,
    // take a QUrl and live in a class with Q_OBJECT. Web addresses are not diverted, as the scheme
    // is "file".
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    // The handler table belongs to the whole process, so the entry goes away together with the
    // object it points to.
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened << url; }
};

// A report with its log in a scratch folder, a fixed clock, and the user's answers pressed on the
// window's buttons in turn.
class ErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Older::ErrorReportSettings settings;
        settings.programTitle = QStringLiteral("Byx");
        settings.logFilePath = m_dir.FilePath(QStringLiteral("Error.log.txt"));
        settings.texts = [] {
            Older::ErrorReportTexts texts;
            texts.windowTitle = QStringLiteral(" - Error reporting -");
            texts.repeatButton = QStringLiteral("Repeat");
            texts.endButton = QStringLiteral("Ends");
            return texts;
        };
        // The log writes this moment as 04/03/2026 09:05:07: day before month, every part padded
        // to two digits.
        settings.clock = [] { return QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)); };
        // The callback only counts, so the test process lives on after an End decision and can
        // look at the trace and the log.
        settings.endProgram = [this] { ++m_ends; };
        settings.showHelp = [this] { ++m_helps; };
        ErrorReport::Configure(settings);
        ErrorReport::SetHandlingOn(true);
        // The text is taken before any button is pressed. The cast is unchecked, so every dialog
        // shown in these tests has to be an ErrorReportWindow.
        m_dialogs.beforeAccept = [this](QDialog* dialog) {
            ++m_windows;
            m_shownTexts << static_cast<Older::ErrorReportWindow*>(dialog)->ErrorText();
            if (m_onWindow)
                m_onWindow(dialog);
            if (m_answers.isEmpty())
                return;
            // An answer is the number at the end of the button's object name: 0 repeats, 1
            // resumes, 2 leaves, 3 ends. Each window uses up one answer, so {0, 0} serves two
            // windows.
            auto* button = dialog->findChild<QPushButton*>(QStringLiteral("cmdAction%1").arg(m_answers.takeFirst()));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
        };
    }
    void TearDown() override
    {
        // The installed callbacks hold a pointer to this fixture, so they are replaced before it
        // is destroyed.
        ErrorReport::SetHandlingOn(false);
        ErrorReport::Configure(Older::ErrorReportSettings());
    }

    QList<QByteArray> LogLines() const
    {
        QList<QByteArray> lines = ZelkTest::ReadAll(m_dir.FilePath(QStringLiteral("Error.log.txt"))).split('\n');
        // A log that ends with a line end splits into one empty piece too many; without this step
        // one report would count as two lines.
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        return lines;
    }

    // Three statements, the second failing the given number of times; then the exit part.
    QStringList RunProcedure(int failures, int number = 53)
    {
        QStringList trace;
        ProcedureGuard guard(QStringLiteral("Modulo modTest.Sub.Run"));
        guard.Step([&]() -> ProcedureGuard::StepResult {
            trace << "first";
            return {};
        });
        guard.Step([&]() -> ProcedureGuard::StepResult {
            trace << "second";
            // The count drops on every run of the step. With 2 failures and two repeats it runs
            // three times: fail, fail, succeed.
            if (failures-- > 0)
                return RunError{number, QStringLiteral("File not found"), 0};
            return {};
        });
        // This call is made even after a leave or an end; the guard has to skip the body, and the
        // trace shows whether it did.
        guard.Step([&]() -> ProcedureGuard::StepResult {
            trace << "third";
            return {};
        });
        guard.Exit([&] { trace << "exit"; });
        return trace;
    }

    ZelkTest::TempDir m_dir;
    FakeUserDialogs m_dialogs;
    QList<int> m_answers;
    // Runs while the window is still open, before the queued answer is pressed.
    std::function<void(QDialog*)> m_onWindow;
    QStringList m_shownTexts;
    int m_windows = 0;
    int m_ends = 0;
    int m_helps = 0;
};

TEST_F(ErrorReportTest, DecisionsCarriedOutByTheGuard)
{
    struct Row {
        const char* name;
        int failures;
        QList<int> answers;
        QStringList trace;
        int windows;
        int ends;
    };
    const Row rows[] = {
        {"repeat runs the failing step again", 2, {0, 0}, {"first", "second", "second", "second", "third", "exit"}, 2, 0},
        {"resume goes on with the next", 5, {1}, {"first", "second", "third", "exit"}, 1, 0},
        {"leave runs the exit part only", 5, {2}, {"first", "second", "exit"}, 1, 0},
        {"end stops at once", 5, {3}, {"first", "second"}, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Reports are appended to the log, so it is removed for each row; otherwise the line count
        // would include the rows before.
        QFile::remove(m_dir.FilePath(QStringLiteral("Error.log.txt")));
        m_windows = m_ends = 0;
        m_answers = row.answers;
        EXPECT_EQ(RunProcedure(row.failures), row.trace);
        EXPECT_EQ(m_windows, row.windows);
        EXPECT_EQ(m_ends, row.ends);
        // One log line per report, also for the one that ends the program.
        EXPECT_EQ(LogLines().size(), row.windows);
    }
}

// The trace has no "exit": a quiet end skips the exit part, which a leave would still run.
TEST_F(ErrorReportTest, InvalidCallEndsQuietly)
{
    EXPECT_EQ(RunProcedure(1, RunError::kInvalidCall), (QStringList{"first", "second"}));
    EXPECT_EQ(m_windows, 0);
    EXPECT_FALSE(QFile::exists(m_dir.FilePath(QStringLiteral("Error.log.txt"))));
    EXPECT_EQ(ErrorReport::Display(RunError{5, "x", 0}, "here"), ErrorDecision::Quiet);
}

// With handling off the first error stays in the guard for the caller to fetch. Later steps return
// false even if their own body would succeed, and the exit part does not run.
TEST_F(ErrorReportTest, HandlingOffPassesTheErrorOn)
{
    ErrorReport::SetHandlingOn(false);
    ProcedureGuard guard(QStringLiteral("Modulo modTest.Sub.Run"));
    bool exitRan = false;
    EXPECT_FALSE(guard.Step([]() -> ProcedureGuard::StepResult { return RunError{13, "Type mismatch", 0}; }));
    EXPECT_FALSE(guard.Step([]() -> ProcedureGuard::StepResult { return {}; }));
    guard.Exit([&] { exitRan = true; });
    EXPECT_FALSE(exitRan);
    ASSERT_TRUE(guard.PassedError().has_value());
    EXPECT_EQ(guard.PassedError()->number, 13);
    EXPECT_EQ(m_windows, 0);
}

TEST_F(ErrorReportTest, LogLineBytes)
{
    // One answer for each of the two reports below.
    m_answers = {1, 1};
    ErrorReport::Display(RunError{53, QStringLiteral("File not found"), 0}, QStringLiteral("Form frmTest.Sub.Load"));
    ErrorReport::Display(RunError{3021, QString::fromUtf8("Nessun record corrente è"), 12},
        QStringLiteral("Modulo modByx.Sub.Record_Save"), QStringLiteral("Type=1||Key=Occ.Arco(0).X||Value=2"));
    // The section sign and the accented letter are one byte each, \xa7 and \xe8, not UTF-8 pairs.
    // The extra detail of the second report gets a line of its own, so a report can take two
    // lines.
    EXPECT_EQ(ZelkTest::ReadAll(m_dir.FilePath(QStringLiteral("Error.log.txt"))),
        QByteArray("04/03/2026 09:05:07 \xa7 Byx \xa7 Form frmTest.Sub.Load \xa7 File not found (53) in 0\r\n"
                   "04/03/2026 09:05:07 \xa7 Byx \xa7 Modulo modByx.Sub.Record_Save \xa7 Nessun record corrente \xe8"
                   " (3021) in 12\r\nType=1||Key=Occ.Arco(0).X||Value=2\r\n"));
    // The window shows the same text without date, program title and closing line end.
    EXPECT_EQ(m_shownTexts.value(1), QString::fromUtf8("Modulo modByx.Sub.Record_Save § Nessun record corrente è (3021)"
                                                       " in 12\r\nType=1||Key=Occ.Arco(0).X||Value=2"));
}

TEST_F(ErrorReportTest, UnwritableLogStillAsks)
{
    // Starts from a copy of the installed settings so that the clock, the texts and the counting
    // callbacks stay in force; only the path changes, to a folder that does not exist.
    Older::ErrorReportSettings settings = ErrorReport::Settings();
    settings.logFilePath = m_dir.FilePath(QStringLiteral("missing/Error.log.txt"));
    ErrorReport::Configure(settings);
    m_answers = {2};
    EXPECT_EQ(ErrorReport::Display(RunError{53, "x", 0}, "here"), ErrorDecision::Leave);
    EXPECT_EQ(m_windows, 1);
}

TEST_F(ErrorReportTest, WindowIconsCopyOpenLogAndHelp)
{
    UrlRecorder urls;
    m_onWindow = [](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral(" - Error reporting -"));
        EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("cmdAction0"))->text(), QStringLiteral("Repeat"));
        for (const char* name : {"imgIco0", "imgIco1", "imgIco2"})
            QTest::mouseClick(dialog->findChild<QToolButton*>(QString::fromLatin1(name)), Qt::LeftButton);
        // Escape does not close the report.
        QTest::keyClick(dialog, Qt::Key_Escape);
    };
    // Pressed after the hook has sent Escape. The End decision shows that the window was still
    // there to take it.
    m_answers = {3};
    EXPECT_EQ(ErrorReport::Display(RunError{53, QStringLiteral("File not found"), 0}, QStringLiteral("Form f.Sub.s")),
        ErrorDecision::End);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("Form f.Sub.s § File not found (53) in 0"));
    ASSERT_EQ(urls.opened.size(), 1);
    EXPECT_EQ(urls.opened[0], QUrl::fromLocalFile(m_dir.FilePath(QStringLiteral("Error.log.txt"))));
    EXPECT_EQ(m_helps, 1);
}

} // namespace

#include "ErrorReportTest.moc"
