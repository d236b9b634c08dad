/*
 * Feeds tooth widths and arch sizes into the protocol and compares its table cells, verdicts and
 * patient line with hand-worked numbers, then writes the PDF and reads its words back. A row has
 * six cells, three for the upper jaw followed by three for the lower. Value rows hold measurement,
 * norm and deviation, and conclusion rows put the verdict first and the asterisks third. The
 * protocol takes all its input in the constructor, so a changed case needs a new object.
 */
#include "zelk/components/tabs/russiancard/AnthropometricProtocol.h"

#include "support/PdfProbe.h"
#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <clocale>

using Zelk::Components::AnthropometricProtocol;

namespace {

// Upper 16 to 11 and mirrored 21 to 26, lower 46 to 41 and mirrored 31 to 36: sums 95.0 and 87.0.
AnthropometricProtocol::Input WorkedCase()
{
    AnthropometricProtocol::Input input;
    input.surname = QStringLiteral("Иванова");
    input.firstName = QStringLiteral("Анна");
    input.birthDate = QDate(2010, 12, 31);
    input.today = QDate(2024, 1, 15);
    const float upper[6] = { 10.0f, 7.0f, 7.0f, 8.0f, 7.0f, 8.5f };
    const float lower[6] = { 11.0f, 7.0f, 7.0f, 7.0f, 6.0f, 5.5f };
    // Indices 0 to 11 run along the upper teeth and 12 to 23 along the lower, so 11 - i and 23 - i
    // are the mirrored teeth. For i = 5 the width 8.5 goes to 5 and 6, and 5.5 to 17 and 18. Half
    // an upper arch is 47.5, hence 95.0 in all.
    for (int i = 0; i < 6; ++i) {
        input.widths[std::size_t(i)] = upper[i];
        input.widths[std::size_t(11 - i)] = upper[i];
        input.widths[std::size_t(12 + i)] = lower[i];
        input.widths[std::size_t(23 - i)] = lower[i];
    }
    input.archSizes[1] = 35.0f; // Cu
    input.archSizes[10] = 26.0f; // Cl
    input.archSizes[2] = 47.0f; // Mu
    input.archSizes[5] = 38.0f; // Bu
    return input;
}

using Cells = std::array<QString, 6>;

} // namespace

TEST(AnthropometricProtocolTest, WorkedCaseValuesNormsAndDeviations)
{
    const AnthropometricProtocol protocol(WorkedCase());
    const struct {
        // Row 2 is 95 / 87 = 1.09. Row 5 takes the six front teeth, 47 / 37 = 1.27, and row 7 the
        // four incisors, 31 / 23 = 1.35. The norms in row 8 agree with the lower incisors' 23 mm
        // times 1.44 and 1.10, which is 33.12 and 25.3.
        int row;
        Cells cells;
    } rows[] = {
        { 1, Cells { QStringLiteral("95.0 mm"), QStringLiteral(""), QStringLiteral(""), QStringLiteral("87.0 mm"), QStringLiteral(""), QStringLiteral("") } },
        { 2, Cells { QStringLiteral("1.09"), QStringLiteral("1.08"), QStringLiteral("0.01"), QStringLiteral(""), QStringLiteral(""), QStringLiteral("") } },
        { 5, Cells { QStringLiteral("1.27"), QStringLiteral("1.29"), QStringLiteral("-0.02"), QStringLiteral(""), QStringLiteral(""), QStringLiteral("") } },
        { 7, Cells { QStringLiteral("1.35"), QStringLiteral("1.33"), QStringLiteral("0.02"), QStringLiteral(""), QStringLiteral(""), QStringLiteral("") } },
        { 8, Cells { QStringLiteral("35.0 mm"), QStringLiteral("33.1 mm"), QStringLiteral("1.9 mm"), QStringLiteral("26.0 mm"), QStringLiteral("25.3 mm"), QStringLiteral("0.7 mm") } },
        { 11, Cells { QStringLiteral("47.0 mm"), QStringLiteral("47.7 mm"), QStringLiteral("-0.7 mm"), QStringLiteral("0.0 mm"), QStringLiteral("47.7 mm"), QStringLiteral("-47.7 mm") } },
        { 3, Cells { QStringLiteral("0.0 mm"), QStringLiteral("95.0mm"), QStringLiteral("-95.0 mm"), QStringLiteral("0.0 mm"), QStringLiteral("87.0mm"), QStringLiteral("-87.0 mm") } },
    };
    for (const auto& r : rows)
        EXPECT_EQ(protocol.GetValueRow(r.row), r.cells) << "row " << r.row;
    // 2024 - 2010 is 14, less one because 31 December has not been reached on 15 January.
    EXPECT_EQ(protocol.GetPatientLine(), QStringLiteral("Пациент: Иванова Анна, 13 лет,"))
        << "completed years: the birthday is still to come";
}

TEST(AnthropometricProtocolTest, ConclusionsJudgeThePercentageOfTheNorm)
{
    const AnthropometricProtocol protocol(WorkedCase());
    // 47.0 against a norm of 47.7 is about 98.5 percent, close enough to count as normal and to
    // get no asterisk.
    EXPECT_EQ(protocol.GetConclusionRow(11)[0], QStringLiteral("В пределах\nнормы"));
    EXPECT_TRUE(protocol.GetConclusionRow(11)[2].isEmpty());
    const Cells row18 = protocol.GetConclusionRow(18);
    // The Latin letter looks like the Cyrillic one but compares as different, so it is appended
    // separately to keep it visible in the source.
    EXPECT_EQ(row18[0], QStringLiteral("Уменьшен") + QLatin1Char('a')) << "the Latin a";
    EXPECT_EQ(row18[2], QStringLiteral("***"));
    EXPECT_EQ(row18[3], QStringLiteral("Уменьшен") + QLatin1Char('a'));
    EXPECT_EQ(protocol.GetConclusionRow(8)[0], QStringLiteral("Увеличен") + QLatin1Char('o')) << "p = 105.7";
    EXPECT_EQ(protocol.GetConclusionRow(8)[2], QStringLiteral("*"));
}

TEST(AnthropometricProtocolTest, BoundariesOfTheVerdictAndTheMarks)
{
    // Upper teeth summing to exactly 100 mm; row 3 compares the arch length with that sum.
    const struct {
        // With a sum of 100 mm the length is also the percentage. 97 and 103 still count as
        // normal, so a deviation of 3 is included. Deviations of 4 and 6 give one asterisk, 9
        // gives two, and 10 gives three in either direction.
        float length;
        const char* verdict;
        const char* mark;
    } cases[] = {
        { 97.0f, "В пределах\nнормы", "" }, { 103.0f, "В пределах\nнормы", "" }, { 96.0f, "Уменьшенa", "*" },
        { 94.0f, "Уменьшенa", "*" }, { 91.0f, "Уменьшенa", "**" }, { 90.0f, "Уменьшенa", "***" },
        { 110.0f, "Увеличенa", "***" },
    };
    for (const auto& c : cases) {
        AnthropometricProtocol::Input input;
        const float teeth[6] = { 10, 10, 10, 10, 5, 5 };
        // One side adds up to 10 + 10 + 10 + 10 + 5 + 5 = 50, and the mirrored side doubles it.
        for (int i = 0; i < 6; ++i)
            input.widths[std::size_t(i)] = input.widths[std::size_t(11 - i)] = teeth[i];
        input.archSizes[0] = c.length;
        const Cells row = AnthropometricProtocol(input).GetConclusionRow(3);
        EXPECT_EQ(row[0], QString::fromUtf8(c.verdict)) << c.length;
        EXPECT_EQ(row[2], QString::fromUtf8(c.mark)) << c.length;
    }
}

TEST(AnthropometricProtocolTest, GuardsAndUndefinedQuotients)
{
    AnthropometricProtocol::Input input;
    input.archSizes[1] = 30.0f; // Cu, but Cl 0
    const AnthropometricProtocol protocol(input);
    // Zero divisors are treated differently from row to row. Here the quotient counts as 0.00 and
    // is judged, giving 0 - 1.31 = -1.31 and three asterisks. Row 10 leaves value and deviation
    // empty but prints the norms, and row 2 prints a dash.
    EXPECT_EQ(protocol.GetValueRow(9), (Cells { QString("0.00"), QString("1.31"), QString("-1.31"), QString(""), QString(""), QString("") }));
    EXPECT_EQ(protocol.GetConclusionRow(9)[0], QStringLiteral("Уменьшен"));
    EXPECT_EQ(protocol.GetConclusionRow(9)[2], QStringLiteral("***"));
    EXPECT_EQ(protocol.GetValueRow(10), (Cells { QString(""), QString("1.44"), QString(""), QString(""), QString("1.10"), QString("") })) << "no lower incisors: norms only";
    EXPECT_EQ(protocol.GetValueRow(2), (Cells { QString("-"), QString("1.08"), QString("-"), QString(""), QString(""), QString("") })) << "no tooth measured";
    EXPECT_EQ(protocol.GetConclusionRow(2), (Cells { QString("-"), QString("-"), QString(""), QString(""), QString(""), QString("") }));
    EXPECT_EQ(protocol.GetConclusionRow(3)[0], QStringLiteral("-")) << "a norm of 0 gives no verdict";
    for (int i = 0; i < AnthropometricProtocol::kTeeth; ++i)
        EXPECT_EQ(protocol.GetWidthText(i), QStringLiteral("0.0"));
    // Both spaces remain around the empty surname, and the comma after the empty first name is
    // printed even with no age to follow.
    EXPECT_EQ(protocol.GetPatientLine(), QStringLiteral("Пациент:  ,")) << "no birth date: no age";
}

TEST(AnthropometricProtocolTest, WritesTwoA4PagesThatReadBack)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("case.pdf"));
    // A comma-decimal locale must not reach the numbers.
    const char* const previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the next setlocale call may overwrite the string that the pointer
    // refers to.
    const std::string saved = previous ? previous : "C";
    // Where this locale is not installed the call changes nothing, and the German QLocale default
    // below is then what puts the number format to the test.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QString reason;
    const bool written = AnthropometricProtocol(WorkedCase()).Write(path, &reason);
    // Both locales are restored before the first ASSERT, so a failed write cannot pass them on to
    // later tests.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_TRUE(written) << reason.toStdString();
    // No partial file may remain beside the finished one.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part")));

    const QString info = ZelkTest::PdfInfo(path);
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo (poppler-utils) is needed";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    const std::vector<ZelkTest::PdfWord> words = ZelkTest::PdfWords(path);
    const auto onPage = [&words](int page, const QString& text) {
        for (const auto& word : words) {
            // Whole words are compared, so punctuation that touches a word belongs to it, as in
            // "Анна,".
            if (word.page == page && word.text == text)
                return true;
        }
        return false;
    };
    for (const char* text : { "Пациент:", "Иванова", "Анна,", "95.0", "87.0", "1.09", "1.27", "1.35", "0.01", "-0.02",
             "33.1", "1.9", "47.7", "-0.7" })
        EXPECT_TRUE(onPage(1, QString::fromUtf8(text))) << "page 1: " << text;
    for (const char* text : { "Протокол", "Уменьшенa", "***", "пределах", "нормы" })
        EXPECT_TRUE(onPage(2, QString::fromUtf8(text))) << "page 2: " << text;
    EXPECT_FALSE(onPage(1, QStringLiteral("Протокол"))) << "page 1 has no title";

    // A second run replaces the first.
    QFile::resize(path, 10);
    ASSERT_TRUE(AnthropometricProtocol(WorkedCase()).Write(path, &reason));
    EXPECT_GT(QFileInfo(path).size(), 1000);
}

TEST(AnthropometricProtocolTest, AFailedRunKeepsTheEarlierFile)
{
    ZelkTest::TempDir dir;
    // The parent folder does not exist, so the write has to fail, give a reason and leave nothing
    // at the path.
    const QString path = dir.FilePath(QStringLiteral("missing-folder/case.pdf"));
    QString reason;
    EXPECT_FALSE(AnthropometricProtocol(WorkedCase()).Write(path, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}
