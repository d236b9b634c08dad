/*
 * Generates the card from an empty record and compares the words and crosses of pages 1 to 9 with
 * a table, which gives the other card tests their base: what they find beyond it comes from the
 * fields they set.
 */
#include "RusianCardTestSupport.h"

#include "zelk/studies/RusianData.h"

#include <gtest/gtest.h>

#include <vector>

using ZelkTest::CardMark;
using ZelkTest::CardPdf;
using ZelkTest::CardStudy;

// A record with nothing in it prints the boxes of its clear groups, the numbers that are always
// printed and the code box's prompt, and nothing else on any page.
TEST(RusianCardEmptyRecordTest, PrintsOnlyClearGroupsAlwaysPrintedNumbersAndThePrompt)
{
    CardStudy study;
    study.Card() = ZelkTest::EmptyCardRecord();
    ASSERT_TRUE(study.Generate());
    CardPdf pdf(study.CardPath());
    struct Page {
        int page;
        std::vector<CardMark> marks;
        std::vector<QString> words;
    };
    const QString zero = QStringLiteral("0");
    const QString zeroFloat = QStringLiteral("0.00");
    // Pages without words or crosses are listed too, so that a stray print there is noticed. The
    // twelve "0.00" of page 4 are the arch sizes.
    const Page pages[] = {
        { 1, {}, { zero, zero, zero } },
        { 2,
            { ZelkTest::Cross(2155, 4390), ZelkTest::Cross(3225, 4740), ZelkTest::Cross(2715, 4855),
                ZelkTest::Cross(2715, 6035) },
            { zero, zero, zero, zero } },
        { 3, {}, { zero, zero, zero, zero } },
        { 4, { ZelkTest::Cross(3865, 3294) }, std::vector<QString>(12, zeroFloat) },
        { 5, {}, { zeroFloat, zeroFloat } },
        { 6, {}, { QStringLiteral("Выбрать") } },
        { 7, {}, {} },
        { 8, {}, {} },
        { 9, {}, {} },
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.page);
        std::vector<QString> words;
        for (const ZelkTest::PdfWord& word : pdf.WordsOn(page.page))
            words.push_back(word.text);
        // Compares texts and their number, not their places. The words of a page are all alike
        // here, so their order does not matter.
        EXPECT_EQ(words, page.words);
        EXPECT_TRUE(ZelkTest::MarksOnPage(pdf, page.page, page.marks));
    }
}
