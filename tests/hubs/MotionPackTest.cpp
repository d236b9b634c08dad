// The motion pack as the program reaches it: through the motion hub of a program in the packs' folder.
#include "related_projects/motionhub/MotionHub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Passed as the library number in the hub calls below; 3 and 5 serve as neighbours under which
// nothing is filed.
constexpr int kMotion = 4;

using Triple = std::array<float, 3>;

// Reads the count through the hub, then fetches each point by index. The conditional picks one of
// two exports with the same signature and calls it, so arm and head share the code. Variation 0
// and the upper jaw are fixed; a count of 0 gives an empty vector.
std::vector<Triple> ReadCritical(bool arm, int length, bool right)
{
    const int count = (arm ? GetNumberOfCriticalPointsForArm : GetNumberOfCriticalPointsForHead)(
        kMotion, length, 0, right, true);
    // The points start as zeros, so an index the hub refused would show up as (0, 0, 0) and not as
    // random values.
    std::vector<Triple> points(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Triple& p = points[static_cast<std::size_t>(i)];
        (arm ? GetCriticalPointsForArmAtIndex : GetCriticalPointsForHeadAtIndex)(
            kMotion, length, 0, right, true, i, &p[0], &p[1], &p[2]);
    }
    return points;
}

TEST(MotionPackTest, HubFilesThePackUnderFour)
{
    ASSERT_EQ(GetNumberOfMotionhub(), 1);
    EXPECT_EQ(GetMotionhubID(0), 4);
    // One pack is filed, so position 1 is the first past the end and answers 0.
    EXPECT_EQ(GetMotionhubID(1), 0);
    EXPECT_STREQ(GetMotionhubName(4), "MotionBar");
    // Numbers on both sides of 4 must miss, which shows that the lookup wants an exact match and
    // does not settle for the nearest pack.
    EXPECT_STREQ(GetMotionhubName(3), "Unknown");
    EXPECT_STREQ(GetMotionhubName(5), "Unknown");
    EXPECT_STREQ(GetMotionhubVersion(4), "/2023");
    EXPECT_STREQ(GetMotionhubVersion(5), "UnknowLibrary");
}

// Walks 23 lengths, two sides and two jaws, 92 combinations, of which 4 lengths times 2 sides = 8
// are offered.
TEST(MotionPackTest, OnlyUpperLengths22To25AreOffered)
{
    for (int length = 12; length <= 34; ++length)
        for (bool right : { false, true })
            for (bool upper : { false, true }) {
                // Length 22 upper is expected, 22 lower and 26 upper are not. The side plays no
                // part.
                const bool expected = upper && length >= 22 && length <= 25;
                EXPECT_EQ(GetAvalibleMotion(kMotion, length, 0, right, upper), expected)
                    << length << right << upper;
                // An offered length is returned as itself and a refused one as 0, so 0 also means
                // that the motion is not available.
                EXPECT_EQ(GetMotionLength(kMotion, length, 0, right, upper), expected ? length : 0);
                EXPECT_EQ(GetNumberOfAvalibleVariations(kMotion, length, right, upper), expected ? 1 : 0);
            }
    // Variations count from 0 and there is one of them, so variation 1 is refused even for an
    // offered length.
    EXPECT_FALSE(GetAvalibleMotion(kMotion, 22, 1, false, true));
    EXPECT_FALSE(GetAvalibleMotion(5, 22, 0, false, true));
}

// The four text queries share one signature, so a row can hold a pointer to the query beside its
// arguments and expected text.
struct TextRow {
    const char* (*query)(int, int, int, bool, bool);
    int library, length, variation;
    bool right, upper;
    const char* expected;
};

TEST(MotionPackTest, CatalogueTexts)
{
    // Two levels of fallback are told apart: a library that is not filed gets the hub's
    // "UnknowLibrary", while a filed pack asked for a motion it lacks answers "Unknown motion".
    // Variation names read "Unknown variation" both for an offered motion and for length 99.
    const TextRow rows[] = {
        { GetMotionCatalogNr, 4, 23, 0, false, true, "MotionBarL 23 mm" },
        { GetMotionCatalogNr, 4, 23, 0, true, true, "MotionBarR 23 mm" },
        { GetMotionCatalogNr, 4, 23, 0, true, false, "Unknown motion" },
        { GetMotionCatalogNr, 5, 23, 0, true, true, "UnknowLibrary" },
        { GetMotionCatalogNrAdditonalInfo, 4, 22, 0, false, true, "MotionBarL 22 mm" },
        { GetMotionCatalogNrAdditonalInfo, 4, 25, 0, true, true, "MotionBarR 25 mm" },
        { GetMotionCatalogNrAdditonalInfo, 4, 26, 0, true, true, "Unknown motion" },
        { GetMotionLengthName, 4, 25, 0, true, true, "25 mm" },
        { GetMotionLengthName, 4, 22, 0, false, true, "22 mm" },
        { GetMotionLengthName, 4, 21, 0, false, true, "Unknown motion" },
        { GetNameOfVariation, 4, 22, 0, true, true, "Unknown variation" },
        { GetNameOfVariation, 4, 99, 7, true, false, "Unknown variation" },
        { GetNameOfVariation, 3, 22, 0, true, true, "UnknowLibrary" },
    };
    for (const TextRow& row : rows)
        EXPECT_STREQ(row.query(row.library, row.length, row.variation, row.right, row.upper), row.expected)
            << row.library << " " << row.length << " " << row.right << row.upper;
}

TEST(MotionPackTest, ModulesKeepTheirCounts)
{
    // Rows run from length 22 to 25; columns are the arm's vertices, faces and critical points.
    // The head's counts are the same at all four lengths, so they stand in the loop as plain
    // numbers.
    const int counts[4][3]
        = { { 5568, 11132, 13 }, { 5752, 11462, 14 }, { 6151, 12298, 15 }, { 6458, 12912, 15 } };
    for (int i = 0; i < 4; ++i)
        for (bool right : { false, true }) {
            const int length = 22 + i;
            SCOPED_TRACE(length);
            EXPECT_EQ(GetNumberOfVerticesForArm(kMotion, length, 0, right, true), counts[i][0]);
            EXPECT_EQ(GetNumberOfFaceForArm(kMotion, length, 0, right, true), counts[i][1]);
            EXPECT_EQ(GetNumberOfCriticalPointsForArm(kMotion, length, 0, right, true), counts[i][2]);
            EXPECT_EQ(GetNumberOfVerticesForHead(kMotion, length, 0, right, true), 3558);
            EXPECT_EQ(GetNumberOfFaceForHead(kMotion, length, 0, right, true), 7022);
            EXPECT_EQ(GetNumberOfCriticalPointsForHead(kMotion, length, 0, right, true), 8);
            EXPECT_EQ(GetNumberOfVerticesForArm(kMotion, length, 0, right, false), 0);
            // Every face names points of its own part.
            for (bool arm : { false, true }) {
                const int points = (arm ? GetNumberOfVerticesForArm : GetNumberOfVerticesForHead)(
                    kMotion, length, 0, right, true);
                const int faces
                    = (arm ? GetNumberOfFaceForArm : GetNumberOfFaceForHead)(kMotion, length, 0, right, true);
                for (int f = 0; f < faces; ++f) {
                    // Starting at -1 makes a call that writes nothing fail the lower bound instead
                    // of passing on values left from the previous face.
                    int a = -1, b = -1, c = -1;
                    (arm ? GetFaceForArmAtIndex : GetFaceForHeadAtIndex)(
                        kMotion, length, 0, right, true, f, &a, &b, &c);
                    // ASSERT ends the test at the first bad face, so a broken table does not print
                    // thousands of failures.
                    ASSERT_TRUE(a >= 0 && a < points && b >= 0 && b < points && c >= 0 && c < points) << f;
                }
            }
        }
}

TEST(MotionPackTest, ElementsAtTheCountLeaveOutValuesAlone)
{
    int a = 1, b = 2, c = 3;
    // With 11132 faces the last valid index is 11131, so this call must write; the same call one
    // index higher must not.
    GetFaceForArmAtIndex(kMotion, 22, 0, false, true, 11131, &a, &b, &c);
    EXPECT_TRUE(a < 5568 && b < 5568 && c < 5568 && a >= 0);
    // The successful read overwrote the seeds, so they are set again before the calls that must
    // leave them alone.
    a = 1, b = 2, c = 3;
    GetFaceForArmAtIndex(kMotion, 22, 0, false, true, 11132, &a, &b, &c);
    GetFaceForHeadAtIndex(kMotion, 22, 0, false, true, 7022, &a, &b, &c);
    // A negative index has to be refused as well as one at or past the count.
    GetFaceForHeadAtIndex(kMotion, 22, 0, false, true, -1, &a, &b, &c);
    GetFaceForArmAtIndex(5, 22, 0, false, true, 0, &a, &b, &c);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    float x = 7, y = 8, z = 9;
    // Each index here equals its part's count, one past the last element. The final call uses
    // index 0 with the lower jaw, where the count is 0 and so no index is valid.
    GetVerticeForArmAtIndex(kMotion, 22, 0, false, true, 5568, &x, &y, &z);
    GetVerticeForHeadAtIndex(kMotion, 22, 0, false, true, 3558, &x, &y, &z);
    GetCriticalPointsForArmAtIndex(kMotion, 22, 0, false, true, 13, &x, &y, &z);
    GetCriticalPointsForHeadAtIndex(kMotion, 22, 0, false, true, 8, &x, &y, &z);
    GetCriticalPointsForHeadAtIndex(kMotion, 22, 0, false, false, 0, &x, &y, &z);
    EXPECT_EQ(x, 7.0f);
    EXPECT_EQ(y, 8.0f);
    EXPECT_EQ(z, 9.0f);
}

TEST(MotionPackTest, ShapesKeepTheirExtentsAndSides)
{
    // The far end of the left arm in y for lengths 22 to 25; the right arm is expected at the same
    // distance with the sign turned.
    const float armEnds[4] = { -23.68f, -24.65f, -25.66f, -26.91f };
    for (int i = 0; i < 4; ++i) {
        const int length = 22 + i;
        SCOPED_TRACE(length);
        for (bool right : { false, true }) {
            // The limits start inverted and far out, so the first vertex sets both. With no
            // vertices they would stay there and fail the checks below.
            Triple low { 1e9f, 1e9f, 1e9f }, high { -1e9f, -1e9f, -1e9f };
            for (int v = 0; v < GetNumberOfVerticesForArm(kMotion, length, 0, right, true); ++v) {
                Triple p;
                GetVerticeForArmAtIndex(kMotion, length, 0, right, true, v, &p[0], &p[1], &p[2]);
                for (int k = 0; k < 3; ++k) {
                    low[k] = std::min(low[k], p[k]);
                    high[k] = std::max(high[k], p[k]);
                }
            }
            // Left reaches negative y, right positive y.
            EXPECT_NEAR(right ? high[1] : low[1], right ? -armEnds[i] : armEnds[i], 1e-3f);
            EXPECT_LE(high[0], 10.6f);
            EXPECT_GE(low[0], -1.3f);
            EXPECT_LE(high[2], 1.9f);
        }
        // The right side is the left turned half a turn about x.
        for (bool arm : { false, true }) {
            std::vector<Triple> left = ReadCritical(arm, length, false);
            std::vector<Triple> right = ReadCritical(arm, length, true);
            ASSERT_EQ(left.size(), right.size());
            for (Triple& p : left) {
                // A half turn about x negates both y and z: (1, 2, 3) becomes (1, -2, -3).
                // Negating y alone would be a mirror image.
                p[1] = -p[1];
                p[2] = -p[2];
            }
            // Sorting both lists makes the comparison independent of the order in which each side
            // stores its points. Negating a float is exact, so plain equality works without a
            // tolerance.
            std::sort(left.begin(), left.end());
            std::sort(right.begin(), right.end());
            EXPECT_EQ(left, right);
        }
    }
    // The head's base outline lies in x = 1.5, its last point near the centre.
    const std::vector<Triple> head = ReadCritical(false, 23, false);
    // The count must hold before the fixed indices up to 7 are used.
    ASSERT_EQ(head.size(), 8u);
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(head[static_cast<std::size_t>(i)][0], 1.5f, 0.2f);
    // The parentheses keep the commas inside the braces from being taken as separators between
    // macro arguments.
    EXPECT_EQ(head[7], (Triple { 1.45f, 0.02f, 0.04f }));
}

} // namespace
