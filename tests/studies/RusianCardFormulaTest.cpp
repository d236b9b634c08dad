/*
 * Checks page 4 of the generated card: the surface codes of the teeth, arch sizes, diastemas, arch
 * forms, and the contact, sequence and symmetry findings. The surfaces of all teeth lie in one
 * flat array, so a helper works out where a tooth begins in it. The tests fill an empty record,
 * generate the card and read the PDF back. An empty record already prints twelve "0.00" and one
 * arch form cross on this page, which the tests have to expect, filter out or switch off.
 */
#include "RusianCardTestSupport.h"

#include "zelk/studies/RusianData.h"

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

// Where a tooth's surface texts start in the record: 11-18, 21-28, 31-38, 41-48, 51-55, 61-65, ...
std::size_t FirstSurface(int tooth)
{
    // Surfaces by tooth, counted from the middle of the jaw: 41 in a permanent quadrant and 24 in
    // a primary one, so 4 * 41 + 4 * 24 = 260 in all. The tables must match the layout of the
    // record, or the index points into another tooth.
    static const int permanent[8] = { 4, 4, 5, 5, 5, 6, 6, 6 };
    static const int primary[5] = { 4, 4, 5, 5, 6 };
    // The tens digit is the quadrant, 1 to 4 permanent and 5 to 8 primary, and the units digit the
    // tooth in it. The caller has to pass an existing tooth, since nothing is checked here.
    const int quadrant = tooth / 10;
    const int number = tooth % 10;
    std::size_t at = 0;
    // Adds up the whole quadrants before the tooth's own. For tooth 65 these are 4 * 41 + 24 =
    // 188.
    for (int q = 1; q < quadrant; ++q)
        for (int n = 0; n < (q <= 4 ? 8 : 5); ++n)
            at += std::size_t(q <= 4 ? permanent[n] : primary[n]);
    // Then come the teeth before it in its own quadrant: for 65 another 4 + 4 + 5 + 5 = 18, so its
    // surfaces start at 206.
    for (int n = 1; n < number; ++n)
        at += std::size_t(quadrant <= 4 ? permanent[n - 1] : primary[n - 1]);
    return at;
}

struct Box {
    int x;
    int y;
    int width;
    int height;
};

} // namespace

TEST(RusianCardFormulaTest, SurfaceCodesLieInTheirToothBoxes)
{
    struct Row {
        int tooth;
        std::vector<Box> boxes;
    };
    // One tooth for each number of surfaces in the tables: four, five and six. The boxes stand in
    // the order of the surfaces in the record.
    const Row rows[] = {
        { 11, { { 2222, 842, 50, 50 }, { 2298, 780, 90, 80 }, { 2415, 842, 50, 55 }, { 2298, 870, 90, 80 } } },
        // The lower canines' bottom box sits one unit higher than the upper ones'.
        { 33, { { 3126, 2500, 65, 85 }, { 3191, 2435, 85, 64 }, { 3276, 2500, 65, 85 }, { 3191, 2580, 85, 65 },
                  { 3191, 2500, 85, 85 } } },
        { 65, { { 3505, 1430, 60, 86 }, { 3569, 1366, 60, 64 }, { 3637, 1430, 60, 86 }, { 3569, 1516, 60, 64 },
                  { 3565, 1435, 35, 64 }, { 3600, 1435, 35, 64 } } },
    };
    // One surface at a time: neighbouring letters would read as one word.
    for (const Row& row : rows)
        for (std::size_t i = 0; i < row.boxes.size(); ++i) {
            SCOPED_TRACE(std::to_string(row.tooth) + " surface " + std::to_string(i + 1));
            CardStudy study;
            RusianData& card = study.Card();
            card = ZelkTest::EmptyCardRecord();
            // Tooth 33 begins at 2 * 41 + 4 + 4 = 90, so its five surfaces are elements 90 to 94.
            card.toothSurfaces[FirstSurface(row.tooth) + i] = L"П";
            ASSERT_TRUE(study.Generate());
            const CardPdf pdf(study.CardPath());
            const Box& box = row.boxes[i];
            EXPECT_TRUE(TextAt(pdf, 4, QStringLiteral("П"), Placement::Centre, box.x, box.y, box.width, box.height));
        }
}

TEST(RusianCardFormulaTest, EverySurfaceIsPrintedOnce)
{
    CardStudy study;
    RusianData& card = study.Card();
    card = ZelkTest::EmptyCardRecord();
    card.toothSurfaces.fill(L"К");
    // Element 158 + 5 = 163, the last surface of the permanent teeth.
    card.toothSurfaces[FirstSurface(48) + 5] = std::wstring(); // an empty surface leaves its box empty
    ASSERT_TRUE(study.Generate());
    const CardPdf pdf(study.CardPath());
    int printed = 0;
    // Counts letters, not words, because letters in adjoining boxes may be read as one word. The
    // result is the 260 surfaces less the emptied one.
    for (const ZelkTest::PdfWord& word : pdf.WordsOn(4))
        printed += word.text.count(QStringLiteral("К"));
    EXPECT_EQ(printed, 259);
}

TEST(RusianCardFormulaTest, ArchSizesAndDiastemasPrintTwoDecimals)
{
    CardStudy study;
    RusianData& card = study.Card();
    card = ZelkTest::EmptyCardRecord();
    // The sizes run from 1.5 to 12.5, all different, so a size in the wrong row is found. A half
    // is exact in float, so rounding cannot change the two printed decimals.
    for (std::size_t i = 0; i < 12; ++i)
        card.dentalArchSizes[i] = float(i + 1) + 0.5f;
    card.upperDiastema = true;
    card.upperDiastemaWidth = 1.5f;
    card.lowerDiastema = false;
    card.lowerDiastemaWidth = 2.25f;
    ASSERT_TRUE(study.Generate());
    const CardPdf pdf(study.CardPath());
    const int rows[12] = { 3580, 3775, 3983, 4178, 4390, 4583, 4920, 5120, 5322, 5520, 5720, 5922 };
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_TRUE(TextAt(pdf, 4, QString::number(double(i + 1) + 0.5, 'f', 2), Placement::Left, 1998, rows[i]));
    EXPECT_TRUE(TextAt(pdf, 4, QStringLiteral("1.50"), Placement::Centre, 4142, 4040, 165, 90));
    EXPECT_EQ(pdf.FindWord(4, QStringLiteral("2.25")), nullptr) << "a diastema prints only while its flag is set";

    // Only the flag changes; the width of 2.25 was in the record during the first print as well.
    card.lowerDiastema = true;
    ASSERT_TRUE(study.Generate());
    const CardPdf both(study.CardPath());
    EXPECT_TRUE(TextAt(both, 4, QStringLiteral("2.25"), Placement::Centre, 4142, 5015, 165, 90));
}

TEST(RusianCardFormulaTest, ArchFormsAreCrossed)
{
    struct Row {
        int first;
        int second;
        std::vector<CardMark> marks;
    };
    // Forms 1 to 3 lie side by side at 3615 for the upper jaw and 3686 for the lower, forms 4 and
    // 5 at 4140 and 4216. Form 0 has a box for the upper jaw alone, so the pair 3, 0 gives one
    // cross. Values outside 0 to 5 give none.
    const Row rows[] = {
        { 0, 3, { ZelkTest::Cross(3865, 3294), ZelkTest::Cross(4097, 3686, 76, 80) } },
        { 3, 0, { ZelkTest::Cross(4097, 3615, 76, 80) } },
        { 1, 2, { ZelkTest::Cross(2907, 3615, 76, 80), ZelkTest::Cross(3502, 3686, 76, 80) } },
        { 4, 5, { ZelkTest::Cross(3196, 4140, 76, 80), ZelkTest::Cross(3815, 4216, 76, 80) } },
        { 5, 4, { ZelkTest::Cross(3815, 4140, 76, 80), ZelkTest::Cross(3196, 4216, 76, 80) } },
        { 2, 1, { ZelkTest::Cross(3502, 3615, 76, 80), ZelkTest::Cross(2907, 3686, 76, 80) } },
        { -1, -1, {} },
        { 6, 7, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.first) + " " + std::to_string(row.second));
        CardStudy study;
        RusianData& card = study.Card();
        card = ZelkTest::EmptyCardRecord();
        card.upperArchForm = row.first;
        card.lowerArchForm = row.second;
        ASSERT_TRUE(study.Generate());
        CardPdf pdf(study.CardPath());
        EXPECT_TRUE(ZelkTest::MarksOnPage(pdf, 4, row.marks));
    }
}

TEST(RusianCardFormulaTest, ContactsSequenceAndSymmetry)
{
    struct Row {
        const char* name;
        bool set;
        std::vector<CardMark> marks;
        std::vector<QString> notes;
    };
    const Row rows[] = {
        { "kept, groups set", true,
            { ZelkTest::Cross(3990, 4713), ZelkTest::Cross(3632, 5127), ZelkTest::Cross(3965, 5127),
                ZelkTest::Cross(4189, 5212), ZelkTest::Cross(4245, 5212), ZelkTest::Cross(4309, 5212),
                ZelkTest::Cross(4189, 5268), ZelkTest::Cross(4245, 5268), ZelkTest::Cross(4309, 5268),
                ZelkTest::Cross(3608, 5538), ZelkTest::Cross(3001, 5931) },
            {} },
        { "broken, groups clear", false, { ZelkTest::Cross(3540, 5936) },
            { QStringLiteral("порядок"), QStringLiteral("сдвиг") } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CardStudy study;
        RusianData& card = study.Card();
        card = ZelkTest::EmptyCardRecord();
        // Form 0 of an empty record would add its own cross at 3865, 3294 to those expected here.
        card.upperArchForm = -1;
        card.lowerArchForm = -1;
        card.adjacentContactsNormal = row.set;
        // The details stay true in both rows and only the group flag changes, so the second row
        // shows that a clear group hides them.
        ZelkTest::Assign({ &card.tremas, &card.tremasUpper, &card.tremasLower }, { row.set, true, true });
        card.crowding = row.set;
        card.crowdingSites.fill(true);
        // Preserved and disturbed are both set in the first row, and there the preserved answer
        // wins: no note is printed. In the second row both notes appear, but with a single cross.
        card.sequencePreserved = row.set;
        card.sequenceDisturbed = true;
        card.sequenceDisturbanceDetails = L"порядок";
        card.symmetryPreserved = row.set;
        card.symmetryDisturbed = true;
        card.symmetryDisturbanceDetails = L"сдвиг";
        ASSERT_TRUE(study.Generate());
        CardPdf pdf(study.CardPath());
        EXPECT_TRUE(ZelkTest::MarksOnPage(pdf, 4, row.marks));
        std::vector<QString> notes;
        // Leaves out the twelve arch sizes, which are zero here and print "0.00".
        for (const ZelkTest::PdfWord& word : pdf.WordsOn(4))
            if (word.text != QStringLiteral("0.00"))
                notes.push_back(word.text);
        EXPECT_EQ(notes, row.notes);
        if (!row.set) {
            EXPECT_TRUE(TextAt(pdf, 4, QStringLiteral("порядок"), Placement::Left, 2980, 5640));
            EXPECT_TRUE(TextAt(pdf, 4, QStringLiteral("сдвиг"), Placement::Centre, 4033, 5935, 390, 90));
        }
    }
}
