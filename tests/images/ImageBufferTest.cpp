/*
 * Fills small pixel buffers with known values and compares single bytes with results worked out by
 * hand. A number picks the pixel layout: format 0 holds four bytes in blue, green, red, alpha
 * order, and format 1 holds one. Sixteen-bit samples come in through a window with a low and a
 * high end, while QImage pictures are copied in, copied out or drawn over. Refused calls return
 * false or null, so success is asserted before pixels are read.
 */
#include "zelk/images/ImageBuffer.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <memory>

#include <vector>

using Zelk::Images::ColorStop;
using Zelk::Images::ImageBuffer;
using Zelk::Images::SampleGrid;

namespace {

// The grid only borrows the vector's memory: the vector must outlive it and keep its size, and it
// must hold width times height samples.
SampleGrid Grid(const std::vector<std::uint16_t>& samples, unsigned width, unsigned height)
{
    SampleGrid grid;
    grid.samples = samples.data();
    grid.width = width;
    grid.height = height;
    return grid;
}

} // namespace

// The size is changed in place and ends up between 8 and 4096, so the result can be smaller than
// the input, as 5000 shows.
TEST(ImageBuffer, NextPowerOfTwo)
{
    const std::pair<unsigned, unsigned> cases[] = { { 0, 8 }, { 1, 8 }, { 8, 8 }, { 9, 16 }, { 513, 1024 },
        { 2048, 2048 }, { 2049, 4096 }, { 5000, 4096 } };
    for (const auto& c : cases) {
        unsigned size = c.first;
        ImageBuffer::NextPowerOfTwo(size);
        EXPECT_EQ(size, c.second) << c.first;
    }
}

TEST(ImageBuffer, ResizeSetsAlphaOfItsFormat)
{
    struct Case {
        int format;
        bool clearOnly;
        std::vector<std::uint8_t> pixel;
    };
    const Case cases[] = { { 0, false, { 0, 0, 0, 255 } }, { 0, true, { 0, 0, 0, 0 } }, { 3, false, { 0, 255 } },
        { 2, false, { 0, 0 } }, { 1, false, { 0 } } };
    for (const Case& c : cases) {
        ImageBuffer buffer(c.format);
        ASSERT_TRUE(buffer.Resize(3, 2, c.clearOnly));
        // Pixel (2, 1) is the last one of the 3 by 2 buffer, so a fill that stops early shows
        // here.
        const std::uint8_t* last = buffer.GetPixel(2, 1);
        EXPECT_EQ(std::vector<std::uint8_t>(last, last + c.pixel.size()), c.pixel) << c.format;
    }
}

// Window of 100 values on a format-0 texture: the grey level is centred on the window.
TEST(ImageBuffer, WindowLayerGreyLevels)
{
    const std::vector<std::uint16_t> samples = { 999, 1000, 1050, 1100, 1200, 1025 };
    ImageBuffer buffer(0);
    ASSERT_TRUE(buffer.WindowLayer(Grid(samples, 6, 1), false, 0, 1000, 1100, nullptr));
    ASSERT_EQ(buffer.GetWidth(), 6);
    // 999 lies below the window and gives 0, while the low end 1000 already gives 1. The level is
    // full from the middle of the window, 1050, and 1025, halfway there, gives 129.
    const int expected[] = { 0, 1, 255, 255, 255, 129 };
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(buffer.GetPixel(x, 0)[0], expected[x]) << x;
        EXPECT_EQ(buffer.GetPixel(x, 0)[3], expected[x]) << x;
    }
    // Format 1: one byte, the window stretched to 0..255.
    ImageBuffer bytes(1);
    ASSERT_TRUE(bytes.WindowLayer(Grid(samples, 6, 1), false, 0, 1000, 1100, nullptr));
    EXPECT_EQ(bytes.GetPixel(2, 0)[0], 127);
}

TEST(ImageBuffer, WindowLayerSamplesDownToTheLimit)
{
    std::vector<std::uint16_t> samples(600 * 400);
    // Each sample is its column plus 1000, so with a window starting at 1000 the grey value tells
    // which source column was read.
    for (unsigned y = 0; y < 400; ++y)
        for (unsigned x = 0; x < 600; ++x)
            samples[y * 600 + x] = std::uint16_t(x + 1000);
    ImageBuffer buffer(1);
    // 600 columns exceed the limit of 512 and are thinned, while the 400 rows fit and are kept one
    // for one.
    ASSERT_TRUE(buffer.WindowLayer(Grid(samples, 600, 400), true, 512, 1000, 1600, nullptr));
    EXPECT_EQ(buffer.GetWidth(), 512);
    EXPECT_EQ(buffer.GetHeight(), 512);
    // Every second column: pixel i shows column 2i, 300 of them; rows 400 and below stay empty.
    EXPECT_EQ(buffer.GetPixel(100, 10)[0], 200 * 255 / 600);
    EXPECT_EQ(buffer.GetPixel(299, 399)[0], 598 * 255 / 600);
    EXPECT_EQ(buffer.GetPixel(300, 10)[0], 0);
    EXPECT_EQ(buffer.GetPixel(100, 400)[0], 0);
}

TEST(ImageBuffer, WindowLayerThroughColourTable)
{
    ImageBuffer table(0);
    ASSERT_TRUE(table.Resize(4, 1, false));
    for (int i = 0; i < 4; ++i)
        table.GetPixels()[4 * i] = std::uint8_t(10 * (i + 1));
    // The four table entries start with 10, 20, 30 and 40. The entry follows (sample - 100) * 4 /
    // 100, so 101 takes entry 0, 150 entry 2 and 199 entry 3. Alpha for 101 is 1 * 255 / 100, cut
    // to 2.
    const std::vector<std::uint16_t> samples = { 100, 101, 150, 199, 200 };
    ImageBuffer buffer(0);
    ASSERT_TRUE(buffer.WindowLayer(Grid(samples, 5, 1), false, 0, 100, 200, &table));
    // Window ends are transparent; inside, alpha from the window and colour from the table.
    EXPECT_EQ(buffer.GetPixel(0, 0)[3], 0);
    EXPECT_EQ(buffer.GetPixel(4, 0)[3], 0);
    EXPECT_EQ(buffer.GetPixel(1, 0)[3], 2);
    EXPECT_EQ(buffer.GetPixel(1, 0)[0], 10);
    EXPECT_EQ(buffer.GetPixel(2, 0)[0], 30);
    EXPECT_EQ(buffer.GetPixel(3, 0)[0], 40);
    // Format 1 accepts a window without a table, but with a table the call is refused.
    ImageBuffer grey(1);
    EXPECT_FALSE(grey.WindowLayer(Grid(samples, 5, 1), false, 0, 100, 200, &table));
}

TEST(ImageBuffer, WindowToGreyAndMask)
{
    const std::vector<std::uint16_t> samples = { 5, 10, 15, 20, 25, 10 };
    // Bits count from the lowest. The samples under both bits, 5 and 10, are grey 0, so the
    // expected bytes are just half the mask colour: 25, 50 and 100 for blue, green and red.
    const std::uint8_t mask[] = { 0x21 }; // pixels 0 and 5
    ImageBuffer buffer(0);
    ASSERT_TRUE(buffer.WindowWithMask(Grid(samples, 3, 2), 10, 20, mask, QColor(200, 100, 50)));
    const std::uint8_t* p = buffer.GetPixel(0, 0);
    EXPECT_EQ(std::vector<std::uint8_t>(p, p + 4), (std::vector<std::uint8_t> { 25, 50, 100, 255 }));
    EXPECT_EQ(buffer.GetPixel(1, 0)[0], 0);
    EXPECT_EQ(buffer.GetPixel(2, 0)[0], 127);
    EXPECT_EQ(buffer.GetPixel(1, 1)[0], 255);
    EXPECT_EQ(buffer.GetPixel(2, 1)[0], 25);
    // An empty window divides by one.
    ASSERT_TRUE(buffer.WindowToGrey(Grid(samples, 3, 2), 15, 15));
    // Sample 15 gives 0 * 255, and sample 20 gives 5 * 255, which is held at 255.
    EXPECT_EQ(buffer.GetPixel(2, 0)[0], 0);
    EXPECT_EQ(buffer.GetPixel(0, 1)[0], 255);
}

TEST(ImageBuffer, GradientRepeatsItsLastColumn)
{
    ImageBuffer buffer(0);
    ASSERT_TRUE(buffer.Resize(101, 1));
    std::vector<ColorStop> stops;
    // The higher position is added first, yet column 0 must come out black: the order of adding
    // does not matter.
    Zelk::Images::AddColorStop(stops, { 1.0f, 1.0f, 1.0f, 100 });
    Zelk::Images::AddColorStop(stops, { 0.0f, 0.0f, 0.0f, 0 });
    buffer.FillGradient(stops);
    EXPECT_EQ(buffer.GetPixel(0, 0)[0], 0);
    EXPECT_EQ(buffer.GetPixel(0, 0)[3], 255);
    // Column x reads position x * 100 / 101 in whole numbers, so column 50 reads 49 and gives 124.
    // Columns 98 and 99 read 97 and 98; column 100 would read 99 but repeats its neighbour.
    EXPECT_EQ(buffer.GetPixel(50, 0)[1], int(int(50 * 100 / 101) / 100.0f * 255));
    EXPECT_EQ(buffer.GetPixel(100, 0)[2], buffer.GetPixel(99, 0)[2]);
    EXPECT_GT(buffer.GetPixel(99, 0)[2], buffer.GetPixel(98, 0)[2]);
}

TEST(ImageBuffer, PicturesInAndOut)
{
    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({ qRgb(10, 20, 30), qRgb(40, 50, 60) });
    // Pixels and table entries are crossed, so storing the index instead of its colour would fail.
    indexed.setPixel(0, 0, 1);
    indexed.setPixel(1, 0, 0);
    ImageBuffer buffer(1);
    ASSERT_TRUE(buffer.FillFromImage(indexed));
    EXPECT_EQ(buffer.GetFormat(), 0);
    const std::uint8_t* p = buffer.GetPixel(0, 0);
    EXPECT_EQ(std::vector<std::uint8_t>(p, p + 4), (std::vector<std::uint8_t> { 60, 50, 40, 255 }));

    QImage out(2, 1, QImage::Format_RGB32);
    ASSERT_TRUE(buffer.CopyToImage(out));
    EXPECT_EQ(out.pixel(1, 0), qRgb(10, 20, 30));
    QImage wrongSize(3, 1, QImage::Format_RGB32);
    EXPECT_FALSE(buffer.CopyToImage(wrongSize));

    ImageBuffer refused(0);
    EXPECT_FALSE(refused.FillFromImage(QImage(2, 2, QImage::Format_RGB16)));
}

// A 300-row buffer drawn 10 rows above a 250-row picture.
TEST(ImageBuffer, DrawIntoClipsAtEveryEdge)
{
    ImageBuffer buffer(0);
    ASSERT_TRUE(buffer.Resize(4, 300, false));
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 4; ++x)
            buffer.GetPixels()[(y * 4 + x) * 4] = std::uint8_t(y);
    QImage image(3, 250, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Image row r shows buffer row r + 10. Column 0 lies left of the drawn area and stays
    // transparent.
    ASSERT_TRUE(buffer.DrawInto(image, 1, -10));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qBlue(image.pixel(1, 0)), 10);
    EXPECT_EQ(qBlue(image.pixel(2, 249)), 259 % 256);
    EXPECT_EQ(qAlpha(image.pixel(2, 249)), 255);
    // Left of the picture: buffer column 1 lands on column 0.
    image.fill(Qt::transparent);
    buffer.GetPixels()[(10 * 4 + 1) * 4 + 1] = 77;
    ASSERT_TRUE(buffer.DrawInto(image, -1, -10));
    EXPECT_EQ(qGreen(image.pixel(0, 0)), 77);
}

TEST(ImageBuffer, SharpenKeepsFlatAreasAndClearsTheBorder)
{
    ImageBuffer buffer(0);
    ASSERT_TRUE(buffer.Resize(4, 4, false));
    for (int i = 0; i < 16; ++i)
        buffer.GetPixels()[4 * i] = 100;
    buffer.GetPixels()[4 * 5] = 120; // pixel (1, 1)
    // Each level must raise the bright pixel and darken its diagonal neighbour (2, 2). The border
    // comes out zero, alpha included.
    for (int level : { 0, 2, 3, 4, 5 }) {
        std::unique_ptr<ImageBuffer> sharp(buffer.Sharpen(level));
        ASSERT_TRUE(sharp);
        EXPECT_EQ(sharp->GetPixel(0, 0)[0], 0);
        EXPECT_EQ(sharp->GetPixel(0, 0)[3], 0);
        EXPECT_EQ(sharp->GetPixel(1, 1)[3], 255);
        EXPECT_GT(sharp->GetPixel(1, 1)[0], 120) << level;
        EXPECT_LT(sharp->GetPixel(2, 2)[0], 100) << level;
    }
    std::unique_ptr<ImageBuffer> five(buffer.Sharpen(5));
    EXPECT_EQ(five->GetPixel(1, 1)[0], 255); // 9 x 120 - 8 x 100, clamped
    // 9 x 100 - (7 x 100 + 120), as the bright pixel is one of the eight neighbours.
    EXPECT_EQ(five->GetPixel(2, 2)[0], 80);
    ImageBuffer grey(1);
    EXPECT_EQ(grey.Sharpen(2), nullptr);
}

TEST(ImageBuffer, BrightnessAndContrast)
{
    ImageBuffer buffer(1);
    ASSERT_TRUE(buffer.Resize(3, 1));
    buffer.GetPixels()[0] = 0;
    buffer.GetPixels()[1] = 128;
    buffer.GetPixels()[2] = 200;
    // Brightness is added before the contrast stretches around 128: (128 + 10 - 128) * 2 + 128 is
    // 148, where the other order would give 138. 200 reaches 292 and 0 reaches -108, so both are
    // clamped.
    buffer.AdjustBrightnessContrast(10, 50); // factor 2
    EXPECT_EQ(buffer.GetPixels()[0], 0);
    EXPECT_EQ(buffer.GetPixels()[1], 148);
    EXPECT_EQ(buffer.GetPixels()[2], 255);
    buffer.AdjustBrightnessContrast(0, -100); // factor 0: all grey
    EXPECT_EQ(buffer.GetPixels()[2], 128);
}
