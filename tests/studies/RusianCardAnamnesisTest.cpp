/*
 * Checks the second page of the printed card: its texts, counts, circled choices and crossed
 * boxes. Each test fills a card record inside a CardStudy, generates the PDF and compares page 2
 * with coordinates written out here. Records start from AnamnesisCard, whose group flags are set,
 * or from a plain empty record where the groups themselves are under test. Diseases and
 * kDiseaseBoxes are parallel lists, so an index must mean the same disease in both.
 */
#include "RusianCardTestSupport.h"

#include "zelk/studies/RusianData.h"

#include <array>
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

using Zelk::Studies::RusianData;
using ZelkTest::CardMark;
using ZelkTest::CardPdf;
using ZelkTest::CardStudy;
using ZelkTest::Placement;
using ZelkTest::TextAt;

namespace {

// Grid of the past diseases, in the record's order after the group flag.
const int kDiseaseBoxes[20][2] = { { 485, 4970 }, { 485, 5090 }, { 485, 5210 }, { 485, 5325 }, { 485, 5450 },
    { 485, 5570 }, { 485, 5690 }, { 485, 5810 }, { 1330, 4970 }, { 1330, 5090 }, { 1330, 5210 },
    { 1330, 5325 }, { 3210, 5325 }, { 1330, 5570 }, { 1330, 5690 }, { 1330, 5810 }, { 3210, 4970 },
    { 1330, 5450 }, { 3210, 5210 }, { 3210, 5450 } };

// The twenty diseases of item 19.8 in the order of kDiseaseBoxes.
std::array<bool*, 20> Diseases(RusianData& card)
{
    // The pointers lead into the caller's record, so writing through them changes the card that
    // will be printed. Entry 12, the allergy, belongs to the box at (3210, 5325), out of column
    // order like its neighbours' record order requires.
    return { &card.diseaseDyspepsia, &card.diseaseRickets, &card.diseaseChickenpox, &card.diseaseHepatitis,
        &card.diseaseDiphtheria, &card.diseaseMumps, &card.diseaseMeasles, &card.diseaseRubella,
        &card.diseaseScarlatina, &card.diseaseTrauma, &card.diseaseEnt, &card.diseaseMusculoskeletal,
        &card.diseaseAllergy, &card.diseaseEndocrine, &card.diseaseDigestiveLiverKidney, &card.diseaseHeart,
        &card.diseaseNervousSystem, &card.diseaseImmunodeficiency, &card.diseaseMultipleCaries,
        &card.diseaseOther };
}

// The groups that print nothing when set, so a run shows only what it sets.
RusianData AnamnesisCard()
{
    // Left clear, the last four groups would each cross a "no" box, as the first row of
    // GroupsGateTheirItems shows. Setting harmfulHabits still brings one cross of its own, at
    // (1965, 4390), which the tests have to list.
    RusianData card = ZelkTest::EmptyCardRecord();
    card.harmfulHabits = true;
    card.relativesAnomalies = true;
    card.pastDiseases = true;
    card.previousOrthodonticTreatment = true;
    return card;
}

} // namespace

// Texts are checked by the left start of their blank and counts by the centre of a blank of given
// width, because the two kinds are placed differently.
TEST(RusianCardAnamnesisTest, TextsAndCountsLieInTheirBlanks)
{
    CardStudy study;
    RusianData& card = study.Card();
    // card refers to the study's own record, so this assignment replaces what Generate will print.
    card = AnamnesisCard();
    card.workplace = L"Завод";
    card.insurancePolicySeries = L"АБ";
    card.insurancePolicyNumber = L"123456";
    card.snils = L"11122233344";
    card.insuranceCompanyName = L"Росмед";
    card.identityDocumentSeries = L"4510";
    card.identityDocumentNumber = L"654321";
    card.identityDocumentIssuedBy = L"ОВД";
    card.benefitCategoryCode = L"081";
    // Line breaks are expected to print as commas, giving "один,два,три" on a single line.
    card.referralMainDiagnosis = L"один\nдва\nтри";
    card.referralComplicationDiagnosis = L"нет";
    card.speechSoundDisorderDetails = L"Р";
    card.functionalComplaintsAdditional = L"храп";
    card.artificialFeedingMonths = 6;
    card.firstPrimaryToothMonths = 7;
    card.frontTeethChangeYears = 8;
    card.previousTreatmentYears = 3;
    ASSERT_TRUE(study.Generate());
    const CardPdf pdf(study.CardPath());

    struct Row {
        QString text;
        int x;
        int y;
    };
    const Row left[] = { { QStringLiteral("Завод"), 1855, 1350 }, { QStringLiteral("АБ"), 1510, 1450 },
        { QStringLiteral("123456"), 2215, 1450 }, { QStringLiteral("11122233344"), 1055, 1575 },
        { QStringLiteral("Росмед"), 3050, 1690 }, { QStringLiteral("4510"), 2685, 1800 },
        { QStringLiteral("654321"), 3390, 1800 }, { QStringLiteral("ОВД"), 790, 1805 },
        { QStringLiteral("081"), 1720, 2140 }, { QStringLiteral("один,два,три"), 1720, 2370 },
        { QStringLiteral("нет"), 2290, 2600 }, { QStringLiteral("Р"), 2855, 3190 },
        { QStringLiteral("храп"), 1805, 3540 } };
    for (const Row& row : left)
        EXPECT_TRUE(TextAt(pdf, 2, row.text, Placement::Left, row.x, row.y));
    struct Box {
        QString text;
        int x;
        int y;
        int width;
    };
    const Box counts[] = { { QStringLiteral("6"), 3130, 4045, 160 }, { QStringLiteral("7"), 2515, 4160, 330 },
        { QStringLiteral("8"), 2055, 4280, 340 }, { QStringLiteral("3"), 1755, 6160, 200 } };
    for (const Box& box : counts)
        EXPECT_TRUE(TextAt(pdf, 2, box.text, Placement::Centre, box.x, box.y, box.width, 90));
}

// Gives eight choice fields the same code in each run. Codes count from 1, and the longest list
// has nine options, so 0 and 10 test values that must mark nothing in any field.
TEST(RusianCardAnamnesisTest, ChoicesAreMarkedAtTheirOptions)
{
    for (int code = 0; code <= 10; ++code) {
        SCOPED_TRACE(code);
        CardStudy study;
        RusianData& card = study.Card();
        card = AnamnesisCard();
        card.maritalStatus = code;
        card.education = code;
        card.employment = code;
        card.paymentKind = code;
        card.motherHealthTrimester = code;
        card.birthTerm = code;
        card.feedingKind = code;
        card.previousApplianceKind = code;
        ASSERT_TRUE(study.Generate());
        CardPdf pdf(study.CardPath());

        // Every run starts with the cross that the set harmfulHabits flag prints.
        std::vector<CardMark> marks { ZelkTest::Cross(1965, 4390) };
        // Adds the mark of option code - 1 and adds nothing when the list is shorter than the
        // code. An x of 0 stands for a code without an option and is skipped too.
        const auto circle = [&](const std::vector<std::pair<int, int>>& options) {
            if (code >= 1 && std::size_t(code) <= options.size() && options[std::size_t(code - 1)].first > 0)
                marks.push_back(ZelkTest::Circle(
                    options[std::size_t(code - 1)].first, options[std::size_t(code - 1)].second));
        };
        // Needs no test for an x of 0, as the lists passed to it have no gaps.
        const auto cross = [&](const std::vector<std::pair<int, int>>& options) {
            if (code >= 1 && std::size_t(code) <= options.size())
                marks.push_back(ZelkTest::Cross(
                    options[std::size_t(code - 1)].first, options[std::size_t(code - 1)].second));
        };
        // Marital status 2 is no option.
        circle({ { 3280, 570 }, { 0, 0 }, { 1735, 675 }, { 2495, 675 } });
        // The calls follow the order in which the fields were set above. With code 3, the
        // education list gives a circle at (4035, 800), while the two-option lists for birth term
        // and appliance add nothing.
        circle({ { 2505, 800 }, { 3485, 800 }, { 4035, 800 }, { 570, 915 }, { 1835, 915 }, { 2435, 915 },
            { 3055, 915 }, { 575, 1020 }, { 1250, 1020 } });
        circle({ { 1635, 1140 }, { 4550, 1140 }, { 1195, 1250 }, { 1895, 1250 }, { 2575, 1250 },
            { 3085, 1250 } });
        circle({ { 1540, 2070 }, { 2105, 2070 }, { 2980, 2070 }, { 3645, 2070 }, { 4130, 2070 } });
        cross({ { 3490, 3815 }, { 3670, 3815 }, { 3890, 3815 }, { 4150, 3815 } });
        cross({ { 1090, 3935 }, { 1535, 3935 } });
        cross({ { 1610, 4050 }, { 2345, 4050 }, { 3665, 4050 } });
        cross({ { 1540, 6270 }, { 2065, 6270 } });
        EXPECT_TRUE(ZelkTest::MarksOnPage(pdf, 2, marks));
    }
}

// Sets all complaint, habit and relatives flags in both runs but splits the diseases into odd and
// even positions. Each disease is thus set in one run and clear in the other, so two swapped
// neighbours in the grid would show.
TEST(RusianCardAnamnesisTest, ComplaintAndHistoryFlagsAreCrossed)
{
    struct Row {
        const char* name;
        bool oddDiseases;
    };
    for (const Row& row : { Row { "odd diseases", true }, Row { "even diseases", false } }) {
        SCOPED_TRACE(row.name);
        CardStudy study;
        RusianData& card = study.Card();
        card = AnamnesisCard();
        card.aestheticComplaints = true;
        card.morphologicalComplaints = true;
        // These 22 flags lead to only 21 crosses in the list below, because relativesAnomalies
        // prints none of its own when set.
        for (bool* flag : { &card.functionalComplaints, &card.lipIncompetence, &card.mouthBreathing,
                 &card.infantileSwallowing, &card.bruxism, &card.speechSoundDisorder, &card.sluggishChewing,
                 &card.habitualMandibleShift, &card.mandibleShiftForward, &card.mandibleShiftSideways,
                 &card.tmjDysfunction, &card.harmfulHabits, &card.habitFingerSucking,
                 &card.habitUpperLipSucking, &card.habitLowerLipSucking, &card.habitTongueSucking,
                 &card.habitObjectSucking, &card.relativesAnomalies, &card.anomaliesInParents,
                 &card.anomaliesInBrothers, &card.anomaliesInSisters, &card.anomaliesInOtherRelatives })
            *flag = true;
        const std::array<bool*, 20> diseases = Diseases(card);
        // i counts from 1. In the odd run positions 1, 3 and so on to 19 are set; in the even run
        // the comparison with false picks 2, 4 and so on to 20.
        for (std::size_t i = 1; i <= 20; ++i)
            *diseases[i - 1] = (i % 2 == 1) == row.oddDiseases;
        ASSERT_TRUE(study.Generate());
        CardPdf pdf(study.CardPath());

        // Item 18.1's strokes run from (976, 2840) to (1028, 2891) and from (976, 2893) to (1028, 2840).
        std::vector<CardMark> marks { ZelkTest::Cross(976, 2840, 52, 52), ZelkTest::Cross(1870, 2840) };
        // The places follow the order of the flags above, so a flag added there needs its place
        // added here.
        for (const auto& [x, y] : { std::pair(980, 2955), std::pair(1080, 3070), std::pair(1885, 3070),
                 std::pair(2740, 3070), std::pair(3885, 3070), std::pair(1080, 3185), std::pair(3700, 3185),
                 std::pair(1070, 3315), std::pair(2880, 3315), std::pair(3290, 3315), std::pair(3860, 3315),
                 std::pair(1965, 4390), std::pair(2465, 4390), std::pair(3345, 4390), std::pair(660, 4505),
                 std::pair(1395, 4505), std::pair(1820, 4505), std::pair(710, 4740), std::pair(1405, 4740),
                 std::pair(1880, 4740), std::pair(2305, 4740) })
            marks.push_back(ZelkTest::Cross(x, y));
        // Repeats the condition that set the flags, so the expected crosses are exactly those of
        // the diseases set in this run.
        for (std::size_t i = 1; i <= 20; ++i)
            if ((i % 2 == 1) == row.oddDiseases)
                marks.push_back(ZelkTest::Cross(kDiseaseBoxes[i - 1][0], kDiseaseBoxes[i - 1][1]));
        EXPECT_TRUE(ZelkTest::MarksOnPage(pdf, 2, marks));
    }
}

// Sets one item in each group and switches the groups on and off around them, to show which items
// print without their group. A third setting, the allergy flag, also decides whether the allergy
// details print.
TEST(RusianCardAnamnesisTest, GroupsGateTheirItems)
{
    struct Row {
        const char* name;
        bool groups;
        bool allergy;
        std::vector<CardMark> marks;
        std::vector<QString> texts;
    };
    const Row rows[] = {
        // Clear groups print their "no" boxes; 18.3 and 19.6 keep their options, 19.7 and 19.8 do not.
        { "groups clear", false, true,
            { ZelkTest::Cross(1080, 3070), ZelkTest::Cross(2155, 4390), ZelkTest::Cross(2465, 4390),
                ZelkTest::Cross(3225, 4740), ZelkTest::Cross(2715, 4855), ZelkTest::Cross(2715, 6035) },
            {} },
        { "groups set, allergy clear", true, false,
            { ZelkTest::Cross(980, 2955), ZelkTest::Cross(1080, 3070), ZelkTest::Cross(1965, 4390),
                ZelkTest::Cross(2465, 4390), ZelkTest::Cross(710, 4740), ZelkTest::Cross(485, 4970) },
            { QStringLiteral("прочее") } },
        { "groups set, allergy set", true, true,
            { ZelkTest::Cross(980, 2955), ZelkTest::Cross(1080, 3070), ZelkTest::Cross(1965, 4390),
                ZelkTest::Cross(2465, 4390), ZelkTest::Cross(710, 4740), ZelkTest::Cross(485, 4970),
                ZelkTest::Cross(3210, 5325) },
            { QStringLiteral("пыльца"), QStringLiteral("прочее") } },
    };
    // The first row sets the allergy flag with its group clear, so neither the allergy's cross nor
    // its text may appear.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CardStudy study;
        RusianData& card = study.Card();
        // Starts from the empty record instead of AnamnesisCard, since here the group flags must
        // also be tried clear.
        card = ZelkTest::EmptyCardRecord();
        card.functionalComplaints = row.groups;
        card.lipIncompetence = true;
        card.harmfulHabits = row.groups;
        card.habitFingerSucking = true;
        card.relativesAnomalies = row.groups;
        card.anomaliesInParents = true;
        card.pastDiseases = row.groups;
        card.diseaseDyspepsia = true;
        card.diseaseAllergy = row.allergy;
        card.allergyDetails = L"пыльца";
        // diseaseOther is not set here, yet both rows with the groups set expect this text: it
        // depends on the group flag, unlike the allergy text, which needs its own flag as well.
        card.otherDiseasesDetails = L"прочее";
        card.previousOrthodonticTreatment = row.groups;
        ASSERT_TRUE(study.Generate());
        CardPdf pdf(study.CardPath());
        EXPECT_TRUE(ZelkTest::MarksOnPage(pdf, 2, row.marks));
        std::vector<QString> texts;
        // Words that are just "0" are dropped, so the list holds only the detail texts and must
        // equal the row's list in order.
        for (const ZelkTest::PdfWord& word : pdf.WordsOn(2))
            if (word.text != QStringLiteral("0"))
                texts.push_back(word.text);
        EXPECT_EQ(texts, row.texts);
        // The place is checked only where the text is expected; its absence in the other rows is
        // already covered by the list comparison.
        if (row.groups && row.allergy) {
            EXPECT_TRUE(TextAt(pdf, 2, QStringLiteral("пыльца"), Placement::Left, 4330, 5320));
        }
        if (row.groups) {
            EXPECT_TRUE(TextAt(pdf, 2, QStringLiteral("прочее"), Placement::Left, 3640, 5450));
        }
    }
}
