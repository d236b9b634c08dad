/*
 * Rasterises triangles into small depth buffers and checks which pixels are written and with what
 * depth. A buffer is allocated, then cleared with two values: the one that fills it and the limit
 * at the other end of the accepted band. Drawing keeps the nearer or the farther depth, depending
 * on a flag, and marks the pixel in a written mask. Clipped drawing also needs a clip mask made
 * from another buffer of the same size. The last tests cover image export and compare a drawn
 * sphere with its exact surface.
 */
#include "support/TempDir.h"

#include "zelk/geometry/ZBuffer.h"
#include "zelk/math/MathConstants.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

using Zelk::Geometry::ZBuffer;
using Zelk::Math::Point;

namespace {

int WrittenCount(const ZBuffer& b) { return int(std::count(b.writtenMask.begin(), b.writtenMask.end(), 1)); }

// A 10 x 10 buffer for the nearer mode: far end 100, near end 0.
ZBuffer Nearer()
{
    ZBuffer b;
    EXPECT_TRUE(b.Allocate(10, 10, true));
    // The first value fills the depths and becomes the clear value, the second becomes the limit;
    // here depths between 100 and 0 are accepted and smaller ones win.
    b.Clear(100.0f, 0.0f);
    return b;
}

} // namespace

TEST(ZBufferTest, EdgeCases)
{
    struct Row {
        const char* name;
        std::function<void(ZBuffer&)> act;
        std::function<void(const ZBuffer&)> check;
    };
    const Row rows[] = {
        { "a triangle left of the buffer changes nothing",
            [](ZBuffer& b) { b.DrawTriangle(-9, 0, 50.0f, -1, 9, 50.0f, -5, 5, 50.0f, true); },
            [](const ZBuffer& b) {
                EXPECT_EQ(WrittenCount(b), 0);
                EXPECT_TRUE(std::all_of(b.depths.begin(), b.depths.end(), [](float d) { return d == 100.0f; }));
            } },
        { "one crossing the left edge writes its pixels from x = 0 on",
            [](ZBuffer& b) { b.DrawTriangle(-5, 0, 50.0f, 3, 0, 50.0f, -5, 8, 50.0f, true); },
            [](const ZBuffer& b) {
                // The corners reach from x = -5 to x = 3, so the walk along row 0 must skip the
                // negative columns and still include the right end, pixel 3.
                EXPECT_GT(WrittenCount(b), 0);
                EXPECT_EQ(b.At(0, 0), 50.0f);
                EXPECT_EQ(b.At(3, 0), 50.0f);
                EXPECT_EQ(b.At(4, 0), 100.0f) << "right of the triangle";
                EXPECT_EQ(b.At(0, 9), 100.0f) << "below it";
            } },
        { "three equal corners write one pixel",
            [](ZBuffer& b) { b.DrawTriangle(4, 6, 50.0f, 4, 6, 50.0f, 4, 6, 50.0f, true); },
            [](const ZBuffer& b) {
                // At most one pixel, and the next check ties it to column 4 of row 6, so a write
                // anywhere else fails.
                EXPECT_LE(WrittenCount(b), 1);
                EXPECT_EQ(WrittenCount(b), int(b.writtenMask[6 * 10 + 4]));
            } },
        { "the nearer of two depths stays, drawn in either order",
            [](ZBuffer& b) {
                // The upper left half is drawn near then far, the lower right half far then near;
                // 50 must win in both.
                b.DrawTriangle(0, 0, 50.0f, 9, 0, 50.0f, 0, 9, 50.0f, true);
                b.DrawTriangle(0, 0, 70.0f, 9, 0, 70.0f, 0, 9, 70.0f, true);
                b.DrawTriangle(9, 9, 70.0f, 9, 0, 70.0f, 0, 9, 70.0f, true);
                b.DrawTriangle(9, 9, 50.0f, 9, 0, 50.0f, 0, 9, 50.0f, true);
            },
            [](const ZBuffer& b) {
                EXPECT_EQ(b.At(1, 1), 50.0f);
                EXPECT_EQ(b.At(8, 8), 50.0f);
                // Goes by the written mask rather than expecting a full square, because the flat
                // bottom edge leaves pixels of the last row unwritten, as the next row of the
                // table shows.
                for (std::size_t p = 0; p < b.depths.size(); ++p)
                    EXPECT_EQ(b.depths[p], b.writtenMask[p] ? 50.0f : 100.0f) << p;
            } },
        { "a flat bottom edge keeps only the last pixel its walk visits",
            [](ZBuffer& b) { b.DrawTriangle(9, 0, 50.0f, 9, 9, 50.0f, 0, 9, 50.0f, true); },
            [](const ZBuffer& b) {
                // The bottom edge runs from x = 9 to x = 0, so on row 9 only pixel 0 is kept and
                // pixel 5 still has the clear value.
                EXPECT_EQ(b.At(9, 8), 50.0f);
                EXPECT_EQ(b.At(0, 9), 50.0f);
                EXPECT_EQ(b.At(5, 9), 100.0f);
            } },
        { "a depth beyond the near end writes nothing",
            [](ZBuffer& b) { b.DrawTriangle(0, 0, -5.0f, 9, 0, -5.0f, 0, 9, -5.0f, true); },
            [](const ZBuffer& b) { EXPECT_EQ(WrittenCount(b), 0); } },
        { "a depth beyond the far end writes nothing",
            [](ZBuffer& b) { b.DrawTriangle(0, 0, 150.0f, 9, 0, 150.0f, 0, 9, 150.0f, true); },
            [](const ZBuffer& b) { EXPECT_EQ(WrittenCount(b), 0); } },
        { "the farther mode keeps the farther depth inside its band",
            [](ZBuffer& b) {
                // The farther mode needs the band reversed: it fills with 0 and accepts up to 100.
                // So 70 replaces 50, and 150 is dropped for lying past the limit.
                b.Clear(0.0f, 100.0f);
                b.DrawTriangle(0, 0, 50.0f, 9, 0, 50.0f, 0, 9, 50.0f, false);
                b.DrawTriangle(0, 0, 70.0f, 9, 0, 70.0f, 0, 9, 70.0f, false);
                b.DrawTriangle(0, 0, 150.0f, 9, 0, 150.0f, 0, 9, 150.0f, false);
            },
            [](const ZBuffer& b) { EXPECT_EQ(b.At(1, 1), 70.0f); } },
        { "depth moves linearly along a span",
            [](ZBuffer& b) { b.DrawTriangle(0, 0, 10.0f, 8, 0, 90.0f, 0, 8, 10.0f, true); },
            [](const ZBuffer& b) {
                // From 10 at x = 0 to 90 at x = 8 the depth rises by 10 a pixel, which gives 50 at
                // x = 4.
                EXPECT_NEAR(b.At(0, 0), 10.0f, 1e-4);
                EXPECT_NEAR(b.At(4, 0), 50.0f, 1e-4);
                EXPECT_NEAR(b.At(8, 0), 90.0f, 1e-4);
            } },
        { "coordinates far out or not numbers are clamped, not converted blindly",
            [](ZBuffer& b) {
                const float nan = std::numeric_limits<float>::quiet_NaN();
                // Converting a NaN or 1e30 to int is undefined in C++, so the clamp has to come
                // before the conversion. The second triangle is nearer than the first, so its 40
                // is expected whatever the first one left at the corner.
                b.DrawTriangle(Point(nan, 0, 50), Point(1e30f, 0, 50), Point(0, -1e30f, 50), true, 1.0f);
                b.DrawTriangle(Point(0, 0, 40), Point(9, 0, 40), Point(0, 9, 40), true, 1.0f);
            },
            [](const ZBuffer& b) { EXPECT_EQ(b.At(0, 0), 40.0f); } },
        { "after Clear every flag is 0 and every depth the clear value",
            [](ZBuffer& b) {
                b.DrawTriangle(0, 0, 50.0f, 9, 0, 50.0f, 0, 9, 50.0f, true);
                b.Clear(7.0f, -1.0f);
            },
            [](const ZBuffer& b) {
                EXPECT_EQ(WrittenCount(b), 0);
                EXPECT_TRUE(std::all_of(b.depths.begin(), b.depths.end(), [](float d) { return d == 7.0f; }));
                EXPECT_EQ(b.limit, -1.0f);
            } },
        { "SwapLimits turns a nearer buffer into a farther one",
            [](ZBuffer& b) {
                b.DrawTriangle(0, 0, 50.0f, 9, 0, 50.0f, 0, 9, 50.0f, true);
                // Written depths survive the swap, while unwritten pixels must move from the old
                // clear value to the new one; otherwise they would pass for surfaces at 100.
                b.SwapLimits();
            },
            [](const ZBuffer& b) {
                EXPECT_EQ(b.clearValue, 0.0f);
                EXPECT_EQ(b.limit, 100.0f);
                EXPECT_EQ(b.At(5, 0), 50.0f);
                EXPECT_EQ(b.At(9, 9), 0.0f) << "the old far end is the new clear value";
            } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ZBuffer b = Nearer();
        row.act(b);
        row.check(b);
    }
}

// The clip mask comes from another buffer's band; clipped triangles write only inside it and carve
// it where they lie beyond the near end.
TEST(ZBufferTest, ClipMaskCarving)
{
    ZBuffer region = Nearer();
    // The region is filled with 0 and drawn at 0.5 in the farther mode, so the band 0.4 to 0.6
    // picks exactly the drawn pixels.
    region.Clear(0.0f, 1.0f);
    region.DrawTriangle(0, 0, 0.5f, 9, 0, 0.5f, 0, 9, 0.5f, false);
    ZBuffer b = Nearer();
    b.DrawClippedTriangle(0, 0, 50.0f, 9, 0, 50.0f, 0, 9, 50.0f, true);
    EXPECT_EQ(WrittenCount(b), 0) << "nothing without a clip mask";

    ZBuffer other;
    // One size differs from the 10 x 10 buffer, so the pixels of the two would not match and the
    // mask is refused.
    ASSERT_TRUE(other.Allocate(10, 9, true));
    EXPECT_FALSE(b.MakeClipMask(other, 0.4f, 0.6f));
    EXPECT_FALSE(b.HasClipMask()) << "the old mask stays";
    ASSERT_TRUE(b.MakeClipMask(region, 0.4f, 0.6f));
    EXPECT_EQ(b.clipMask[0], 1);
    EXPECT_EQ(b.clipMask[99], 0);
    ASSERT_TRUE(b.MakeClipMask(region, 0.4f, 0.6f));
    EXPECT_FALSE(b.MakeClipMask(other, 0.0f, 1.0f));
    EXPECT_EQ(b.clipMask[0], 1) << "a refused mask leaves the last one";

    // A square at 50 fills only the region's half.
    b.DrawClippedTriangle(0, 0, 50.0f, 9, 0, 50.0f, 0, 9, 50.0f, true);
    // This half lies across the diagonal from the region, so what it covers beyond the mask must
    // stay clear.
    b.DrawClippedTriangle(9, 9, 50.0f, 9, 0, 50.0f, 0, 9, 50.0f, true);
    EXPECT_EQ(WrittenCount(b), int(std::count(b.clipMask.begin(), b.clipMask.end(), 1)));
    EXPECT_EQ(b.At(9, 9), 100.0f);
    // Below the near end the triangle carves: mask and written flag go, the depth stays.
    b.DrawClippedTriangle(0, 0, -5.0f, 3, 0, -5.0f, 0, 3, -5.0f, true);
    // The depth of a carved pixel is still readable as 50, so only the written flag tells that it
    // no longer counts.
    EXPECT_EQ(b.clipMask[0], 0);
    EXPECT_EQ(b.writtenMask[0], 0);
    b.DrawClippedTriangle(0, 0, 20.0f, 3, 0, 20.0f, 0, 3, 20.0f, true);
    EXPECT_EQ(b.At(0, 0), 50.0f) << "a carved pixel takes no more depths";
    EXPECT_EQ(b.At(5, 0), 50.0f);
}

TEST(ZBufferTest, AllocationAndImage)
{
    ZBuffer b;
    EXPECT_EQ(b.rows, 0);
    EXPECT_EQ(b.limit, 1.0f);
    EXPECT_FALSE(b.Allocate(-1, 5, true));
    EXPECT_TRUE(b.depths.empty());
    // The last argument asks for the written mask; without it only the 4 x 3 depths exist.
    ASSERT_TRUE(b.Allocate(4, 3, false));
    EXPECT_FALSE(b.HasWrittenMask());
    EXPECT_EQ(b.depths.size(), 12u);

    ZelkTest::TempDir dir;
    b = Nearer();
    b.DrawTriangle(0, 0, 50.0f, 4, 0, 50.0f, 0, 4, 50.0f, true);
    b.DrawTriangle(9, 9, 20.0f, 9, 6, 20.0f, 6, 9, 20.0f, true);
    // Pixel 99 is the corner (9, 9). Its flag and depth are set by hand so that it counts as
    // written while 300 x 2 = 600 does not fit a grey value and falls back to 7.
    b.writtenMask[99] = 1;
    b.At(9, 9) = 300.0f;
    const QString path = dir.FilePath("depth.png");
    ASSERT_TRUE(b.SaveImage(path.toStdString(), 2.0f, 7));
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(10, 10));
    EXPECT_EQ(qGray(image.pixel(0, 0)), 100) << "twice the depth";
    EXPECT_EQ(qGray(image.pixel(8, 8)), 40);
    EXPECT_EQ(qGray(image.pixel(9, 9)), 7) << "out of range";
    EXPECT_EQ(qGray(image.pixel(9, 0)), 7) << "never written";
    // Saving does not create the missing folder; it reports failure.
    EXPECT_FALSE(b.SaveImage(dir.FilePath("missing/depth.png").toStdString(), 1.0f, 0));
}

// A sphere of radius 5 rasterised at 0.1 mm: every pixel well inside its outline is written, with
// a depth within one pixel's slope of the sphere's near side.
TEST(ZBufferTest, SphereLiesOnItsSurface)
{
    // At 10 pixels per unit the 120 pixels span 12 units, and the sphere reaches from 1 to 11, so
    // nothing is cut off at the border.
    constexpr float kR = 5.0f, kC = 6.0f, kScale = 10.0f;
    ZBuffer b;
    ASSERT_TRUE(b.Allocate(120, 120, true));
    b.Clear(100.0f, -100.0f);
    const int slices = 180, stacks = 90;
    // The sphere is centred on z = 0, so its near side has negative depths. The scale applies to x
    // and y only; depths stay in the sphere's own units.
    const auto at = [&](int i, int j) {
        const double theta = Zelk::Math::kPi * j / stacks, phi = 2.0 * Zelk::Math::kPi * i / slices;
        return Point(kC + kR * float(std::sin(theta) * std::cos(phi)), kC + kR * float(std::sin(theta) * std::sin(phi)),
            kR * float(std::cos(theta)));
    };
    for (int j = 0; j < stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            // Front and back are both drawn and the nearer mode keeps the front. With i + 1 equal
            // to slices the angle is a full turn, which closes the seam.
            b.DrawTriangle(at(i, j), at(i + 1, j), at(i + 1, j + 1), true, kScale);
            b.DrawTriangle(at(i, j), at(i + 1, j + 1), at(i, j + 1), true, kScale);
        }
    int checked = 0;
    for (int y = 0; y < b.rows; ++y)
        for (int x = 0; x < b.columns; ++x) {
            // The pixel's middle; truncation puts a point anywhere in the pixel.
            const double px = (x + 0.5) / kScale - kC, py = (y + 0.5) / kScale - kC;
            const double r = std::hypot(px, py);
            // Near the outline the surface is too steep for a useful tolerance and pixels may be
            // only partly covered, so the outer 0.3 is left out.
            if (r > kR - 0.3)
                continue;
            ASSERT_TRUE(b.writtenMask[std::size_t(y * b.columns + x)]) << x << " " << y;
            const double surface = -std::sqrt(kR * kR - r * r);
            // The slope is taken slightly further out, where it is steeper, to bound the whole
            // pixel. With r at most 4.7 this stays at 4.85 or less, below the radius, so the root
            // below is never zero or of a negative number.
            const double reach = r + 0.15;
            const double slope = reach / std::sqrt(kR * kR - reach * reach);
            EXPECT_NEAR(b.At(x, y), surface, slope * 0.15 + 0.005) << x << " " << y;
            ++checked;
        }
    // A disc of radius 4.7 holds about 6940 pixels at this scale; the count guards against a loop
    // that skipped nearly all of them.
    EXPECT_GT(checked, 6000);
}
