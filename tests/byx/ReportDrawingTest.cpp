/*
 * Judges the drawing helpers by what they leave behind. The segments are painted on a white image
 * whose pixels are then counted or read one by one, the report lines are read back from the text
 * blocks of an edit box, and the connection types from the cells of a grid. No window is shown,
 * but the edit boxes and the grid are widgets and need a running QApplication.
 */
#include "programs/Byx/DrawingHelpers.h"

#include "programs/older/LanguageTable.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>

#include <gtest/gtest.h>

namespace {

using Byx::DrawingHelpers;

// Pixels of the colour (red 0x0000FF, blue 0xFF0000) farther than radius from (cx, cy).
int CountAway(const QImage& image, QRgb colour, int cx, int cy, int radius)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Squares are compared, so no root is needed. The comparison is strict: radius 0
            // leaves out the centre alone, radius 2 the 13 pixels up to 2 away. The colour has to
            // match exactly, so a blended edge pixel is not counted.
            if (image.pixel(x, y) == colour && (x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius)
                ++count;
        }
    }
    return count;
}

// Gives each drawing a new white image of its own. The format has no transparency, so the pixels
// read back are opaque and can be compared directly with a qRgb value.
QImage Draw(const std::function<void(QPainter&)>& draw)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter);
    return image;
}

// A segment with both ends in one point has no direction for a tick to stand across. The measure
// may still leave a dot of radius 2 there, the bisector no more than the centre pixel.
TEST(DrawingHelpersTest, DegenerateSegmentsDrawNoTicks)
{
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
    EXPECT_EQ(CountAway(Draw([](QPainter& p) { DrawingHelpers::DisegnoMisura(p, 100, 100, 100, 100, 10); }), red, 100,
                  100, 2),
        0);
    EXPECT_EQ(CountAway(Draw([](QPainter& p) { DrawingHelpers::DisegnoMediana(p, 100, 100, 100, 100, 50); }), blue,
                  100, 100, 0),
        0);
    // A real segment gets its ticks: red pixels 10 away from the line's ends, across it.
    const QImage ticks = Draw([](QPainter& p) { DrawingHelpers::DisegnoMisura(p, 50, 100, 150, 100, 10); });
    // The segment is level, so its ticks stand upright. (50, 92) is 8 above the left end and (150,
    // 108) 8 below the right end, both within the 10 handed in.
    EXPECT_EQ(ticks.pixel(50, 92), red);
    EXPECT_EQ(ticks.pixel(150, 108), red);
    const QImage bisector = Draw([](QPainter& p) { DrawingHelpers::DisegnoMediana(p, 50, 100, 150, 100, 50); });
    // The middle is (50 + 150) / 2 = 100, so the bisector runs along x = 100. Both pixels are 40
    // away from the segment, within the 50 handed in.
    EXPECT_EQ(bisector.pixel(100, 60), blue);
    EXPECT_EQ(bisector.pixel(100, 140), blue);
}

// Prints one line in each style from 0 to 5 and reads the blocks back in the same order. The
// numbers on either side, 6 and -1, are refused.
TEST(DrawingHelpersTest, ReportStyles)
{
    QTextEdit box;
    struct Row {
        int style;
        const char* family;
        double size;
        bool bold;
        bool bullet;
    };
    const Row rows[] = {{0, "Arial", 12, true, false}, {1, "Arial", 10, true, false}, {2, "Arial", 8, true, false},
        {3, "Arial", 8, false, true}, {4, "Arial", 8, false, false}, {5, "Courier", 8, false, false}};
    for (const Row& row : rows)
        ASSERT_TRUE(DrawingHelpers::PrintReport(&box, QStringLiteral("Style%1").arg(row.style), row.style, true));
    EXPECT_FALSE(DrawingHelpers::PrintReport(&box, QStringLiteral("six"), 6, true));
    EXPECT_FALSE(DrawingHelpers::PrintReport(&box, QStringLiteral("minus"), -1, true));
    QTextBlock block = box.document()->begin();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        // Stops at a missing line, as an invalid block has no fragment to read.
        ASSERT_TRUE(block.isValid());
        EXPECT_EQ(block.text(), QStringLiteral("Style%1").arg(row.style));
        // A fragment is a run of text in one format. Each line was printed in a single style, so
        // its first fragment speaks for the whole line.
        const QTextCharFormat format = block.begin().fragment().charFormat();
        EXPECT_EQ(format.fontFamily(), QString::fromLatin1(row.family));
        EXPECT_DOUBLE_EQ(format.fontPointSize(), row.size);
        EXPECT_EQ(format.fontWeight() == QFont::Bold, row.bold);
        // A bullet is not a character in the text but membership in a text list, so it is looked
        // for there.
        EXPECT_EQ(block.textList() != nullptr, row.bullet);
        block = block.next();
    }
    EXPECT_FALSE(box.toPlainText().contains(QStringLiteral("six")));

    QTextEdit line;
    // With false as the last argument the line stays open and the second call continues it; with
    // true, as above, each call had a block of its own.
    DrawingHelpers::PrintReport(&line, QStringLiteral("A "), 4, false);
    DrawingHelpers::PrintReport(&line, QStringLiteral("B"), 4, false);
    EXPECT_EQ(line.toPlainText(), QStringLiteral("A B"));
}

// Fills one grid three times, twice in Italian and once in English. A fill has to replace the
// rows: if it added them, the second would leave 14.
TEST(DrawingHelpersTest, ConnectionTypesTwiceGiveSevenRows)
{
    Older::LanguageTable::SetCode(QStringLiteral("IT"));
    QTableWidget grid;
    QMap<QString, QIcon> images;
    QPixmap picture(8, 8);
    picture.fill(Qt::green);
    // The keys count from 1 and the rows from 0, so the picture of tipo4 is expected in row 3.
    images.insert(QStringLiteral("tipo4"), QIcon(picture));
    DrawingHelpers::FillListTipi(&grid, images);
    DrawingHelpers::FillListTipi(&grid, images);
    EXPECT_EQ(grid.rowCount(), 7);
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_FALSE(grid.isVisible());
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(grid.item(0, 2)->text(), QStringLiteral("Congiunzione diretta"));
    EXPECT_EQ(grid.item(2, 2)->text(), QStringLiteral("Congiunzione con doppio gradino"));
    EXPECT_EQ(grid.item(6, 2)->text(), QStringLiteral("Congiunzione con gradino a destra in basso"));
    EXPECT_FALSE(grid.item(3, 1)->icon().isNull());
    // The texts are chosen while the grid is filled, so a new language shows only after another
    // fill.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
    DrawingHelpers::FillListTipi(&grid, images);
    EXPECT_EQ(grid.item(4, 2)->text(), QStringLiteral("Connection with lowerleft step"));
}

} // namespace
