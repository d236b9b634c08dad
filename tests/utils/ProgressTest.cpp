/*
 * Tests the progress base class, the jobs it runs and the guard that sets a final value.
 * RecordingProgress passes each call on to the base bodies, so the checks see the base class's own
 * range and value rules. Refused values show up only in the log, which is why the fixture points
 * the log at a temporary folder and the tests count its lines.
 */
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"
#include "zelk/utils/ThreadJob.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <string>
#include <vector>

using namespace Zelk::Utils;

namespace {

// A runner that only records what reaches it, calling the base bodies as every runner must.
class RecordingProgress : public Progress {
public:
    void Run(const std::wstring& label) override
    {
        labels.push_back(label);
        Progress::Run(label);
    }
    void SetRange(int minimum, int maximum) override { Progress::SetRange(minimum, maximum); }
    void SetValue(int value) override { Progress::SetValue(value); }

    // Gets one entry for each call of Run, so its size tells how often a job went through the
    // runner.
    std::vector<std::wstring> labels;
};

// Its message is the label the runner is given by RunJob. The progress may be null and is not
// owned, so it has to outlive the job.
class CountingJob : public ThreadJob {
public:
    explicit CountingJob(Progress* progress) : m_progress(progress) { SetMessage(L"Loading"); }
    void DoThreadJob() override
    {
        ++runs;
        if (m_progress)
            m_progress->Step();
    }
    int runs = 0;

private:
    Progress* m_progress;
};

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_logDir.IsValid());
        SetLogFilePrefix((m_logDir.Path() + QStringLiteral("/test")).toStdWString());
    }
    // Runs before m_logDir is destroyed, so the log no longer points into that folder when it
    // goes.
    void TearDown() override { SetLogFilePrefix(std::wstring()); }

    // Adds up the lines of all .log files, so the test need not know the name the logger chooses.
    // With no log written yet the count is 0.
    int CountLogLines() const
    {
        int lines = 0;
        const QDir dir(m_logDir.Path());
        for (const QString& name : dir.entryList({ QStringLiteral("*.log") }, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                lines += file.readAll().count('\n');
        }
        return lines;
    }
    std::string ReadLog() const
    {
        const QDir dir(m_logDir.Path());
        const QStringList names = dir.entryList({ QStringLiteral("*.log") }, QDir::Files);
        if (names.isEmpty())
            return {};
        QFile file(dir.filePath(names.first()));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    ZelkTest::TempDir m_logDir;
};

} // namespace

TEST_F(ProgressTest, ValueOnlyRisesWithinTheRange)
{
    struct Row {
        const char* name;
        std::vector<int> values; // after SetRange(0, 100); -1000 stands for Step()
        int expected;
        int rejected; // values logged as out of range
    };
    // Lies outside the range and is used by no row as a real value, so it cannot be mistaken for
    // one.
    constexpr int kStep = -1000;
    const Row rows[] = {
        { "rises", { 10, 50 }, 50, 0 },
        { "never goes down", { 50, 30 }, 50, 0 },
        { "maximum itself is fine", { 100 }, 100, 0 },
        { "above the maximum", { 40, 101 }, 40, 1 },
        { "negative counts as out of range", { 40, -1 }, 40, 1 },
        { "steps count up", { 98, kStep, kStep }, 100, 0 },
        { "step past the maximum", { 100, kStep }, 100, 1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The log goes on growing from row to row, so only the difference belongs to this row.
        const int linesBefore = CountLogLines();
        RecordingProgress progress;
        progress.SetRange(0, 100);
        for (int value : row.values) {
            if (value == kStep)
                progress.Step();
            else
                progress.SetValue(value);
        }
        // In the last row 100 is taken, then the step asks for 101: the value stays 100 and one
        // line is logged. A lower value within the range, as 30 after 50, is dropped without a
        // line.
        EXPECT_EQ(progress.GetValue(), row.expected);
        EXPECT_EQ(CountLogLines() - linesBefore, row.rejected);
    }
    EXPECT_NE(ReadLog().find(" Progress::SetValue out of range 101 from 100\n"), std::string::npos);
}

TEST_F(ProgressTest, SetRangeRestartsTheValue)
{
    RecordingProgress progress;
    progress.SetRange(0, 10);
    progress.SetValue(10);
    progress.SetRange(5, 20);
    // SetValue never lowers the value, but a new range does: 10 falls to the new minimum 5.
    EXPECT_EQ(progress.GetValue(), 5);
    EXPECT_EQ(progress.GetMaximum(), 20);
}

TEST_F(ProgressTest, RunJobRunsTheJobThroughTheRunner)
{
    RecordingProgress progress;
    progress.SetRange(0, 10);
    CountingJob job(&progress);
    progress.RunJob(&job);
    EXPECT_EQ(job.runs, 1);
    EXPECT_EQ(progress.labels, std::vector<std::wstring>({ L"Loading" }));
    // The job's single Step took the value from 0 to 1.
    EXPECT_EQ(progress.GetValue(), 1);

    // The stored job can be run again by a worker; a null job clears it and runs nothing.
    progress.RunStoredJob();
    EXPECT_EQ(job.runs, 2);
    progress.RunJob(nullptr);
    EXPECT_EQ(progress.GetJob(), nullptr);
    progress.RunStoredJob();
    EXPECT_EQ(job.runs, 2);
    // Neither RunStoredJob nor a null job goes through Run, so the label of the first RunJob is
    // still the only one.
    EXPECT_EQ(progress.labels.size(), 1u);
}

TEST_F(ProgressTest, GuardReportsTheFinalValueOnEveryWayOut)
{
    RecordingProgress progress;
    progress.SetRange(0, 100);
    // With fail set, the lambda leaves at 50 and the guard's destructor still brings the value to
    // 100. The guard has to accept a null sink too, as the last call passes one.
    auto readHalf = [](Progress* sink, bool fail) {
        ProgressValueGuard guard(sink, 100);
        if (sink)
            sink->SetValue(50);
        if (fail)
            return false;
        return true;
    };
    EXPECT_FALSE(readHalf(&progress, true));
    EXPECT_EQ(progress.GetValue(), 100);
    EXPECT_TRUE(readHalf(nullptr, false));
}
