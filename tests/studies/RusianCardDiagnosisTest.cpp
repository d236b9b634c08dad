/*
 * Checks what pages 6 and 7 of the generated card show: free texts, the diagnosis code box, the
 * consent date and the diary crosses. A test starts from an empty record, sets its fields through
 * the reference from study.Card(), calls Generate() and only then opens the file at CardPath(), so
 * that it reads the finished print. Texts and places are compared with fixed tables, so a box
 * moved on the form needs its numbers changed here too. The month test also changes program-wide
 * settings and has to put them back.
 */
#include "RusianCardTestSupport.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/studies/RusianData.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

using Zelk::Studies::RusianData;
using ZelkTest::CardMark;
using ZelkTest::CardPdf;
using ZelkTest::CardStudy;
using ZelkTest::Placement;
using ZelkTest::TextAt;

TEST(RusianCardDiagnosisTest, FreeTextsAreLineListsOf114Units)
{
    CardStudy study;
    RusianData& card = study.Card();
    card = ZelkTest::EmptyCardRecord();
    card.additionalExaminations = L"один\nдва\nтри\nчетыре";
    card.mainDiseaseDiagnosis = L"основной";
    card.concomitantDiseases = L"сопутствующие";
    // There is no blank to break at, so the text has to be cut inside the word: 130 + 130 + 40
    // letters make three lines.
    card.treatmentPlan = std::wstring(300, L'l');
    ASSERT_TRUE(study.Generate());
    const CardPdf pdf(study.CardPath());
    struct Row {
        QString text;
        int x;
        int y;
    };
    const Row rows[] = {
        { QStringLiteral("один"), 482, 650 }, { QStringLiteral("два"), 482, 764 }, { QStringLiteral("три"), 482, 878 },
        { QStringLiteral("четыре"), 482, 992 }, { QStringLiteral("основной"), 486, 3235 },
        { QStringLiteral("сопутствующие"), 486, 3805 },
        // A word longer than a line is cut at 130 letters.
        { QString(130, QLatin1Char('l')), 486, 4380 }, { QString(130, QLatin1Char('l')), 486, 4494 },
        { QString(40, QLatin1Char('l')), 486, 4608 },
    };
    // The message takes at most ten letters of the text, which keeps a failure of a 130-letter row
    // readable.
    for (const Row& row : rows)
        EXPECT_TRUE(TextAt(pdf, 6, row.text, Placement::Left, row.x, row.y)) << row.text.left(10).toStdString();
}

// The stored value is a position in the box's list, not a code. Position 0 prints the prompt, 21
// still has a code, and 22, 30 and -1 lie outside the list: generation must succeed for them and
// print nothing.
TEST(RusianCardDiagnosisTest, DiagnosisCodeBoxShowsTheListEntry)
{
    struct Row {
        int index;
        QString first; // first word, empty for none
    };
    const Row rows[] = {
        { 0, QStringLiteral("Выбрать") },
        { 1, QStringLiteral("K00.0") },
        { 5, QStringLiteral("K00.4") },
        { 21, QStringLiteral("K07.9") },
        { 22, QString() },
        { 30, QString() },
        { -1, QString() },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        CardStudy study;
        RusianData& card = study.Card();
        card = ZelkTest::EmptyCardRecord();
        card.mainDiseaseCode = row.index;
        ASSERT_TRUE(study.Generate());
        const CardPdf pdf(study.CardPath());
        const std::vector<ZelkTest::PdfWord> words = pdf.WordsOn(6);
        if (row.first.isEmpty()) {
            // With the rest of the record empty, the code box is the one source of words on page
            // 6, so no entry means no words at all.
            EXPECT_TRUE(words.empty());
            continue;
        }
        EXPECT_TRUE(TextAt(pdf, 6, row.first, Placement::Left, 4050, 3115));
        // Guards the table above against a Cyrillic letter that looks the same but would not match
        // the printed text. Position 0 is the Russian prompt and is left out.
        if (row.index > 0) {
            EXPECT_EQ(row.first.at(0), QLatin1Char('K')) << "the codes begin with a Latin K";
        }
    }
}

// Day, hour and minute have one digit here, so the leading zeros are tested as well: 5 becomes
// "05" and 9:07 becomes "09:07".
TEST(RusianCardDiagnosisTest, ConsentDateAndTimeFillFourBoxes)
{
    CardStudy study;
    RusianData& card = study.Card();
    card = ZelkTest::EmptyCardRecord();
    card.consentDateTime = QDateTime(QDate(2021, 3, 5), QTime(9, 7));
    card.consentGiven = true;
    ASSERT_TRUE(study.Generate());
    const CardPdf pdf(study.CardPath());
    const QString month = QLocale::system().monthName(3, QLocale::LongFormat);
    // A name with a blank in it would be read as several words, and the count of five at the end
    // would no longer hold.
    ASSERT_FALSE(month.contains(QLatin1Char(' ')));
    EXPECT_TRUE(TextAt(pdf, 6, QStringLiteral("05"), Placement::Centre, 1046, 5650, 170, 90));
    EXPECT_TRUE(TextAt(pdf, 6, month, Placement::Centre, 1607, 5650, 670, 90));
    EXPECT_TRUE(TextAt(pdf, 6, QStringLiteral("2021"), Placement::Centre, 2491, 5650, 250, 90));
    EXPECT_TRUE(TextAt(pdf, 6, QStringLiteral("09:07"), Placement::Centre, 3146, 5650, 170, 90));
    // Five words: the four boxes and the code box's prompt; the consent flags are not printed.
    EXPECT_EQ(pdf.WordsOn(6).size(), 5u);
}

// The consent's month in the language the program speaks where the system has no locale of a
// country (LANG=C.UTF-8, as a fresh desktop may have it; the print said "March" to a Russian user),
// in the system's own where it has one; the dot setting for numbers changes no month's name.
TEST(RusianCardDiagnosisTest, ConsentMonthIsNamedInTheProgramsLanguage)
{
    using Settings = Zelk::ApplicationSettings::ApplicationSettings;
    // One object shared by the whole process, so a value set here would reach the tests that run
    // later.
    Settings& settings = Settings::Instance();
    // The settings as they were for the tests after this one.
    struct Kept {
        // The initialisers read the settings when kept is built, which has to happen before the
        // loop sets its first language.
        int language = Settings::Instance().GetLanguage();
        bool dot = Settings::Instance().GetDecimalSeparator();
        // Runs on each way out of the test, also when ASSERT_TRUE returns from the middle of the
        // loop.
        ~Kept()
        {
            Settings::Instance().SetLanguage(language);
            Settings::Instance().SetDecimalSeparator(dot);
        }
    } kept;
    struct Row {
        int language;
        bool dot;
        const char* month; // under the C locale
    };
    // Language 5 comes twice, with the dot off and on, and expects the same month both times.
    const Row rows[] = {
        { 5, false, "марта" },
        { 5, true, "марта" },
        { 6, false, "березня" },
        { 2, false, "marca" },
        { 14, false, "März" },
        { 1, false, "March" },
    };
    const QLocale system = QLocale::system();
    for (const Row& row : rows) {
        SCOPED_TRACE("language " + std::to_string(row.language) + (row.dot ? ", dot" : ""));
        settings.SetLanguage(row.language);
        settings.SetDecimalSeparator(row.dot);
        CardStudy study;
        RusianData& card = study.Card();
        card = ZelkTest::EmptyCardRecord();
        card.consentDateTime = QDateTime(QDate(2021, 3, 5), QTime(9, 7));
        ASSERT_TRUE(study.Generate());
        const CardPdf pdf(study.CardPath());
        // Under the C locale the month follows the row's language. Under another locale all rows
        // expect the one name the system gives, which shows that the language setting does not
        // override it.
        const QString month = system.language() == QLocale::C ? QString::fromUtf8(row.month)
                                                                : system.toString(QDate(2021, 3, 5), QStringLiteral("MMMM"));
        EXPECT_TRUE(TextAt(pdf, 6, month, Placement::Centre, 1607, 5650, 670, 90))
            << month.toStdString() << " under the locale " << system.name().toStdString();
    }
}

TEST(RusianCardDiagnosisTest, DiaryFlagsAreCrossedInTheirCells)
{
    // Entry flag - 1 holds the x and y of a flag's cell. The table does not run straight down the
    // page: flags 40 to 42 lie at 1714, below flags 43 to 45 at 1594.
    const int boxes[48][2] = { { 2654, 862 }, { 3442, 862 }, { 4232, 862 }, { 2501, 977 }, { 3286, 977 },
        { 4077, 977 }, { 2657, 977 }, { 3444, 977 }, { 4232, 977 }, { 2812, 977 }, { 3600, 977 }, { 4387, 977 },
        { 2576, 1104 }, { 3367, 1104 }, { 4155, 1104 }, { 2734, 1104 }, { 3522, 1104 }, { 4312, 1104 },
        { 2501, 1229 }, { 3286, 1229 }, { 4074, 1229 }, { 2657, 1229 }, { 3442, 1229 }, { 4232, 1229 },
        { 2812, 1229 }, { 3597, 1229 }, { 4390, 1229 }, { 2499, 1366 }, { 3286, 1366 }, { 4074, 1366 },
        { 2659, 1366 }, { 3442, 1366 }, { 4229, 1366 }, { 2812, 1366 }, { 3600, 1366 }, { 4387, 1366 },
        { 2657, 1471 }, { 3442, 1471 }, { 4232, 1471 }, { 2657, 1714 }, { 3442, 1714 }, { 4232, 1714 },
        { 2657, 1594 }, { 3442, 1594 }, { 4232, 1594 }, { 2657, 1838 }, { 3442, 1838 }, { 4232, 1838 } };
    struct Row {
        const char* name;
        std::vector<int> flags; // numbered from 1
    };
    // Between them the two halves show each of the 48 flags once set and once clear.
    std::vector<int> odd, even;
    for (int flag = 1; flag <= 48; ++flag)
        (flag % 2 ? odd : even).push_back(flag);
    const Row rows[] = { { "flags 40 and 43", { 40, 43 } }, { "odd flags", odd }, { "even flags", even } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CardStudy study;
        RusianData& card = study.Card();
        card = ZelkTest::EmptyCardRecord();
        std::vector<CardMark> marks;
        for (int flag : row.flags) {
            // Flags count from 1 and both arrays from 0: flag 40 is element 39, crossed at 2657,
            // 1714.
            card.diaryMarks[std::size_t(flag - 1)] = true;
            marks.push_back(ZelkTest::Cross(boxes[flag - 1][0], boxes[flag - 1][1]));
        }
        ASSERT_TRUE(study.Generate());
        CardPdf pdf(study.CardPath());
        EXPECT_TRUE(ZelkTest::MarksOnPage(pdf, 7, marks));
    }
}
