/*
 * Tests the process helpers against real system programs. RunProcessWithOutput waits for its
 * program and gathers the output in a file, which the tests read back, while StartProcess hands
 * out a process id for the calls that query and end a process. The tests need a Unix system with
 * sh, echo, true and sleep under /bin.
 */
#include "zelk/utils/ProcessUtils.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

using namespace Zelk::Utils;

namespace {

// The marker tells a file that could not be opened from an empty one, which the "no output" row
// expects.
QByteArray ReadFileOrMissing(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(ProcessUtilsTest, RunProcessWithOutputCapturesOutputAndErrors)
{
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    struct Row {
        const char* name;
        std::string program;
        std::vector<std::string> arguments;
        QByteArray expected;
    } rows[] = {
        // Shell syntax inside an argument reaches the program untouched.
        { "arguments are not parsed by a shell", "/bin/echo", { "hello", "two words; $(false) `x` > y" },
            "hello two words; $(false) `x` > y\n" },
        { "standard error goes to the same file", "/bin/sh", { "-c", "echo out; echo err >&2" }, "out\nerr\n" },
        { "no output", "/bin/true", {}, "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The old text is longer than the output of the last two rows, so a file opened without
        // being emptied would keep its tail.
        const QString output = dir.WriteFile(QStringLiteral("out.txt"), "stale content that must go away");
        EXPECT_TRUE(RunProcessWithOutput(row.program, output.toStdString(), row.arguments, 0, true));
        EXPECT_EQ(ReadFileOrMissing(output), row.expected);
    }
    EXPECT_FALSE(QFile::exists(dir.FilePath(QStringLiteral("y"))));
}

TEST(ProcessUtilsTest, RunProcessWithOutputRefusesWhatItCannotStart)
{
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const std::string output = dir.FilePath(QStringLiteral("out.txt")).toStdString();
    EXPECT_FALSE(RunProcessWithOutput("/nonexistent/program", output, {}, 0, false));
    // The program exists here, so the refusal comes from the output file, whose folder is missing.
    EXPECT_FALSE(RunProcessWithOutput("/bin/true", dir.FilePath(QStringLiteral("no/such/dir/out.txt")).toStdString(), {}, 0, false));
}

TEST(ProcessUtilsTest, RunProcessWithOutputEndsAProcessPastItsTimeLimit)
{
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    // The exec in the command turns the shell into sleep under the same process id, so the kill
    // ends the sleep itself and leaves no child behind. The call is expected to return true even
    // though the program was killed.
    const QString output = dir.FilePath(QStringLiteral("out.txt"));
    QElapsedTimer timer;
    timer.start();
    // The limit leaves a loaded machine time to start the shell and write its line before the kill.
    EXPECT_TRUE(RunProcessWithOutput("/bin/sh", output.toStdString(), { "-c", "echo started; exec sleep 600" }, 3000, false));
    // Not a speed check: without the kill the call would wait the full ten minutes.
    EXPECT_LT(timer.elapsed(), 60000);
    EXPECT_EQ(ReadFileOrMissing(output), "started\n");
}

TEST(ProcessUtilsTest, StartFindAndTerminateAProcess)
{
    int pid = 0;
    ASSERT_TRUE(StartProcess("/bin/sleep", &pid, { "600" }, true));
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(IsProcessRunning(pid));
    EXPECT_TRUE(TerminateProcessById(pid));
    // There is no wait before this check, so the process must already count as gone when
    // TerminateProcessById returns.
    EXPECT_FALSE(IsProcessRunning(pid));
    EXPECT_FALSE(TerminateProcessById(pid));
}

TEST(ProcessUtilsTest, RefusesIdsThatAreNotOneProcess)
{
    int pid = 12345;
    EXPECT_FALSE(StartProcess("/nonexistent/program", &pid, {}, false));
    // A failed start leaves the caller's variable as it was.
    EXPECT_EQ(pid, 12345);
    // 0 and -1 would signal whole process groups, or every process we may signal.
    for (int id : { 0, -1, -12345 }) {
        SCOPED_TRACE(id);
        // To the POSIX kill call, -12345 means the process group 12345.
        EXPECT_FALSE(IsProcessRunning(id));
        EXPECT_FALSE(TerminateProcessById(id));
    }
}
