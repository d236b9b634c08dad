/*
 * Checks page 5 of the generated card: bite anomalies in the three planes, X-ray findings with
 * their dates, and the functional tests. Each test sets fields on an empty record, generates the
 * card and compares crosses and words read back from the PDF. Much of it concerns which field
 * hides another: some details print only with their group, sagittal anomalies give way to the flag
 * for none, while other contradicting flags are all printed. Words are mostly compared without the
 * "0.00" that two gaps print on an empty record.
 */
#include "RusianCardTestSupport.h"

#include "zelk/studies/RusianData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

using Zelk::Studies::RusianData;
using ZelkTest::CardMark;
using ZelkTest::CardPdf;
using ZelkTest::CardStudy;
using ZelkTest::Placement;
using ZelkTest::TextAt;

namespace {

// The page's words other than the two always-printed gaps of the functional test.
std::vector<QString> OcclusionWords(const CardPdf& pdf)
{
    std::vector<QString> words;
    // Filters by text, not by place, so another field that printed "0.00" would be dropped
    // unnoticed as well. Tests that rely on this list therefore use values other than zero.
    for (const ZelkTest::PdfWord& word : pdf.WordsOn(5))
        if (word.text != QStringLiteral("0.00"))
            words.push_back(word.text);
    return words;
}

} // namespace

// The anomalies and their gaps are set in both rows and only the two flags for none differ. A set
// flag leaves its own cross and hides the crosses and gap values of its group.
TEST(RusianCardOcclusionTest, SagittalAnomaliesPrintOnlyWithoutTheNoAnomalyFlag)
{
    struct Row {
        const char* name;
        bool noAnomaly;
        std::vector<CardMark> marks;
        std::vector<QString> words;
    };
    // Without the flags there are seven crosses, three for the front teeth and four for the sides.
    const Row rows[] = {
        { "no anomaly", true, { ZelkTest::Cross(1723, 654), ZelkTest::Cross(1658, 1116) }, {} },
        { "anomalies", false,
            { ZelkTest::Cross(718, 774), ZelkTest::Cross(718, 886), ZelkTest::Cross(718, 998),
                ZelkTest::Cross(1714, 1231), ZelkTest::Cross(2124, 1231), ZelkTest::Cross(1723, 1346),
                ZelkTest::Cross(2135, 1346) },
            { QStringLiteral("2.25"), QStringLiteral("3.33333") } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CardStudy study;
        RusianData& card = study.Card();
        card = ZelkTest::EmptyCardRecord();
        ZelkTest::Assign({ &card.anteriorSagittalNormal, &card.sagittalIncisorDisocclusion,
                             &card.reverseIncisorOcclusion, &card.reverseIncisorDisocclusion },
            { row.noAnomaly, true, true, true });
        // These gaps print up to six significant digits without filling up: 2.25 stays "2.25" and
        // 3.333333 becomes "3.33333". The incisor gaps of the functional test have two fixed
        // decimals instead.
        ZelkTest::Assign({ &card.sagittalIncisorGap, &card.reverseIncisorGap }, { 2.25f, 3.333333f });
        ZelkTest::Assign({ &card.lateralSagittalNormal, &card.distalOcclusionRight, &card.distalOcclusionLeft,
                             &card.mesialOcclusionRight, &card.mesialOcclusionLeft },
            { row.noAnomaly, true, true, true, true });
        ASSERT_TRUE(study.Generate());
        CardPdf pdf(study.CardPath());
        EXPECT_TRUE(ZelkTest::MarksOnPage(pdf, 5, row.marks));
        EXPECT_EQ(OcclusionWords(pdf), row.words);
        if (!row.noAnomaly) {
            EXPECT_TRUE(TextAt(pdf, 5, QStringLiteral("2.25"), Placement::Centre, 3202, 786, 177, 60));
            EXPECT_TRUE(TextAt(pdf, 5, QStringLiteral("3.33333"), Placement::Centre, 3437, 1010, 177, 60));
        }
    }
}

// Unlike the sagittal items, the flags for a normal bite hide nothing here: they are set in both
// passes and are crossed beside the findings.
TEST(RusianCardOcclusionTest, VerticalAndTransversalFindings)
{
    // The details print only with their finding: the gap with the disocclusion, the overlaps with
    // the deep occlusion, the trauma with the deep disocclusion, the sides and shifts with their groups.
    for (bool findings : { true, false }) {
        SCOPED_TRACE(findings ? "findings set" : "findings clear");
        CardStudy study;
        RusianData& card = study.Card();
        card = ZelkTest::EmptyCardRecord();
        // Disocclusion, edge to edge, deep, over a half, over a third, deep disocclusion, trauma, normal.
        ZelkTest::Assign(
            { &card.verticalIncisorDisocclusion, &card.edgeToEdgeIncisorOcclusion, &card.deepIncisorOcclusion,
                &card.deepOverlapOverHalf, &card.deepOverlapOverThird, &card.deepIncisorDisocclusion,
                &card.traumaticOcclusion, &card.verticalAnteriorNormal },
            { findings, true, findings, true, true, findings, true, true });
        // The two gap values and the two shifts below are four different digits, so each printed
        // digit can be traced to its field.
        ZelkTest::Assign({ &card.verticalGapMm, &card.verticalGapTeeth }, { 3, 4 });
        // Group, normal, right, left.
        ZelkTest::Assign({ &card.lateralDisocclusion, &card.verticalLateralNormal,
                             &card.lateralDisocclusionRight, &card.lateralDisocclusionLeft },
            { findings, true, true, true });
        // Group, normal, upper left, lower left, lower right, upper right; shifts upper, lower.
        ZelkTest::Assign(
            { &card.midlineShift, &card.transversalAnteriorNormal, &card.upperMidlineShiftLeft,
                &card.lowerMidlineShiftLeft, &card.lowerMidlineShiftRight, &card.upperMidlineShiftRight },
            { findings, true, false, false, true, true });
        ZelkTest::Assign({ &card.upperMidlineShiftMm, &card.lowerMidlineShiftMm }, { 2, 5 });
        ASSERT_TRUE(study.Generate());
        CardPdf pdf(study.CardPath());
        // These four crosses belong to edge to edge and the three normal flags, which are true in
        // both passes.
        std::vector<CardMark> marks { ZelkTest::Cross(1725, 1578), ZelkTest::Cross(720, 1807),
            ZelkTest::Cross(1660, 2151), ZelkTest::Cross(1722, 2386) };
        std::vector<QString> words;
        if (findings) {
            // Three findings with a box of their own and seven details make these ten crosses. The
            // lateral disocclusion and the midline shift are groups without a cross: they show
            // only through their sides.
            for (const auto& [x, y] :
                { std::pair(723, 1689), std::pair(720, 1922), std::pair(3043, 1922), std::pair(3383, 1922),
                    std::pair(723, 2035), std::pair(2220, 2035), std::pair(2740, 2151), std::pair(3152, 2151),
                    std::pair(2209, 2466), std::pair(2209, 2525) })
                marks.push_back(ZelkTest::Cross(x, y));
            // With the findings clear the list stays empty, although all four numbers are still in
            // the record.
            words = { QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("2") };
        }
        EXPECT_TRUE(ZelkTest::MarksOnPage(pdf, 5, marks));
        std::vector<QString> found = OcclusionWords(pdf);
        // Both sides are sorted, so the comparison does not depend on the order in which the words
        // of the page are read, such as the two digits lying in one box.
        std::sort(found.begin(), found.end());
        std::sort(words.begin(), words.end());
        EXPECT_EQ(found, words);
        if (findings) {
            EXPECT_TRUE(TextAt(pdf, 5, QStringLiteral("3"), Placement::Centre, 2868, 1711, 120, 60));
            EXPECT_TRUE(TextAt(pdf, 5, QStringLiteral("4"), Placement::Centre, 3685, 1711, 120, 60));
            // Both shifts share one box, the upper one drawn last.
            EXPECT_TRUE(TextAt(pdf, 5, QStringLiteral("5"), Placement::Centre, 3080, 2515, 170, 60));
            EXPECT_TRUE(TextAt(pdf, 5, QStringLiteral("2"), Placement::Centre, 3080, 2515, 170, 60));
        }
    }
}

// The flags of the left side are crossed at the larger x, 3423, and those of the right side at
// 2887. The kinds go down the page: 3013, 3152, 3286 and 3377. Each side has a different pair of
// kinds set, so exchanged sides would move the crosses.
TEST(RusianCardOcclusionTest, CrossbiteSidesAreCrossedInTheirColumns)
{
    CardStudy study;
    RusianData& card = study.Card();
    card = ZelkTest::EmptyCardRecord();
    // Left side palato-, linguo-, upper and lower vestibulo-occlusion, then the right side.
    ZelkTest::Assign(
        { &card.palatoocclusionLeft, &card.linguoocclusionLeft, &card.upperVestibuloocclusionLeft,
            &card.lowerVestibuloocclusionLeft, &card.palatoocclusionRight, &card.linguoocclusionRight,
            &card.upperVestibuloocclusionRight, &card.lowerVestibuloocclusionRight },
        { true, false, true, false, false, true, false, true });
    // The crossbite itself, ticked, is crossed in the item's box.
    card.crossbite = true;
    ASSERT_TRUE(study.Generate());
    CardPdf pdf(study.CardPath());
    EXPECT_TRUE(ZelkTest::MarksOnPage(pdf, 5,
        { ZelkTest::Cross(2263, 2611), ZelkTest::Cross(3423, 3013), ZelkTest::Cross(3423, 3286),
            ZelkTest::Cross(2887, 3152), ZelkTest::Cross(2887, 3377) }));
}

// Sets findings together with the flags that deny them and expects all of them printed: four
// crosses for the asymmetry, six for the clefts and two for the absent bone changes.
TEST(RusianCardOcclusionTest, XrayFindingsAndDates)
{
    CardStudy study;
    RusianData& card = study.Card();
    card = ZelkTest::EmptyCardRecord();
    card.panoramicDate = QDate(2021, 3, 5);
    card.lateralCephDate = QDate(2022, 11, 30);
    ZelkTest::Assign(
        { &card.asymmetryUpperJaw, &card.asymmetryLowerJaw, &card.asymmetryTmj, &card.asymmetryNone },
        { true, true, true, true });
    ZelkTest::Assign({ &card.cleftNone, &card.alveolarCleft, &card.palateCleft, &card.cleftRightSided,
                         &card.cleftLeftSided, &card.cleftBilateral },
        { true, true, true, true, true, true });
    // The flag for absence does not hide the teeth entered beside it: "36" and "46" are printed
    // along with both crosses.
    card.boneDestructionAbsent = true;
    card.boneDestructionTeeth = L"36";
    card.septalAtrophyAbsent = true;
    card.septalAtrophyTeeth = L"46";
    ASSERT_TRUE(study.Generate());
    CardPdf pdf(study.CardPath());
    EXPECT_TRUE(ZelkTest::MarksOnPage(pdf, 5,
        { ZelkTest::Cross(2306, 3699), ZelkTest::Cross(2306, 3753), ZelkTest::Cross(4004, 3726),
            ZelkTest::Cross(4299, 3726), ZelkTest::Cross(1928, 3844), ZelkTest::Cross(3123, 3841),
            ZelkTest::Cross(3479, 3841), ZelkTest::Cross(771, 3956), ZelkTest::Cross(1583, 3956),
            ZelkTest::Cross(2338, 3956), ZelkTest::Cross(4267, 4069), ZelkTest::Cross(4288, 4189) }));
    // The day comes first and is filled to two digits, so 5 March 2021 reads "05-03-2021".
    EXPECT_TRUE(TextAt(pdf, 5, QStringLiteral("05-03-2021"), Placement::Centre, 2459, 3618, 150, 60));
    EXPECT_TRUE(TextAt(pdf, 5, QStringLiteral("30-11-2022"), Placement::Centre, 3150, 4394, 500, 90));
    EXPECT_TRUE(TextAt(pdf, 5, QStringLiteral("36"), Placement::Centre, 2761, 4040, 1050, 90));
    EXPECT_TRUE(TextAt(pdf, 5, QStringLiteral("46"), Placement::Centre, 2566, 4155, 1245, 90));
    // The frontal cephalogram has no date: its box stays empty.
    EXPECT_EQ(OcclusionWords(pdf).size(), 4u);

    card.frontalCephDate = QDate(2020, 1, 2);
    // A default QDate is null, and for it the box has to stay empty, although the same record
    // printed a date there before.
    card.panoramicDate = QDate();
    ASSERT_TRUE(study.Generate());
    const CardPdf other(study.CardPath());
    EXPECT_TRUE(TextAt(other, 5, QStringLiteral("02-01-2020"), Placement::Centre, 3134, 4501, 500, 90));
    EXPECT_EQ(other.FindWord(5, QStringLiteral("05-03-2021")), nullptr);
}

// One code is given to four questions with different numbers of boxes. Code 1 expects four
// crosses, code 2 two, codes 3 and 4 one each, and 0 and 5 none, as they lie outside the longest
// list.
TEST(RusianCardOcclusionTest, FunctionalTestsAreCrossedAtTheirAnswers)
{
    for (int code = 0; code <= 5; ++code) {
        SCOPED_TRACE(code);
        CardStudy study;
        RusianData& card = study.Card();
        card = ZelkTest::EmptyCardRecord();
        card.eschlerBitnerProfile = code;
        ZelkTest::Assign({ &card.mandibleRetrusionTest, &card.midlineOnOpening }, { code, code });
        card.lipClosureTest = code;
        ASSERT_TRUE(study.Generate());
        CardPdf pdf(study.CardPath());
        std::vector<CardMark> marks;
        // The x of the four answers, all at 5223. Code 3 takes element 2, which is 2518.
        const int eschler[4] = { 1221, 1818, 2518, 3120 };
        if (code >= 1 && code <= 4)
            marks.push_back(ZelkTest::Cross(eschler[code - 1], 5223));
        // Only the first answers of the two questions have boxes.
        if (code == 1) {
            marks.push_back(ZelkTest::Cross(854, 5568));
            marks.push_back(ZelkTest::Cross(857, 5797));
        }
        // This question has two boxes: code 1 is crossed at 1561 and code 2 at 2335, both at 6027.
        if (code == 1 || code == 2)
            marks.push_back(ZelkTest::Cross(code == 1 ? 1561 : 2335, 6027));
        EXPECT_TRUE(ZelkTest::MarksOnPage(pdf, 5, marks));
    }
}

// Looks for the two gaps in their own boxes with values other than zero, since the helper above
// removes them as "0.00" in the other tests. Two decimals are fixed: 12.5 prints "12.50" and 1
// prints "1.00".
TEST(RusianCardOcclusionTest, IncisorGapsAreAlwaysPrinted)
{
    CardStudy study;
    RusianData& card = study.Card();
    card = ZelkTest::EmptyCardRecord();
    ZelkTest::Assign({ &card.incisorGapMaxOpening, &card.incisorGapAtRest }, { 12.5f, 1.0f });
    ASSERT_TRUE(study.Generate());
    const CardPdf pdf(study.CardPath());
    EXPECT_TRUE(TextAt(pdf, 5, QStringLiteral("12.50"), Placement::Centre, 2879, 6234, 170, 90));
    EXPECT_TRUE(TextAt(pdf, 5, QStringLiteral("1.00"), Placement::Centre, 2734, 6352, 170, 90));
}
