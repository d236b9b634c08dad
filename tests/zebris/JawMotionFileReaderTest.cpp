/*
 * Checks the jaw-motion reader with text whose coordinates can be worked out by hand. Small
 * builders put together a header, a calibration line and sample lines; the fixture writes them to
 * a file, and a JawMotionData record reads it. ParseJawMotionFile only takes the text in, while
 * ReadJawMotionFile also needs a usable calibration and moves the points into its frame, so
 * several tests run one and then the other on the same text. TranslateSpace is tested alone on
 * records filled by hand, and the last test feeds the same builders' text to the fuzz target.
 */
#include "zelk/zebris/JawMotionData.h"

#include "JawMotionFuzzTarget.h"
#include "support/FuzzFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zebris::JawMotionData;
using Zelk::Math::Point;

namespace {

// Calibration points 1 to 3 at (-1, 0, 0), (1, 0, 0), (0, 1, 0) give the identity frame.
const char* const kIdentityCalibration = "Calibr -1 0 0  1 0 0  0 1 0  4 5 6  7 8 9  10 11 12  13 14 15  16 17 18\n";

// A sample line: the index, the file's eight points (point k at (k, 10k, 100k) plus the offset)
// and the values 0.5, 1.5, 2.5; the word at nanAt (1 the first coordinate, 27 the last value) is "NaN".
std::string SampleLine(int index, float offset = 0.0f, int nanAt = -1)
{
    std::vector<std::string> words;
    // Word numbers follow from this order: axis a (1 to 3) of point k is word 3 * (k - 1) + a, so
    // word 21 is the z of point 7. The three values come after the 24 coordinates as words 25 to
    // 27.
    for (int k = 1; k <= 8; ++k)
        for (float scale : { 1.0f, 10.0f, 100.0f })
            words.push_back(std::to_string(k * scale + offset));
    for (const char* value : { "0.5", "1.5", "2.5" })
        words.push_back(value);
    // The default -1 leaves the line whole. The position must not pass 27, the number of words;
    // the index is put in front later and is not counted.
    if (nanAt >= 1)
        words[std::size_t(nanAt - 1)] = "NaN";
    std::string line = std::to_string(index);
    for (const std::string& word : words)
        line += " " + word;
    return line + "\n";
}

// A sample line whose second coordinate is no number.
std::string BadWordLine()
{
    // NaN serves as a marker that is easy to find, then gives way to a word of the same length.
    // The two differ for the reader: NaN is a value it accepts, while 1,5 makes it refuse the
    // file.
    std::string line = SampleLine(0, 0.0f, 2);
    return line.replace(line.find("NaN"), 3, "1,5");
}

// Eight text fields, some with values of two words, then the landmark lines. Right, Left and 27
// name only some of their axes, which tests that an axis left out is accepted. Jaw ends the
// creation date.
std::string Header()
{
    return "Person Jan Kowalski Sex M Born 1980 Code 42 HomePhone 555 Record first visit Application "
           "recorder Creation Date 2026 12 19 Jaw motion\n"
           "Static mm X 1 Y 2 Z 3\nRight mm X 4\nLeft mm Y 5\n17 mm X 6 Y 7 Z 8\n27 mm Z 9\n"
           "Infraorbital mm X 1 Y 1 Z 1\n";
}

std::string GoodFile()
{
    // Only index 0 opens a recording, so the indexes 0, 1, 2 make one recording of three samples.
    return Header() + kIdentityCalibration + SampleLine(0) + SampleLine(1) + SampleLine(2);
}

// Gives each test a folder of its own, since gtest builds a new fixture object for every test.
class JawMotionFileReaderTest : public ::testing::Test {
protected:
    // Calls that leave the name out share the path motion.txt, so a test has to read one text
    // before it writes the next.
    std::wstring Write(const std::string& text, const QString& name = QStringLiteral("motion.txt"))
    {
        return m_dir.WriteFile(name, QByteArray::fromStdString(text)).toStdWString();
    }
    ZelkTest::TempDir m_dir;
};

// The largest coordinate compared here is 800, where neighbouring floats lie about 6e-5 apart, so
// the tolerance of 1e-4 allows one step of rounding. EXPECT rather than ASSERT lets all three axes
// be reported.
void ExpectPoint(const Point& actual, float x, float y, float z)
{
    EXPECT_NEAR(actual.x, x, 1e-4f);
    EXPECT_NEAR(actual.y, y, 1e-4f);
    EXPECT_NEAR(actual.z, z, 1e-4f);
}

TEST_F(JawMotionFileReaderTest, FilesAreReadOrRefusedWithoutTouchingTheRecord)
{
    const std::string good = GoodFile();
    // With written false the text is not used, and samples is compared only for rows that are
    // read.
    struct Case {
        const char* name;
        std::string text;
        bool written;
        bool read;
        std::size_t samples;
    };
    // Cutting 12 characters takes "0.5 1.5 2.5" and the line end off the last sample. Its index
    // and 24 coordinates remain, which is not a full sample, so the two before it are kept. The
    // calibration cut short has 8 of its 24 numbers, so the third point lacks its z.
    const std::vector<Case> cases = {
        { "good file", good, true, true, 3 },
        { "missing file", "", false, false, 0 },
        { "empty file", "", true, false, 0 },
        { "only blanks", " \n\t\n", true, false, 0 },
        { "header without calibration", Header(), true, false, 0 },
        { "calibration but no samples", Header() + kIdentityCalibration, true, false, 0 },
        { "samples but none starts a recording", Header() + kIdentityCalibration + SampleLine(3), true, false, 0 },
        { "calibration cut short", Header() + "Calibr -1 0 0 1 0 0 0 1", true, false, 0 },
        { "last sample line cut short", good.substr(0, good.size() - 12), true, true, 2 },
        { "collinear calibration",
            Header() + "Calibr -1 0 0  1 0 0  3 0 0  0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n" + SampleLine(0), true, false,
            0 },
        { "coincident calibration",
            Header() + "Calibr 2 2 2  2 2 2  2 2 2  0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n" + SampleLine(0), true, false,
            0 },
        { "word where a coordinate belongs", Header() + kIdentityCalibration + BadWordLine(), true, false, 0 },
        // The keyword and the word it skips run past the file's end.
        { "header ending with the creation keyword", "Person P Creation", true, false, 0 },
        { "header ending with a point keyword", "Person P Static", true, false, 0 },
        { "header ending with a point's unit", "Person P Right mm", true, false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring path = c.written ? Write(c.text) : m_dir.FilePath(QStringLiteral("absent.txt")).toStdWString();
        JawMotionData data;
        // A mark set before the read: a refused file must leave it in place, which shows that
        // nothing was stored halfway.
        data.headerTexts[JawMotionData::Person] = L"kept";
        // ASSERT ends the whole test at the first row that goes wrong, so the rows after it are
        // not run.
        ASSERT_EQ(data.ReadJawMotionFile(path), c.read);
        if (!c.read) {
            EXPECT_EQ(data.headerTexts[JawMotionData::Person], L"kept");
            EXPECT_TRUE(data.recordings.empty());
            continue;
        }
        ASSERT_EQ(data.recordings.size(), 1u);
        EXPECT_EQ(data.recordings[0].size(), c.samples);
    }
}

TEST_F(JawMotionFileReaderTest, HeaderTextsAndPointsAreReadAndTheFirstStaticPointKept)
{
    const std::string text = "Person Jan Kowalski Sex M Born 1980 Code 42 HomePhone 555 Record first visit "
                             "Application recorder Creation Date 2026 12 19 Jaw motion\n"
                             "Static mm X 1 Y 2 Z 3\nStatic mm X 7 Y 7 Z 7\n17 mm X 6 Y 7 Z 8\n27 mm Z 9\n"
                             "Infraorbital mm X 1 Y NaN\n"
        + std::string(kIdentityCalibration) + SampleLine(0);
    JawMotionData data;
    ASSERT_TRUE(data.ReadJawMotionFile(Write(text)));
    // The words of a text value are joined without the blanks between them.
    EXPECT_EQ(data.headerTexts[JawMotionData::Person], L"JanKowalski");
    EXPECT_EQ(data.headerTexts[JawMotionData::Sex], L"M");
    EXPECT_EQ(data.headerTexts[JawMotionData::Born], L"1980");
    EXPECT_EQ(data.headerTexts[JawMotionData::Code], L"42");
    EXPECT_EQ(data.headerTexts[JawMotionData::HomePhone], L"555");
    EXPECT_EQ(data.headerTexts[JawMotionData::Record], L"firstvisit");
    EXPECT_EQ(data.headerTexts[JawMotionData::Application], L"recorder");
    // The word after the keyword is skipped.
    EXPECT_EQ(data.headerTexts[JawMotionData::Creation], L"20261219");
    EXPECT_TRUE(data.staticRead);
    ExpectPoint(data.landmarks[JawMotionData::UpperRightMolar], 6, 7, 8);
    // Its line gives only Z, so x and y stay 0. The next point has NaN for Y, which also reads as
    // 0, and no Z.
    ExpectPoint(data.landmarks[JawMotionData::UpperLeftMolar], 0, 0, 9);
    ExpectPoint(data.landmarks[JawMotionData::Infraorbital], 1, 0, 0);
    // The identity frame leaves the calibration points as read.
    ExpectPoint(data.landmarks[JawMotionData::Right], -1, 0, 0);
    ExpectPoint(data.landmarks[JawMotionData::Left], 1, 0, 0);
    ExpectPoint(data.landmarks[JawMotionData::StaticPoint], 0, 1, 0);
    ExpectPoint(data.landmarks[JawMotionData::UpperRightMolarTransformed], 6, 7, 8);
    // This is the sixth of the eight calibration points, numbers 16 to 18 after the keyword.
    ExpectPoint(data.landmarks[JawMotionData::IncisalPoint], 10, 11, 12);
}

TEST_F(JawMotionFileReaderTest, AFileWithoutHeaderIsReadAsSamplesStartingRecordingsAtIndexZero)
{
    // The first line starts no recording and is dropped; a line with NaN as its first coordinate is
    // dropped whole; NaN elsewhere reads as 0.
    const std::string text = SampleLine(5) + SampleLine(0) + SampleLine(1, 0.0f, 1) + SampleLine(1, 0.0f, 27)
        + SampleLine(0, 0.25f) + SampleLine(1, 0.0f, 5);
    JawMotionData data;
    ASSERT_TRUE(data.ParseJawMotionFile(Write(text)));
    // Of the six lines, the first (index 5) and the third (NaN as first word) are dropped. The
    // second and fourth form recording 0, the fifth has index 0 again and opens recording 1, and
    // the sixth joins it.
    ASSERT_EQ(data.recordings.size(), 2u);
    ASSERT_EQ(data.recordings[0].size(), 2u);
    ASSERT_EQ(data.recordings[1].size(), 2u);
    const Zebris::JawMotionSample& first = data.recordings[0][0];
    EXPECT_EQ(first.index, 0);
    // Stored in the file's order 1, 2, 3, 7, 8, 4, 5, 6.
    const int filePoint[8] = { 1, 2, 3, 7, 8, 4, 5, 6 };
    for (int slot = 0; slot < 8; ++slot) {
        SCOPED_TRACE(slot);
        const float k = float(filePoint[slot]);
        // Slot 3, for example, holds the file's point 7 and so must be (7, 70, 700).
        ExpectPoint(first.points[slot], k, 10 * k, 100 * k);
    }
    EXPECT_FLOAT_EQ(first.values[0], 0.5f);
    EXPECT_FLOAT_EQ(first.values[2], 2.5f);
    const Zebris::JawMotionSample& lastValueNaN = data.recordings[0][1];
    EXPECT_EQ(lastValueNaN.index, 1);
    // The neighbouring value keeps its number: a NaN clears its own word and not the rest of the
    // sample.
    EXPECT_FLOAT_EQ(lastValueNaN.values[1], 1.5f);
    EXPECT_FLOAT_EQ(lastValueNaN.values[2], 0.0f);
    ExpectPoint(data.recordings[1][0].points[0], 1.25f, 10.25f, 100.25f);
    // Word 5 is the y of the file's second point.
    ExpectPoint(data.recordings[1][1].points[1], 2, 0, 200);

    // Without a calibration the frame is undefined: the whole read refuses such a file.
    JawMotionData refused;
    EXPECT_FALSE(refused.ReadJawMotionFile(Write(text)));
    EXPECT_TRUE(refused.recordings.empty());
}

TEST_F(JawMotionFileReaderTest, TheFirstStaticSectionIsKept)
{
    // The whole header stands on one line here, unlike in Header(), so the fields must be told
    // apart by their keywords and not by line ends.
    const std::string text
        = "Person P Sex S Born B Code C HomePhone H Record R Application A Creation at D Jaw "
          "Static mm X 1 Y 2 Z 3 Static mm X 7 Y 7 Z 7 "
        + std::string(kIdentityCalibration) + SampleLine(0);
    JawMotionData data;
    ASSERT_TRUE(data.ParseJawMotionFile(Write(text)));
    EXPECT_TRUE(data.staticRead);
    ExpectPoint(data.landmarks[JawMotionData::StaticPoint], 1, 2, 3);
    // The whole read replaces it with the transformed third calibration point.
    ASSERT_TRUE(data.ReadJawMotionFile(Write(text)));
    // The same record is read a second time, so the read must also replace what an earlier one
    // left behind.
    ExpectPoint(data.landmarks[JawMotionData::StaticPoint], 0, 1, 0);
}

TEST(JawMotionTranslateSpace, MovesByTheMidpointThenTurnsOntoTheCalibrationAxes)
{
    // c1 = (2, 1, 0), c2 = (2, -1, 0), c3 = (2, 0, 3): the midpoint M is (2, 0, 0); the normal of
    // (c3 - c2) x (c1 - c2) = (-6, 0, 0) gives Z = (-1, 0, 0), Y = unit(c3 - M) = (0, 0, 1) and
    // X = Y x Z = (0, -1, 0). A point p goes to (X, Y, Z) . (p + M) = (-py, pz, -(px + 2)).
    JawMotionData data;
    data.landmarks[JawMotionData::CalibrationRight] = Point(2, 1, 0);
    data.landmarks[JawMotionData::CalibrationLeft] = Point(2, -1, 0);
    data.landmarks[JawMotionData::CalibrationStatic] = Point(2, 0, 3);
    data.landmarks[JawMotionData::UpperRightMolar] = Point(1, 2, 3);
    data.landmarks[JawMotionData::UpperLeftMolar] = Point(-1, 0, 0);
    data.recordings.resize(1);
    data.recordings[0].resize(1);
    data.recordings[0][0].points[7] = Point(0, 5, -1);
    data.recordings[0][0].values[0] = 9.0f;
    ASSERT_TRUE(data.TranslateSpace());
    // Worked for c1 = (2, 1, 0): x = -1, y = 0, z = -(2 + 2) = -4.
    ExpectPoint(data.landmarks[JawMotionData::Right], -1, 0, -4);
    ExpectPoint(data.landmarks[JawMotionData::Left], 1, 0, -4);
    ExpectPoint(data.landmarks[JawMotionData::StaticPoint], 0, 3, -4);
    ExpectPoint(data.landmarks[JawMotionData::UpperRightMolarTransformed], -2, 3, -3);
    ExpectPoint(data.landmarks[JawMotionData::UpperLeftMolarTransformed], 0, 0, -1);
    // The read points stay; only their images are stored.
    ExpectPoint(data.landmarks[JawMotionData::UpperRightMolar], 1, 2, 3);
    ExpectPoint(data.recordings[0][0].points[7], -5, -1, -2);
    // A point never set is still moved: (0, 0, 0) goes to z = -(0 + 2) = -2. The values below are
    // not coordinates and must stay as they were.
    ExpectPoint(data.recordings[0][0].points[0], 0, 0, -2);
    EXPECT_FLOAT_EQ(data.recordings[0][0].values[0], 9.0f);
}

TEST(JawMotionTranslateSpace, AnUndefinedPlaneIsRefusedAndChangesNothing)
{
    struct Case {
        const char* name;
        Point c1, c2, c3;
    };
    // In each row c1, c2 and c3 lie on one line or coincide, so the cross product is zero and
    // there is no normal. For the collinear row it is (2, 0, 0) x (-2, 0, 0) = (0, 0, 0). In the
    // last row c3 - M is zero as well, which leaves no Y axis either.
    const Case cases[] = {
        { "coincident", Point(1, 1, 1), Point(1, 1, 1), Point(1, 1, 1) },
        { "first two coincident", Point(1, 1, 1), Point(1, 1, 1), Point(0, 1, 0) },
        { "collinear", Point(-1, 0, 0), Point(1, 0, 0), Point(3, 0, 0) },
        { "third on the midpoint", Point(-1, 0, 0), Point(1, 0, 0), Point(0, 0, 0) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JawMotionData data;
        data.landmarks[JawMotionData::CalibrationRight] = c.c1;
        data.landmarks[JawMotionData::CalibrationLeft] = c.c2;
        data.landmarks[JawMotionData::CalibrationStatic] = c.c3;
        // Right is an output of the move, so it gets a value that a refused move must not
        // overwrite.
        data.landmarks[JawMotionData::Right] = Point(7, 7, 7);
        data.recordings.assign(1, std::vector<Zebris::JawMotionSample>(1));
        data.recordings[0][0].points[0] = Point(4, 5, 6);
        EXPECT_FALSE(data.TranslateSpace());
        ExpectPoint(data.landmarks[JawMotionData::Right], 7, 7, 7);
        ExpectPoint(data.recordings[0][0].points[0], 4, 5, 6);
    }
}

} // namespace

// The exports the fuzzer starts from, as a recorder writes them; with ZELK_FUZZ_SEEDS set they go to
// its "jawmotion" subfolder.
TEST(JawMotionFuzzSeeds, ReaderKeepsItsPromises)
{
    // The seeds cover different paths: a full export, samples alone with NaN first in one line and
    // last in another, and a calibrated file whose first sample has index 3 and is dropped before
    // index 0 opens a recording.
    const std::vector<QByteArray> seeds = {
        QByteArray::fromStdString(GoodFile()),
        QByteArray::fromStdString(SampleLine(0) + SampleLine(1, 0.5f) + SampleLine(0, 0.0f, 1) + SampleLine(2, 1.0f, 27)),
        QByteArray::fromStdString(Header() + kIdentityCalibration + SampleLine(3) + SampleLine(0)),
    };
    for (const QByteArray& seed : seeds)
        EXPECT_TRUE(ZelkTest::FuzzJawMotion(reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size())));
    EXPECT_TRUE(ZelkTest::WriteFuzzSeeds("jawmotion", seeds));
}
