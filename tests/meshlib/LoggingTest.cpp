/*
 * Checks the text and filtering of log lines: time stamp, level tag, value formatting, call site
 * and indentation. Most tests open a LogCapture, log through the public functions or the error
 * macro, and examine the collected lines. As the time stamp varies from run to run, AfterTimeStamp
 * cuts it off or the test searches within the line; FormatTimeStamp is tested directly with tick
 * counts made by Ticks.
 */
#include "meshlib/LogCapture.h"

#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/LoggingScope.h"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

using MeshLibTest::LogCapture;

namespace {

// Ticks of 100 ns since 1970 for a UTC date and time (days from civil, for the expectations only).
std::int64_t Ticks(int year, unsigned month, unsigned day, int hour, int minute, int second, int millisecond = 0)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(year - era * 400);
    // For 2024-2-29 the year is 2023, yoe 23 and doy 337 + 28 = 365, so doe is 8765 and days
    // 19782. For months after February the -3 wraps as unsigned, but the sum wraps back to the
    // right value.
    const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t days = static_cast<std::int64_t>(era) * 146097 + static_cast<std::int64_t>(doe) - 719468;
    // A millisecond holds 10000 ticks of 100 ns.
    return ((days * 86400 + hour * 3600 + minute * 60 + second) * 1000 + millisecond) * 10000;
}

// The part of a line after the time stamp.
std::string AfterTimeStamp(const std::string& line)
{
    // The date varies in length, so its end is found by the first space; the time after it always
    // has eight characters. What remains starts with the padding of the level tag.
    const std::size_t space = line.find(' ');
    return line.substr(space + 1 + 8);
}

} // namespace

TEST(LoggingTest, TimeStampIsUtcWithoutLeadingZerosInTheDate)
{
    struct Row {
        const char* name;
        std::int64_t ticks;
        const char* expected;
    };
    // The last row is one tick before the epoch. Division rounding towards zero would put it on
    // 1970-1-1, so the day and the time must both be rounded down.
    const Row rows[] = {
        {"single-digit month and day", Ticks(2027, 1, 5, 9, 4, 7), "2027-1-5 09:04:07"},
        {"last day of the year", Ticks(2026, 12, 31, 23, 59, 59, 999), "2026-12-31 23:59:59"},
        {"leap day", Ticks(2024, 2, 29, 0, 0, 0), "2024-2-29 00:00:00"},
        {"epoch", 0, "1970-1-1 00:00:00"},
        {"milliseconds are dropped, not rounded", Ticks(2021, 3, 1, 0, 0, 5, 999), "2021-3-1 00:00:05"},
        {"before the epoch takes the floor of the day", -1, "1969-12-31 23:59:59"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MeshLib::Logging::FormatTimeStamp(row.ticks), row.expected);
    }
}

TEST(LoggingTest, ThresholdSuppressesLowerLevelsAndCallsNoSink)
{
    // At the default level the first three calls fall below the threshold and only the error
    // arrives.
    LogCapture capture;
    MeshLib::LogDebug("debug");
    MeshLib::LogInfo("info", 1, "a", 2, "b");
    MeshLib::LogWarning("warning");
    EXPECT_TRUE(capture.Lines().empty());
    MESHLIB_LOG_ERROR("error");
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST(LoggingTest, LevelTagIsRightAlignedInTwelveCharacters)
{
    // Level 1 lets debug lines through as well.
    LogCapture capture(1);
    MeshLib::LogDebug("d");
    MeshLib::LogInfo("i");
    MeshLib::LogWarning("w");
    MESHLIB_LOG_ERROR("e");
    ASSERT_EQ(capture.Lines().size(), 4u);
    const std::regex stamp(R"(^\d{4}-\d{1,2}-\d{1,2} \d{2}:\d{2}:\d{2})");
    for (const std::string& line : capture.Lines())
        EXPECT_TRUE(std::regex_search(line, stamp)) << line;
    // Five spaces, DEBUG, the colon and a space make twelve characters; shorter names get more
    // spaces, so messages line up.
    EXPECT_EQ(AfterTimeStamp(capture.Lines()[0]), "     DEBUG: d");
    EXPECT_EQ(AfterTimeStamp(capture.Lines()[1]), "      INFO: i");
    EXPECT_EQ(AfterTimeStamp(capture.Lines()[2]), "   WARNING: w");
    // An error line goes on with its call site, so only the tag and the one-letter message are
    // compared.
    EXPECT_EQ(AfterTimeStamp(capture.Lines()[3]).substr(0, 13), "     ERROR: e");
}

TEST(LoggingTest, ValuesAreWrittenAsAStreamFormatsThem)
{
    LogCapture capture(1);
    // One space goes between values, a single character included.
    MeshLib::LogDebug("Step", 1, '/', 5);
    MeshLib::LogDebug("RemoveNotOriginal removed:", std::size_t(12));
    // A stream's default of six significant digits turns 1234567.0 into 1.23457e+06.
    MeshLib::LogWarning("floats", 0.1, 1234567.0, -2.5f);
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(AfterTimeStamp(capture.Lines()[0]), "     DEBUG: Step 1 / 5");
    EXPECT_EQ(AfterTimeStamp(capture.Lines()[1]), "     DEBUG: RemoveNotOriginal removed: 12");
    EXPECT_EQ(AfterTimeStamp(capture.Lines()[2]), "   WARNING: floats 0.1 1.23457e+06 -2.5");
}

TEST(LoggingTest, ErrorEndsWithTheCallSite)
{
    LogCapture capture;
    // This must stay directly above the first error call: the expected line number is the one that
    // follows, and a line put in between would break the test.
    const int line = __LINE__ + 1;
    MESHLIB_LOG_ERROR("Vertex not found in the mesh is used in new polygon");
    MESHLIB_LOG_ERROR("counts", 3, 4);
    ASSERT_EQ(capture.Lines().size(), 2u);
    const std::string expectedEnd = std::string("ERROR: Vertex not found in the mesh is used in new polygon at ") +
                                    __FILE__ + ":" + std::to_string(line);
    const std::string& first = capture.Lines()[0];
    ASSERT_GE(first.size(), expectedEnd.size());
    EXPECT_EQ(first.substr(first.size() - expectedEnd.size()), expectedEnd);
    EXPECT_NE(capture.Lines()[1].find("ERROR: counts 3 4 at "), std::string::npos);
}

TEST(LoggingTest, ScopesIndentAndNeverPopTheBaseLevel)
{
    LogCapture capture;
    {
        // Each open scope adds two spaces after the tag, so "one" has three spaces before it,
        // counting the tag's own, and "two" has five.
        MeshLib::LoggingScope outer;
        MESHLIB_LOG_ERROR("one");
        {
            MeshLib::LoggingScope inner;
            MESHLIB_LOG_ERROR("two");
        }
    }
    // Both scopes have closed by now, so these calls find nothing to pop and must leave the
    // indentation at 0 and not wrap below it.
    MeshLib::LoggingScope::Pop();
    MeshLib::LoggingScope::Pop();
    MESHLIB_LOG_ERROR("none");
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_NE(capture.Lines()[0].find("ERROR:   one"), std::string::npos);
    EXPECT_NE(capture.Lines()[1].find("ERROR:     two"), std::string::npos);
    EXPECT_NE(capture.Lines()[2].find("ERROR: none"), std::string::npos);
    EXPECT_EQ(MeshLib::Logging::CurrentIndentation(), 0u);
}

TEST(LoggingTest, AScopeOnOneThreadDoesNotIndentAnother)
{
    MeshLib::LoggingScope scope;
    // The start value of 99 makes the check fail if the worker does not write its result.
    std::size_t otherThread = 99;
    std::thread worker([&] { otherThread = MeshLib::Logging::CurrentIndentation(); });
    // Joining first ensures that the worker's write is complete before otherThread is read.
    worker.join();
    EXPECT_EQ(otherThread, 0u);
    EXPECT_EQ(MeshLib::Logging::CurrentIndentation(), 2u);
}
