/*
 * Writes through the log's public calls and compares the resulting files, with the clock and the
 * file prefix replaced so that names and lines are exact. The fixture points the log at a new
 * folder and fixes the time; a test then logs, and reads the day's file back. Clock, file prefix
 * and line prefix are process-wide settings, so whatever a test changes beyond the fixture's own
 * reset it has to put back itself.
 */
#include "zelk/utils/Log.h"
#include "zelk/utils/LogLinePrefix.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/utils/ProgramLogPrefix.h"
#include "support/StartingFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <string>
#include <thread>
#include <vector>

using namespace Zelk::Utils;

namespace {

// The time FixedClock reports. A test assigns it to move to another day, but not while other
// threads are logging, since they read it without a lock.
QDateTime g_fixedNow;

QDateTime FixedClock() { return g_fixedNow; }

// Points the log into a fresh folder and pins the clock for one test.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        // The last part is no folder but the start of the file name: on 31 January 2026 the log is
        // logs/Vexaplan20260131.log.
        m_prefix = m_dir.Path() + QStringLiteral("/logs/Vexaplan");
        // The log does not create a missing folder but drops the line, so the folder has to exist
        // before the first message.
        QDir().mkpath(m_dir.Path() + QStringLiteral("/logs"));
        SetLogFilePrefix(m_prefix.toStdWString());
        // Month, hour, minute and second have one digit each, so the expected 01 and 09:03:07 also
        // prove the zero padding.
        g_fixedNow = QDateTime(QDate(2026, 1, 31), QTime(9, 3, 7));
        SetLogClock(&FixedClock);
    }
    void TearDown() override
    {
        SetLogClock(nullptr);
        SetLogFilePrefix(std::wstring());
    }

    // Returns the lines of a log file, or an empty list when it cannot be opened, which is how
    // tests see that nothing was written. The text ends in a line feed, so the split gives one
    // empty piece too many: "a\nb\n" becomes "a", "b" and "", and the last is removed.
    QStringList ReadLines(const QString& fileName) const
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.endsWith('\n'));
        // The file is opened without the Text flag, so a carriage return would reach this check
        // instead of being translated away.
        EXPECT_FALSE(bytes.contains('\r'));
        QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
        lines.removeLast();
        return lines;
    }

    ZelkTest::TempDir m_dir;
    QString m_prefix;
};

} // namespace

TEST_F(LogTest, LineHasPrefixTimeAndMessageInTheDaysFile)
{
    Log("value %d", 5);
    const QString fileName = m_prefix + QStringLiteral("20260131.log");
    EXPECT_EQ(QString::fromStdWString(GetLogFileName()), fileName);
    const QStringList lines = ReadLines(fileName);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("Vexaplan version 3.10.0_2026 09:03:07 value 5"));
}

TEST_F(LogTest, AProgramsOwnLinePrefixHeadsTheLinesUntilCleared)
{
    SetLogLinePrefix(L"Qerdan version 2.1.0.7");
    Log("one");
    // An empty prefix brings the default heading back. It also cleans up for later tests, as
    // TearDown does not touch the line prefix.
    SetLogLinePrefix(std::wstring());
    Log("two");
    const QStringList lines = ReadLines(m_prefix + QStringLiteral("20260131.log"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Qerdan version 2.1.0.7 09:03:07 one"));
    EXPECT_EQ(lines[1], QStringLiteral("Vexaplan version 3.10.0_2026 09:03:07 two"));
}

TEST_F(LogTest, MessagesFormatOnce)
{
    struct Row {
        const char* name;
        std::string expected;
    };
    // A path holding "%s" passed as an argument must not be formatted a second time.
    Log("open %s failed", "C:/data/100%s.stl");
    LogLastError();
    // Of these 2000 characters 1024 remain. The limit covers the message alone; the version and
    // time in front of it come on top.
    const std::string longText(2000, 'x');
    Log("%s", longText.c_str());
    // A file name holding a line break cannot start a line of its own.
    Log("Installer: %s failed", "/opt/a\nVexaplan version 3.10.0_2026 09:03:07 forged\r\t\x1b.zip");
    const Row rows[] = {
        { "percent in argument", "open C:/data/100%s.stl failed" },
        { "last error", "Last error : 0" },
        { "cut at the limit", std::string(1024, 'x') },
        { "control characters escaped", "Installer: /opt/a\\nVexaplan version 3.10.0_2026 09:03:07 forged\\r\\t\\x1b.zip failed" },
    };
    // Lines and rows are paired by position, so the calls above must stay in the order of the
    // rows.
    const QStringList lines = ReadLines(m_prefix + QStringLiteral("20260131.log"));
    ASSERT_EQ(lines.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].name);
        const QString prefix = QStringLiteral("Vexaplan version 3.10.0_2026 09:03:07 ");
        ASSERT_TRUE(lines[i].startsWith(prefix));
        EXPECT_EQ(lines[i].mid(prefix.size()).toStdString(), rows[i].expected);
    }
}

TEST_F(LogTest, MidnightStartsANewFile)
{
    g_fixedNow = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
    Log("before");
    // One second later the next line goes to Vexaplan20270101.log instead of Vexaplan20261231.log,
    // with no call to reopen the log: the day is taken from the clock for each line.
    g_fixedNow = QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0));
    Log("after");
    const QStringList before = ReadLines(m_prefix + QStringLiteral("20261231.log"));
    const QStringList after = ReadLines(m_prefix + QStringLiteral("20270101.log"));
    ASSERT_EQ(before.size(), 1);
    ASSERT_EQ(after.size(), 1);
    EXPECT_TRUE(before[0].endsWith(QStringLiteral(" 23:59:59 before")));
    EXPECT_TRUE(after[0].endsWith(QStringLiteral(" 00:00:00 after")));
}

TEST_F(LogTest, UnwritableFolderDropsTheMessage)
{
    SetLogFilePrefix((m_dir.Path() + QStringLiteral("/missing/Vexaplan")).toStdWString());
    Log("lost");
    EXPECT_FALSE(QFile::exists(m_dir.Path() + QStringLiteral("/missing")));
}

// Where a line lands from the log's own prefix and the program's: a plug-in's copy of the log sets
// none and follows its program; with no folder known, or a relative one, nothing is written, least of
// all into the folder the program was started from.
TEST_F(LogTest, LinesLandInTheOwnOrTheProgramsFolderAndNeverInTheWorkingFolder)
{
    struct Row {
        const char* name;
        QString own;
        QString program;
        QString expected; // empty: the line is dropped
    };
    const QString programPrefix = m_dir.Path() + QStringLiteral("/program/Byx");
    QDir().mkpath(m_dir.Path() + QStringLiteral("/program"));
    const Row rows[] = {
        { "no folder at all", QString(), QString(), QString() },
        { "a relative folder of its own", QStringLiteral("logs/Vexaplan"), QString(), QString() },
        { "a relative program folder", QString(), QStringLiteral("Byx"), QString() },
        { "the program's folder when it has none", QString(), programPrefix, programPrefix },
        { "its own folder before the program's", m_prefix, programPrefix, m_prefix },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ZelkTest::StartingFolder start;
        // A row without a program folder leaves the previous one in force, so the rows that need
        // none set must come first.
        if (!row.program.isEmpty())
            SetProgramLogFilePrefix(row.program.toStdWString());
        SetLogFilePrefix(row.own.toStdWString());
        Log("%s", row.name);
        // A relative prefix would resolve against the working folder, so a stray log file would
        // show up in this list.
        EXPECT_EQ(start.WorkingEntries(), QStringList());
        // Both candidate files are read for each row, so a line in the wrong folder, or in both,
        // is noticed.
        for (const QString& prefix : { m_prefix, programPrefix }) {
            const QStringList lines = ReadLines(prefix + QStringLiteral("20260131.log"));
            const bool wanted = prefix == row.expected;
            EXPECT_EQ(lines.size(), wanted ? 1 : 0) << prefix.toStdString();
            // EXPECT_EQ does not stop the test, so the list may still be empty here and lines[0]
            // needs the guard.
            if (wanted && !lines.isEmpty()) {
                EXPECT_TRUE(lines[0].endsWith(QLatin1String(row.name)));
            }
            // Otherwise the line that the fourth row leaves under programPrefix would be counted
            // in the fifth, which expects none there.
            QFile::remove(prefix + QStringLiteral("20260131.log"));
        }
    }
}

TEST_F(LogTest, ConcurrentWritersLeaveOnlyWholeLines)
{
    // The pattern below reads the thread number as a single digit, so this can be 10 at most.
    constexpr int kThreads = 8;
    constexpr int kLinesPerThread = 200;
    // Long payloads make a torn write visible as a broken pattern.
    const std::string payload(600, '#');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The counter t is copied because the loop changes it while threads run; payload can be a
        // reference because it outlives the joins.
        threads.emplace_back([t, &payload] {
            for (int i = 0; i < kLinesPerThread; ++i)
                Log("thread %d line %d %s end", t, i, payload.c_str());
        });
    }
    for (auto& thread : threads)
        thread.join();

    const QStringList lines = ReadLines(m_prefix + QStringLiteral("20260131.log"));
    ASSERT_EQ(lines.size(), kThreads * kLinesPerThread);
    const QRegularExpression pattern(QStringLiteral(
        "^Vexaplan version 3\\.10\\.0_2026 09:03:07 thread (\\d) line (\\d+) #{600} end$"));
    // Holds the line number due next from each thread. Together with the total of 1600, numbers
    // running 0, 1, 2 and so on per thread show that no line was lost, doubled or swapped, while
    // the threads may interleave freely.
    std::vector<int> nextLine(kThreads, 0);
    for (const QString& line : lines) {
        const auto match = pattern.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.left(120).toStdString();
        // Each thread's own lines keep their order.
        const int t = match.captured(1).toInt();
        EXPECT_EQ(match.captured(2).toInt(), nextLine[t]++);
    }
}
