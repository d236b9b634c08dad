/*
 * Writes a clinical card for a scratch study and checks where its values land on page 1. The
 * record is filled through CardStudy, Generate writes the PDF, and CardPdf is opened after that,
 * since its constructor already extracts the words. Texts are judged by the boxes of the extracted
 * words, circles by the pixels of the rendered page.
 */
#include "RusianCardTestSupport.h"

#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/RusianData.h"

#include <gtest/gtest.h>

using ZelkTest::CardPdf;
using ZelkTest::CardStudy;
using ZelkTest::HasCircle;
using ZelkTest::Placement;
using ZelkTest::TextAt;

TEST(RusianCardPassportTest, PassportTextsLieInTheirBlanks)
{
    CardStudy study;
    study.Info().identifier = L"70010112345";
    Zelk::Studies::RusianData& card = study.Card();
    card.fillDate = QDate(2021, 3, 5);
    card.firstName = L"Иван";
    card.surname = L"Смирнов";
    card.patronymic = L"Петрович";
    card.birthDate = QDate(2010, 7, 17);
    ZelkTest::Assign({ &card.addressRegion, &card.addressDistrict, &card.addressCity, &card.addressSettlement,
        &card.addressStreet, &card.addressHouse, &card.addressFlat, &card.addressPhone },
        { L"Тверская", L"Центральный", L"Тверь", L"Мигалово", L"Ленина", L"12а", L"34", L"5551234" });
    ASSERT_TRUE(study.Generate());
    const CardPdf pdf(study.CardPath());

    EXPECT_TRUE(TextAt(pdf, 1, QStringLiteral("70010112345"), Placement::Point, 2320, 2550));
    EXPECT_TRUE(TextAt(pdf, 1, QStringLiteral("05-03-2021"), Placement::Point, 2535, 3100));
    EXPECT_TRUE(TextAt(pdf, 1, QStringLiteral("Смирнов"), Placement::Point, 1800, 3220)) << "the surname comes first";
    const ZelkTest::PdfWord* surname = pdf.FindWord(1, QStringLiteral("Смирнов"));
    const ZelkTest::PdfWord* first = pdf.FindWord(1, QStringLiteral("Иван"));
    const ZelkTest::PdfWord* patronymic = pdf.FindWord(1, QStringLiteral("Петрович"));
    // FindWord gives null for a text that is not on the page, so this stops the test before the
    // pointers are dereferenced below.
    ASSERT_TRUE(surname && first && patronymic);
    // Only the surname has a fixed x. The other two names are checked by order, each starting to
    // the right of the previous word's end, and the first name must share the surname's lower edge
    // within 1 unit.
    EXPECT_LT(surname->xMax, first->xMin);
    EXPECT_LT(first->xMax, patronymic->xMin);
    EXPECT_NEAR(first->yMax, surname->yMax, 1.0);

    // The box is 300 by 70 from its corner, so the day's middle is expected at (1760, 3435). The
    // month is printed as 7 without a leading zero, unlike the 03 in the fill date.
    EXPECT_TRUE(TextAt(pdf, 1, QStringLiteral("17"), Placement::Centre, 1610, 3400, 300, 70));
    EXPECT_TRUE(TextAt(pdf, 1, QStringLiteral("7"), Placement::Centre, 2190, 3400, 300, 70));
    EXPECT_TRUE(TextAt(pdf, 1, QStringLiteral("2010"), Placement::Centre, 2950, 3400, 300, 70));

    struct Row {
        QString text;
        int x;
        int y;
    };
    const Row address[] = { { QStringLiteral("Тверская"), 2975, 3500 }, { QStringLiteral("Центральный"), 800, 3610 },
        { QStringLiteral("Тверь"), 1995, 3610 }, { QStringLiteral("Мигалово"), 3755, 3610 },
        { QStringLiteral("Ленина"), 785, 3720 }, { QStringLiteral("12а"), 2100, 3720 },
        { QStringLiteral("34"), 3050, 3720 }, { QStringLiteral("5551234"), 3680, 3720 } };
    for (const Row& row : address)
        EXPECT_TRUE(TextAt(pdf, 1, row.text, Placement::Left, row.x, row.y));
}

TEST(RusianCardPassportTest, NullBirthDatePrintsZeroInEachBox)
{
    CardStudy study;
    study.Card() = ZelkTest::EmptyCardRecord();
    ASSERT_TRUE(study.Generate());
    const CardPdf pdf(study.CardPath());
    // Three words share the text "0". TextAt tries all of them against the given box, so a zero
    // missing from one box is not hidden by the other two.
    EXPECT_TRUE(TextAt(pdf, 1, QStringLiteral("0"), Placement::Centre, 1610, 3400, 300, 70));
    EXPECT_TRUE(TextAt(pdf, 1, QStringLiteral("0"), Placement::Centre, 2190, 3400, 300, 70));
    EXPECT_TRUE(TextAt(pdf, 1, QStringLiteral("0"), Placement::Centre, 2950, 3400, 300, 70));
    EXPECT_EQ(pdf.WordsOn(1).size(), 3u) << "no fill-in date, number or name";
}

TEST(RusianCardPassportTest, ChoicesAreCircled)
{
    struct Row {
        const char* name;
        int sex;
        int locality;
        // Centres expected circled, and the other options' centres.
        std::vector<std::pair<int, int>> circled;
        std::vector<std::pair<int, int>> plain;
    };
    const std::pair<int, int> male { 1148, 3305 }, female { 1540, 3305 }, town { 1670, 3885 }, village { 2230, 3885 };
    const Row rows[] = {
        { "first options", 1, 1, { male, town }, { female, village } },
        { "second options", 2, 2, { female, village }, { male, town } },
        { "nothing chosen", 0, 0, {}, { male, female, town, village } },
        { "codes without a position", 3, -1, {}, { male, female, town, village } },
    };
    // A new study per row keeps the codes and the PDF of one row out of the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CardStudy study;
        study.Card().sex = row.sex;
        study.Card().locality = row.locality;
        ASSERT_TRUE(study.Generate());
        CardPdf pdf(study.CardPath());
        const QImage& page = pdf.Page(1);
        ASSERT_FALSE(page.isNull());
        for (const auto& [x, y] : row.circled)
            EXPECT_TRUE(HasCircle(page, x, y)) << x << ", " << y;
        // The window of 200 by 200 pixels takes in a whole circle of radius 80, so even part of
        // one fails the row. The windows of neighbouring options stay apart: male covers x 1048 to
        // 1247, female 1440 to 1639.
        for (const auto& [x, y] : row.plain)
            EXPECT_FALSE(ZelkTest::HasInk(page, x - 100, y - 100, 200, 200)) << x << ", " << y;
    }
}
