/*
 * Checks how long card texts are split into lines, which symbol a tooth anomaly code gets, and how
 * many lines a painted text takes. PrepareText and ToothAnomalySymbol are compared with tables of
 * expected values. PaintText is judged by its picture, where InkLineCount counts the bands of dark
 * rows.
 */
#include "zelk/studies/RusianCardText.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <string>

using Zelk::Geometry::PaintText;
using Zelk::Geometry::PrepareText;
using Zelk::Geometry::ToothAnomalySymbol;

namespace {

// count groups of nine letters, each followed by a blank.
QString NineLetterGroups(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("abcdefghi ");
    return text;
}

} // namespace

TEST(RusianCardTextTest, PrepareTextSplitsAtLineFeedsAndLongLines)
{
    const QString words = NineLetterGroups(20);
    const QString word300(300, QLatin1Char('x'));
    struct Row {
        const char* name;
        QString text;
        QStringList lines;
    };
    // A line holds up to 130 characters, not counting the line feed added at a cut. The word
    // groups make 200 characters with a blank at every tenth, so the last blank that fits is the
    // 130th and the lines are 130 and 70 long. The 300-letter word has no blank and is cut into
    // 130, 130 and 40.
    const Row rows[] = {
        { "empty text is one empty line", QString(), { QString() } },
        { "line feeds stay on their lines", QStringLiteral("a\nb"), { QStringLiteral("a\n"), QStringLiteral("b") } },
        { "a trailing line feed leaves an empty last line", QStringLiteral("a\n"), { QStringLiteral("a\n"), QString() } },
        { "a long line breaks after its last blank", words, { words.left(130) + QLatin1Char('\n'), words.mid(130) } },
        { "a word longer than a line is cut at the limit", word300,
            { word300.left(130) + QLatin1Char('\n'), word300.mid(130, 130) + QLatin1Char('\n'), word300.mid(260) } },
        { "a long word after a short line starts its own count", QStringLiteral("ab\n") + word300.left(140),
            { QStringLiteral("ab\n"), word300.left(130) + QLatin1Char('\n'), word300.left(10) } },
        { "exactly 130 characters stay one line", word300.left(130), { word300.left(130) } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QStringList lines = PrepareText(row.text);
        EXPECT_EQ(lines, row.lines);
        // Line feeds are removed from both sides because PrepareText adds its own at the cuts.
        EXPECT_EQ(lines.join(QString()).remove(QLatin1Char('\n')), QString(row.text).remove(QLatin1Char('\n')))
            << "no text is lost or repeated";
    }
}

TEST(RusianCardTextTest, ToothAnomalySymbolFollowsTheTableMenus)
{
    struct Row {
        unsigned kind;
        int code;
        std::wstring symbol;
    };
    // Kinds 0 to 5 have symbols, with codes counted from 1. Code 0, negative codes, codes past the
    // end of a kind's list and kinds from 6 up all give an empty string.
    const Row rows[] = {
        { 0, 1, L"+" }, { 1, 1, L"+" }, { 2, 1, L"+" }, { 2, 2, L"" },
        { 3, 1, L"В" }, { 3, 2, L"О" }, { 3, 3, L"Д" }, { 3, 4, L"М" }, { 3, 5, L"С" },
        { 3, 6, L"И" }, { 3, 7, L"Т" }, { 3, 8, L"Тр" }, { 3, 9, L"Пр" }, { 3, 10, L"Рт" }, { 3, 11, L"" },
        { 4, 1, L"Р" }, { 4, 2, L"П" }, { 4, 3, L"РУ" }, { 4, 4, L"" },
        { 5, 1, L"АП" }, { 5, 2, L"АВ" }, { 5, 3, L"СК" }, { 5, 4, L"" },
        { 0, 0, L"" }, { 3, 0, L"" }, { 3, -1, L"" }, { 5, -2, L"" }, { 6, 1, L"" }, { 100, 1, L"" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + " " + std::to_string(row.code));
        EXPECT_EQ(ToothAnomalySymbol(row.kind, row.code), row.symbol);
    }
}

namespace {

// Bands of rows of the picture that hold ink.
int InkLineCount(const QImage& picture)
{
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < picture.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < picture.width() && !ink; ++x)
            ink = qGray(picture.pixel(x, y)) < 128;
        // A band is counted where ink starts after a light row: light, dark, dark, light, dark
        // makes 2. Two text lines are told apart only if at least one light row lies between them.
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    return bands;
}

} // namespace

TEST(RusianCardTextTest, PaintTextBreaksLongWordsIntoLinesInItsBox)
{
    struct Row {
        const char* name;
        QString text;
        int lines;
    };
    const Row rows[] = {
        { "short text", QStringLiteral("abc"), 1 },
        { "line feed", QStringLiteral("abc\ndef"), 2 },
        { "a 250-letter word is three lines of at most 100", QString(250, QLatin1Char('x')), 3 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QImage picture(4000, 400, QImage::Format_RGB32);
        // A new QImage has undefined pixels, which could count as ink.
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        QFont font = painter.font();
        // A size in pixels does not depend on the image's resolution. At 20 pixels a line of 100
        // letters fits well within the 3900 pixel box, so the 250-letter word breaks into 100, 100
        // and 50 by letter count, not by width.
        font.setPixelSize(20);
        painter.setFont(font);
        PaintText(row.text, painter, QRect(10, 10, 3900, 380));
        painter.end();
        EXPECT_EQ(InkLineCount(picture), row.lines);
    }
}
