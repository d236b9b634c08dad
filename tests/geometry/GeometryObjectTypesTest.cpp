/*
 * Pins the numbering of object types: which families each code belongs to, how attachment codes
 * lead back to their tooth, and where the code ranges begin and end. Tooth and Attachment compute
 * codes from tooth numbers, and Classify turns the answers of the family tests into one string
 * that the table compares. The remaining tests check the arithmetic and the limits against
 * written-out numbers.
 */
#include "zelk/geometry/GeometryObjectTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using Types = Zelk::Geometry::GeometryObjectTypes;

namespace {

// Takes a two-digit FDI tooth number; quadrants 1 and 2 are upper, 3 and 4 lower. Tooth 11 gives
// 11 * 256 = 0x0B00, and tooth 36 gives 0x10000 + 0x2400 = 0x12400.
int Tooth(int fdi) { return fdi < 30 ? fdi * 256 : 0x10000 + fdi * 256; }
// n must stay within 0 to 9, because it takes the last decimal digit. Tooth 11 is 2816, so its
// first attachment is -28160 - 1 = -28161.
int Attachment(int toothCode, int n) { return -(10 * toothCode) - n; }

// Answers of every family test, as a string of flags: tooth, front, left, third molar, maxilla,
// mandible, clipped, lower clipped, upper gingiva, lower gingiva, special, drill guide, vector, force,
// moment, force application, study model, comparison upper, comparison lower, upper jaw, lower jaw.
std::string Classify(int code)
{
    // The order here sets the columns of every expected string and of the letter row above the
    // table. A family test inserted in the middle shifts the columns after it.
    const bool flags[] = {
        Types::IsToothType(code), Types::IsFrontToothType(code), Types::IsLeftToothType(code),
        Types::IsThirdMolarType(code), Types::IsMaxillaType(code), Types::IsMandibleType(code),
        Types::IsClippedTeethType(code), Types::IsLowerClippedTeethType(code), Types::IsMaxillaGingivaType(code),
        Types::IsMandibleGingivaType(code), Types::IsSpecialType(code), Types::IsDrillGuideType(code),
        Types::IsVectorType(code), Types::IsForceType(code), Types::IsMomentType(code),
        Types::IsForceApplicationType(code), Types::IsStudyModelType(code), Types::IsComparisonMaxillaType(code),
        Types::IsComparisonMandibleType(code), Types::IsUpperJawType(code), Types::IsLowerJawType(code),
    };
    std::string s;
    for (bool f : flags)
        s += f ? '1' : '.';
    return s;
}

} // namespace

TEST(GeometryObjectTypesTest, EveryFamilyClassifiesItsCodes)
{
    // Families overlap, so a row lists every answer and not just the one it is named after. The
    // vector code 100000 also counts as a study model and as both upper and lower jaw, while
    // 200301, one past the single force application code, belongs to no family. At the range ends,
    // 0x1FEFF is still a lower jaw code and 0x1FF00 is not, though both remain study model codes.
    struct Row {
        const char* name;
        int code;
        const char* expected;
    } rows[] = {
        //                                         tfl3MmcCgGsdvfmaSuwUL
        { "maxilla", 0x0000, /*                 */ "....1...........1..1." },
        { "maxilla, free low byte", 0x00FF, /*  */ "....1...........1..1." },
        { "mandible", 0x10000, /*               */ ".....1..........1...1" },
        { "upper clipped teeth", 0x0600, /*     */ "......1.........1..1." },
        { "lower clipped teeth", 0x10600, /*    */ "......11........1...1" },
        { "upper gingiva", 0x0700, /*           */ "........1.......1..1." },
        { "lower gingiva", 0x107AB, /*          */ ".........1......1...1" },
        { "tooth 11", Tooth(11), /*             */ "11..............1..1." },
        { "tooth 18", Tooth(18), /*             */ "1..1............1..1." },
        { "tooth 23", Tooth(23), /*             */ "111.............1..1." },
        { "tooth 28", Tooth(28), /*             */ "1.11............1..1." },
        { "tooth 31", Tooth(31), /*             */ "111.............1...1" },
        { "tooth 36", Tooth(36), /*             */ "1.1.............1...1" },
        { "tooth 38", Tooth(38), /*             */ "1.11............1...1" },
        { "tooth 43", Tooth(43), /*             */ "11..............1...1" },
        { "tooth 48", Tooth(48), /*             */ "1..1............1...1" },
        { "attachment of tooth 11", Attachment(Tooth(11), 1), "1..................1." },
        { "attachment of tooth 36", Attachment(Tooth(36), 2), "1...................1" },
        { "special object", 0x1F400, /*         */ "..........1.....1...1" },
        { "drill guide", 0x1F5FF, /*            */ "...........1....1...1" },
        { "vector", 100000, /*                  */ "............1...1..11" },
        { "force", 100199, /*                   */ ".............1..1..11" },
        { "moment", 100200, /*                  */ "..............1.1..11" },
        { "force application point", 100300, /**/ "...............11..11" },
        { "single force application code", 200300, "...............1...11" },
        { "code after it", 200301, /*           */ "....................." },
        { "first model upper", 0x20001, /*      */ ".................1.1." },
        { "first model upper last", 0x20100, /* */ ".................1..." },
        { "first model lower", 0x20101, /*      */ "..................1.1" },
        { "first model lower last", 0x20200, /* */ "..................1.." },
        { "second model upper", 0x20201, /*     */ ".................1.1." },
        { "second model lower last", 0x20400, /**/ "..................1.." },
        { "no type", -1, /*                     */ "....1..............1." },
        { "upper jaw range end", 0xFF00, /*     */ "................1...." },
        { "lower jaw range end", 0x1FF00, /*    */ "................1...." },
        { "last lower code", 0x1FEFF, /*        */ "................1...1" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Classify(row.code), row.expected);
    }
}

TEST(GeometryObjectTypesTest, AttachmentCodesLeadBackToTheirTooth)
{
    // Written out rather than taken from Tooth, so the expected -747521 = -(10 * 74752) - 1 does
    // not rest on that helper.
    const int tooth36 = 0x12400;
    const int first = Attachment(tooth36, 1);
    EXPECT_EQ(first, -747521);
    // Integer division drops the last digit: -747529 / -10 is 74752. With n = 10 the code would be
    // -747530 and lead to 74753, a different code.
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(Attachment(tooth36, n) / -10, tooth36) << n;
    // The attachment of tooth 11 is an upper-jaw object.
    EXPECT_EQ(Attachment(Tooth(11), 1), -28161);
    EXPECT_TRUE(Types::IsUpperJawType(-28161));
    EXPECT_FALSE(Types::IsLowerJawType(-28161));
}

TEST(GeometryObjectTypesTest, FullRangeSelectsEverythingButNoType)
{
    // The comparison has to be unsigned. Attachment codes are negative and become very large
    // values, -28161 turning into 4294939135, which a signed comparison would place below the
    // first type.
    const auto inRange = [](int code) {
        const auto c = static_cast<std::uint32_t>(code);
        return c >= static_cast<std::uint32_t>(Types::GetFirstType())
            && c <= static_cast<std::uint32_t>(Types::GetLastType());
    };
    for (int code : { 0, 0x10000, 0x1F500, 100000, 0x20400, Attachment(Tooth(11), 1), Attachment(Tooth(48), 3) })
        EXPECT_TRUE(inRange(code)) << code;
    // The last type, -2, is 0xFFFFFFFE as unsigned, so the none type at 0xFFFFFFFF is the one
    // value left outside the range.
    EXPECT_FALSE(inRange(Types::GetNoneType()));
    // Attachment codes rank above every other code.
    EXPECT_GT(static_cast<std::uint32_t>(Attachment(Tooth(11), 1)),
              static_cast<std::uint32_t>(Types::GetSecondModelLastType()));
}

TEST(GeometryObjectTypesTest, DerivedLimitsFollowTheirBase)
{
    // Each comparison model takes 0x200 codes, the upper jaw the first 0x100 and the lower jaw the
    // rest. The second model starts right after the first, at 0x20001 + 0x200 = 0x20201, so moving
    // the base moves all of these limits.
    EXPECT_EQ(Types::GetFirstModelFirstType(), 0x20001);
    EXPECT_EQ(Types::GetFirstModelLastType(), 0x20200);
    EXPECT_EQ(Types::GetFirstModelMandibleFirstType(), 0x20101);
    EXPECT_EQ(Types::GetSecondModelFirstType(), 0x20201);
    EXPECT_EQ(Types::GetSecondModelMaxillaLastType(), 0x20300);
    EXPECT_EQ(Types::GetSecondModelMandibleFirstType(), 0x20301);
    EXPECT_EQ(Types::GetSecondModelLastType(), 0x20400);
    EXPECT_EQ(Types::GetLastType(), -2);
}
