/*
 * Checks the brightness, contrast and gamma controls at two levels: MapTone for one channel value,
 * and Adjust, ApplyBrightness, ApplyContrast and ApplyGamma for whole pictures. The neutral
 * settings are 0, 100 and 100, which must give the source back. Pictures are tried in
 * direct-colour and in indexed form, since an indexed picture is adjusted in its colour table
 * while its pixel indices stay.
 */
#include "zelk/images/PictureTone.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Zelk::Images;

namespace {

// A picture whose alpha runs through every value, with colours that move under every control.
QImage VaryingAlpha()
{
    // Alpha is y * 16 + x, so the 256 pixels hold 0 to 255 once each. ARGB32 is not premultiplied,
    // so the pixel with alpha 0 keeps its colour too.
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, qRgba(x * 16, y * 16, 255 - x * 8, y * 16 + x));
    return image;
}

std::vector<int> Alphas(const QImage& image)
{
    std::vector<int> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.push_back(qAlpha(image.pixel(x, y)));
    return out;
}

} // namespace

TEST(PictureToneTest, AdjustmentsLeaveAlphaAlone)
{
    const struct {
        const char* name;
        int brightness, contrast, gamma;
    } rows[] = {
        { "brighter", 40, 100, 100 },
        { "darker", -75, 100, 100 },
        { "no contrast", 0, 0, 100 },
        { "strong contrast", 0, 260, 100 },
        { "gamma 0", 0, 100, 0 },
        { "all three", 20, 150, 60 },
    };
    const QImage source = VaryingAlpha();
    QImage indexed(4, 1, QImage::Format_Indexed8);
    indexed.setColorTable({ qRgba(10, 20, 30, 0), qRgba(100, 110, 120, 77), qRgba(200, 210, 220, 200),
        qRgba(255, 255, 255, 255) });
    for (int x = 0; x < 4; ++x)
        indexed.setPixel(x, 0, uint(x));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage adjusted = PictureTone::Adjust(source, row.brightness, row.contrast, row.gamma);
        EXPECT_EQ(Alphas(adjusted), Alphas(source));
        EXPECT_NE(adjusted, source) << "the colours did change";
        const QImage adjustedIndexed = PictureTone::Adjust(indexed, row.brightness, row.contrast, row.gamma);
        // The loop below reads four table entries, so a wrong count has to end the test here.
        ASSERT_EQ(adjustedIndexed.colorCount(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(qAlpha(adjustedIndexed.color(i)), qAlpha(indexed.color(i))) << i;
    }
}

TEST(PictureToneTest, TablesAtTheEnds)
{
    EXPECT_EQ(PictureTone::MapTone(40, 0, PictureTone::Contrast), 127);
    // With gamma 0 even 254 goes to 0 while 255 stays, so the jump lies between the last two
    // values.
    EXPECT_EQ(PictureTone::MapTone(254, 0, PictureTone::Gamma), 0);
    EXPECT_EQ(PictureTone::MapTone(255, 0, PictureTone::Gamma), 255);
    EXPECT_EQ(PictureTone::MapTone(250, 75, PictureTone::Brightness), 255);
    EXPECT_EQ(PictureTone::MapTone(100, -75, PictureTone::Brightness), 0);
    const QImage source = VaryingAlpha();
    EXPECT_EQ(PictureTone::Adjust(source, 0, 100, 100), source);
}

TEST(PictureToneTest, ToneTables)
{
    // The brightness offset is control * 255 / 100, cut to a whole number before it is added: 20
    // gives 51, and -1 gives -2.55, cut to -2, so 100 becomes 98 and not 97. Contrast scales the
    // distance from 127: white at 50 is 127 + 128 / 2 = 191. Gamma 200 turns 64 into 255 * sqrt(64
    // / 255), about 127.7, cut to 127.
    const struct {
        const char* name;
        int type, control, value, expected;
    } rows[] = {
        { "brightness 20 lifts black", PictureTone::Brightness, 20, 0, 51 },
        { "brightness 20 clamps", PictureTone::Brightness, 20, 250, 255 },
        { "brightness -1 truncates toward zero", PictureTone::Brightness, -1, 100, 98 },
        { "contrast 50 on black", PictureTone::Contrast, 50, 0, 64 },
        { "contrast 50 keeps the middle", PictureTone::Contrast, 50, 127, 127 },
        { "contrast 50 on white", PictureTone::Contrast, 50, 255, 191 },
        { "contrast 0 on white", PictureTone::Contrast, 0, 255, 127 },
        { "gamma 100 is the identity", PictureTone::Gamma, 100, 77, 77 },
        { "gamma 200 is a square root", PictureTone::Gamma, 200, 64, 127 },
        { "gamma 0 keeps white", PictureTone::Gamma, 0, 255, 255 },
        { "gamma 0 darkens the rest", PictureTone::Gamma, 0, 1, 0 },
    };
    for (const auto& row : rows)
        EXPECT_EQ(PictureTone::MapTone(row.value, row.control, row.type), row.expected) << row.name;
}

TEST(PictureToneTest, FormatsAfterAnAdjustment)
{
    QImage rgb(3, 2, QImage::Format_RGB32);
    rgb.fill(qRgb(10, 100, 200));
    const QImage brighter = PictureTone::ApplyBrightness(rgb, 20);
    // An adjusted RGB32 picture comes back as ARGB32. Each channel gains 51, so 10, 100 and 200
    // become 61, 151 and 251, with alpha at 255.
    EXPECT_EQ(brighter.format(), QImage::Format_ARGB32);
    EXPECT_EQ(brighter.pixel(1, 1), qRgb(61, 151, 251));
    EXPECT_EQ(PictureTone::ApplyGamma(rgb, 100).format(), QImage::Format_RGB32) << "neutral is a plain copy";

    QImage indexed(3, 1, QImage::Format_Indexed8);
    indexed.setColorTable({ qRgb(0, 0, 0), qRgb(127, 127, 127), qRgb(255, 255, 255) });
    // The indices 2, 0, 1 differ from their positions, so renumbered pixels would show.
    indexed.setPixel(0, 0, 2);
    indexed.setPixel(1, 0, 0);
    indexed.setPixel(2, 0, 1);
    const QImage contrasted = PictureTone::ApplyContrast(indexed, 50);
    ASSERT_EQ(contrasted.format(), QImage::Format_Indexed8);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(contrasted.pixelIndex(x, 0), indexed.pixelIndex(x, 0));
    EXPECT_EQ(contrasted.colorTable(), QVector<QRgb>({ qRgb(64, 64, 64), qRgb(127, 127, 127), qRgb(191, 191, 191) }));
}
