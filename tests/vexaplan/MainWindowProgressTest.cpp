#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"

#include "mainwindow/MainWindow.h"

#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"
#include "zelk/utils/ThreadJob.h"

#include <QApplication>
#include <QGLContext>
#include <QOpenGLContext>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Vexa::MainWindow;

namespace {

// A job that reports progress as told and records what it saw on its thread.
class RecordingJob : public Zelk::Utils::ThreadJob {
public:
    RecordingJob(MainWindow& window, int maximum, std::vector<int> values)
        : m_window(window)
        , m_maximum(maximum)
        , m_values(std::move(values))
    {
        SetMessage(L"Cutting objects...");
    }

    void DoThreadJob() override
    {
        onGuiThread = QThread::currentThread() == qApp->thread();
        contextCurrent = QOpenGLContext::currentContext() != nullptr || QGLContext::currentContext() != nullptr;
        m_window.SetRange(0, m_maximum);
        for (int value : m_values) {
            m_window.SetValue(value);
            // The report is blocking, so the dialog already shows it; ask the GUI thread to look.
            QProgressDialog* dialog = m_window.GetProgressDialog();
            int shown = -1;
            bool visible = false;
            QMetaObject::invokeMethod(
                dialog, [&] { shown = dialog->value(), visible = dialog->isVisible(); }, Qt::BlockingQueuedConnection);
            shownValues.push_back(shown);
            dialogVisible = dialogVisible && visible;
        }
        contextCurrent = contextCurrent || QOpenGLContext::currentContext() != nullptr
            || QGLContext::currentContext() != nullptr;
        ran = true;
    }

    bool ran = false;
    bool onGuiThread = true;
    bool contextCurrent = true;
    bool dialogVisible = true;
    std::vector<int> shownValues;

private:
    MainWindow& m_window;
    int m_maximum;
    std::vector<int> m_values;
};

class MainWindowProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_window = std::make_unique<MainWindow>();
        m_window->resize(900, 760);
        ASSERT_TRUE(ZelkTest::ShowActive(m_window.get()));
        // The views' shared context is current on the GUI thread, as after any paint.
        QApplication::processEvents();
    }
    void TearDown() override { m_window.reset(); }

    FakeUserDialogs m_dialogs;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace

TEST_F(MainWindowProgressTest, JobRunsOnAWorkerBehindTheDialogAndAlwaysClosesIt)
{
    struct Row {
        const char* name;
        int maximum;
        std::vector<int> values;
        std::vector<int> shown;
    };
    const Row rows[] = {
        // At its maximum the dialog stays until the job ends: closed there, the next value would
        // show it again for a moment.
        { "reaches its maximum", 10, { 2, 5, 1, 10 }, { 2, 5, 5, 10 } },
        { "reports its maximum twice", 10, { 10, 10 }, { 10, 10 } },
        { "stops half way, as a failed job does", 10, { 3, 4 }, { 3, 4 } },
        { "reports nothing", 10, {}, {} },
        { "sends values above the maximum", 4, { 1, 9, 3 }, { 1, 1, 3 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingJob job(*m_window, row.maximum, row.values);
        m_window->RunJob(&job);
        EXPECT_TRUE(job.ran);
        EXPECT_FALSE(job.onGuiThread);
        EXPECT_FALSE(job.contextCurrent) << "a worker never holds an OpenGL context";
        EXPECT_EQ(job.shownValues, row.shown) << "the dialog's value never goes back";
        EXPECT_FALSE(m_window->GetProgressDialog()->isVisible()) << "closed when the job ended";
        EXPECT_FALSE(m_window->IsWorkerRunning());
        // The dialog was on screen while the job still had work to report.
        if (!row.values.empty()) {
            EXPECT_TRUE(job.dialogVisible);
        }
        EXPECT_EQ(m_window->GetProgressDialog()->labelText(), QStringLiteral("Cutting objects..."));
    }
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
}

TEST_F(MainWindowProgressTest, WindowStaysResponsiveWhileAJobRuns)
{
    // A job that waits for the GUI thread to run a timer: it finishes only if events are processed.
    class WaitingJob : public Zelk::Utils::ThreadJob {
    public:
        void DoThreadJob() override
        {
            for (int i = 0; i < 5000 && !ticked.load(); ++i)
                QThread::msleep(1);
        }
        std::atomic<bool> ticked { false };
    } job;
    QTimer::singleShot(20, [&job] { job.ticked.store(true); });
    m_window->RunJob(&job);
    EXPECT_TRUE(job.ticked.load());
}

TEST_F(MainWindowProgressTest, NestedJobRunsInsideTheRunningOne)
{
    // A job that hands another job to the same runner from its worker thread.
    struct Inner : Zelk::Utils::ThreadJob {
        void DoThreadJob() override { thread = QThread::currentThread(); }
        QThread* thread = nullptr;
    };
    struct Outer : Zelk::Utils::ThreadJob {
        explicit Outer(MainWindow& w) : window(w) {}
        void DoThreadJob() override
        {
            thread = QThread::currentThread();
            window.RunJob(&inner);
        }
        MainWindow& window;
        Inner inner;
        QThread* thread = nullptr;
    } outer(*m_window);
    m_window->RunJob(&outer);
    ASSERT_NE(outer.thread, nullptr);
    EXPECT_NE(outer.thread, qApp->thread());
    EXPECT_EQ(outer.inner.thread, outer.thread);
    EXPECT_FALSE(m_window->GetProgressDialog()->isVisible());
}

TEST_F(MainWindowProgressTest, ThreadErrorClosesTheDialogAndShowsTheText)
{
    m_window->GetProgressDialog()->show();
    m_window->ThreadError(QStringLiteral("Merging failed"));
    EXPECT_FALSE(m_window->GetProgressDialog()->isVisible());
    EXPECT_EQ(m_dialogs.criticals, QStringList { QStringLiteral("Error / Merging failed") });
}
