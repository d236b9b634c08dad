/*
 * Checks page 3 of the generated card: face measurements, the crosses of single choices and of
 * soft tissue flags, and the tooth anomaly symbols. Fields are set on an empty record, the card is
 * generated and the PDF is then read back and compared with the places of the boxes. Choices hold
 * an answer's number counted from 1, flags stand for one box each, and an anomaly code is turned
 * into a symbol that depends on its row. The page also prints the four measurements when they are
 * zero, which matters wherever its words are counted.
 */
#include "RusianCardTestSupport.h"

#include "zelk/studies/RusianData.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

using Zelk::Studies::RusianData;
using ZelkTest::CardMark;
using ZelkTest::CardPdf;
using ZelkTest::CardStudy;
using ZelkTest::Placement;
using ZelkTest::TextAt;

// The four values differ, so two measurements printed in each other's boxes would be found. Assign
// pairs fields and values by position: the first field gets 120, the second 55, the third 65.
TEST(RusianCardFaceTest, MeasurementsLieInTheirBoxes)
{
    CardStudy study;
    RusianData& card = study.Card();
    card = ZelkTest::EmptyCardRecord();
    card.faceWidthZyZy = 131;
    ZelkTest::Assign({ &card.faceHeightNMe, &card.faceHeightNSn, &card.faceHeightSnMe }, { 120, 55, 65 });
    ASSERT_TRUE(study.Generate());
    const CardPdf pdf(study.CardPath());
    EXPECT_TRUE(TextAt(pdf, 3, QStringLiteral("131"), Placement::Left, 3000, 690));
    EXPECT_TRUE(TextAt(pdf, 3, QStringLiteral("120"), Placement::Left, 2940, 805));
    EXPECT_TRUE(TextAt(pdf, 3, QStringLiteral("55"), Placement::Left, 3470, 805));
    EXPECT_TRUE(TextAt(pdf, 3, QStringLiteral("65"), Placement::Left, 4060, 805));
}

// Code 1 stands for the first option of an item. The loop goes one step beyond both ends: 0 is no
// answer, and 4 exceeds the longest list of three, so neither leaves a cross.
TEST(RusianCardFaceTest, ChoicesAreCrossedAtTheirOptions)
{
    using Options = std::vector<std::pair<int, int>>;
    for (int code = 0; code <= 4; ++code) {
        SCOPED_TRACE(code);
        CardStudy study;
        RusianData& card = study.Card();
        card = ZelkTest::EmptyCardRecord();
        // The thirteen fields stand in the order of the thirteen lists in items below, so a field
        // added here needs its list at the same place there.
        for (std::int32_t* choice : { &card.faceSymmetric, &card.chinShift, &card.mentalFoldMarked,
                 &card.lipsClosed, &card.gummySmile, &card.profileType, &card.upperLipPosition,
                 &card.lowerLipPosition, &card.chinPosition, &card.tongueSize, &card.vestibuleDepth,
                 &card.dentitionStage, &card.oralHygiene })
            *choice = code;
        ASSERT_TRUE(study.Generate());
        CardPdf pdf(study.CardPath());
        std::vector<CardMark> marks;
        const Options items[] = {
            { { 3010, 910 }, { 3230, 910 } },
            { { 2985, 1030 }, { 3405, 1030 }, { 3775, 1030 } },
            { { 4005, 1140 }, { 4230, 1140 } },
            { { 2750, 1255 }, { 2975, 1255 } },
            { { 3395, 1370 }, { 3620, 1370 } },
            { { 2575, 1870 }, { 3160, 1870 }, { 3870, 1870 } },
            { { 2580, 2095 }, { 3145, 2095 }, { 3635, 2095 } },
            { { 2580, 2330 }, { 3145, 2330 }, { 3637, 2330 } },
            // The chin's third answer has no box.
            { { 2578, 2559 }, { 3126, 2559 } },
            { { 1061, 3248 }, { 1772, 3248 }, { 2496, 3248 } },
            { { 1880, 3363 }, { 2308, 3363 } },
            { { 1601, 3939 }, { 2468, 3939 }, { 3128, 3939 } },
            { { 1721, 4056 }, { 2217, 4056 }, { 3208, 4056 } },
        };
        // Code 3 picks 3775, 1030 in the second list, but nothing in the first, which has two
        // options. The test for code >= 1 has to come first, since 0 - 1 would turn into a huge
        // index.
        for (const Options& options : items)
            if (code >= 1 && std::size_t(code) <= options.size())
                marks.push_back(ZelkTest::Cross(
                    options[std::size_t(code - 1)].first, options[std::size_t(code - 1)].second));
        EXPECT_TRUE(ZelkTest::MarksOnPage(pdf, 3, marks));
    }
}

// Two prints with opposite values show each of the 18 flags once set and once clear, with nine
// crosses in each print. A flag tied to the wrong box, or crossed regardless of its value, fails
// in one of them.
TEST(RusianCardFaceTest, SoftTissueFlagsAreCrossed)
{
    CardStudy study;
    RusianData& card = study.Card();
    card = ZelkTest::EmptyCardRecord();
    ZelkTest::Assign({ &card.upperLipFrenulumShort, &card.upperLipFrenulumWide, &card.upperLipFrenulumLow,
                         &card.upperLipFrenulumNormal },
        { true, false, true, false });
    ZelkTest::Assign({ &card.lowerLipFrenulumShort, &card.lowerLipFrenulumWide, &card.lowerLipFrenulumLow,
                         &card.lowerLipFrenulumNormal },
        { false, true, false, true });
    ZelkTest::Assign({ &card.tongueFrenulumShort, &card.tongueFrenulumWide, &card.tongueFrenulumNormal },
        { true, false, true });
    ZelkTest::Assign(
        { &card.mucosaHyperaemic, &card.mucosaOedematous, &card.mucosaHypertrophied, &card.mucosaAphthae,
            &card.mucosaUlcers, &card.mucosaAngularCheilitis, &card.mucosaNormal },
        { false, true, false, true, false, true, false });
    ASSERT_TRUE(study.Generate());
    CardPdf pdf(study.CardPath());
    EXPECT_TRUE(ZelkTest::MarksOnPage(pdf, 3,
        { ZelkTest::Cross(1789, 2905), ZelkTest::Cross(2795, 2905), ZelkTest::Cross(2281, 3019),
            ZelkTest::Cross(3786, 3019), ZelkTest::Cross(1456, 3139), ZelkTest::Cross(2464, 3139),
            ZelkTest::Cross(2520, 3482), ZelkTest::Cross(3854, 3482), ZelkTest::Cross(781, 3594) }));

    // The same record is used again, so each flag gets its new value explicitly; one left out
    // would keep its cross from the first print.
    ZelkTest::Assign({ &card.upperLipFrenulumShort, &card.upperLipFrenulumWide, &card.upperLipFrenulumLow,
                         &card.upperLipFrenulumNormal },
        { false, true, false, true });
    ZelkTest::Assign({ &card.lowerLipFrenulumShort, &card.lowerLipFrenulumWide, &card.lowerLipFrenulumLow,
                         &card.lowerLipFrenulumNormal },
        { true, false, true, false });
    ZelkTest::Assign({ &card.tongueFrenulumShort, &card.tongueFrenulumWide, &card.tongueFrenulumNormal },
        { false, true, false });
    ZelkTest::Assign(
        { &card.mucosaHyperaemic, &card.mucosaOedematous, &card.mucosaHypertrophied, &card.mucosaAphthae,
            &card.mucosaUlcers, &card.mucosaAngularCheilitis, &card.mucosaNormal },
        { true, false, true, false, true, false, true });
    // Generates the card a second time. The result has to be opened as a new CardPdf after this
    // call, as pdf was built from the first print.
    ASSERT_TRUE(study.Generate());
    CardPdf other(study.CardPath());
    EXPECT_TRUE(ZelkTest::MarksOnPage(other, 3,
        { ZelkTest::Cross(2298, 2905), ZelkTest::Cross(3740, 2905), ZelkTest::Cross(1772, 3019),
            ZelkTest::Cross(2780, 3019), ZelkTest::Cross(1967, 3139), ZelkTest::Cross(1699, 3482),
            ZelkTest::Cross(2931, 3482), ZelkTest::Cross(4202, 3482), ZelkTest::Cross(1156, 3594) }));
}

// The first index is the jaw and the kind of anomaly, the second the column, and the same code
// gives different symbols by kind: 1 is "+" for kind 0 and "Р" for kind 4. Upper rows run down the
// page, 4368 + 100 for each kind, so kind 3 lies at 4668. Lower rows run up from 6074, so kind 4
// lies at 5674.
TEST(RusianCardFaceTest, ToothAnomalyCodesLieInTheirCells)
{
    CardStudy study;
    RusianData& card = study.Card();
    card = ZelkTest::EmptyCardRecord();
    // Rows: upper jaw kinds 0 to 5, then the lower jaw's; column 7 is tooth 11, column 0 of the lower
    // jaw tooth 38.
    card.toothAnomalyCodes[3][7] = 9;
    card.toothAnomalyCodes[6 + 5][0] = 2;
    card.toothAnomalyCodes[3][15] = 8;
    card.toothAnomalyCodes[4][1] = 1;
    card.toothAnomalyCodes[0][8] = 1;
    card.toothAnomalyCodes[6 + 0][12] = 1;
    card.toothAnomalyCodes[6 + 4][3] = 3;
    card.toothAnomalyCodes[2][2] = 2; // no symbol
    card.toothAnomalyCodes[6 + 3][5] = 11; // no symbol
    ASSERT_TRUE(study.Generate());
    const CardPdf pdf(study.CardPath());
    struct Row {
        QString text;
        int x;
        int y;
        int width;
    };
    // Column 0 is wider than the others, 241 units instead of 200, which shifts the centre its
    // symbol is compared with.
    const Row rows[] = {
        { QStringLiteral("Пр"), 2763, 4668, 200 },
        { QStringLiteral("АВ"), 1271, 5574, 241 },
        { QStringLiteral("Тр"), 4417, 4668, 200 },
        { QStringLiteral("Р"), 1519, 4768, 200 },
        { QStringLiteral("+"), 2982, 4368, 200 },
        { QStringLiteral("+"), 3793, 6074, 200 },
        { QStringLiteral("РУ"), 1935, 5674, 200 },
    };
    for (const Row& row : rows)
        EXPECT_TRUE(TextAt(pdf, 3, row.text, Placement::Centre, row.x, row.y, row.width, 90));
    // Seven symbols and four measurements make eleven words. The two codes without a symbol must
    // add none, which the search for single texts above would not notice.
    EXPECT_EQ(pdf.WordsOn(3).size(), std::size(rows) + 4)
        << "the four face measurements and the codes, no more";
}
