/*
 * Checks how a layer container cuts planes out of its volume, against a phantom whose samples
 * follow a known linear formula. Linear interpolation gives such a ramp back without error, so the
 * expected value at any point, between voxels too, comes straight from the formula. The fixture
 * builds the volume anew for each test, which then reads it as cross layers, oblique sections,
 * single values or grey pictures. The last test covers the pool that layers are borrowed from and
 * needs no phantom.
 */
#include "DicomTestSupport.h"

#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerPool.h"
#include "zelk/math/ValueForms.h"

#include "support/SampledVolume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using Zelk::Layers::Layer;
using Zelk::Layers::LayerContainer;
using Zelk::Layers::LayerPool;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using ZelkTest::LogCapture;

namespace {

// Three different sizes, so that swapped axes show up. The largest sample is 1000 + 77 + 117 + 551
// = 1745, well within 16 bits.
constexpr unsigned kW = 12, kH = 10, kD = 20;
// In mm; y differs from x and z, so a scale applied to the wrong axis shows up.
constexpr float kVoxel[3] = { 0.5f, 0.4f, 0.5f };

// A phantom whose sample is a linear function of (column, row, layer).
double Analytic(double c, double r, double l) { return 1000.0 + 7.0 * c + 13.0 * r + 29.0 * l; }

class Phantom : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ZelkTest::AddSampledLayers(volume, kW, kH, kD, Analytic));
        volume.SetVoxelSize(kVoxel[0], kVoxel[1], kVoxel[2]);
        // The lowest value is compared with that of a cross layer later, so it has to match the
        // samples just added.
        volume.RecalculateMinMax();
    }
    LayerContainer volume;
};

} // namespace

// Every cross layer of every direction holds the exact samples, resampled or not.
TEST_F(Phantom, CrossLayersAreExact)
{
    // The direction names the axis held at index: 0 the layer, 1 the row, 2 the column. In
    // expected, j runs across the cross layer and i down it.
    struct Case {
        int direction;
        unsigned index, width, height;
        std::function<double(unsigned j, unsigned i)> expected;
    };
    const std::vector<Case> cases = {
        { 0, 7, kW, kH, [](unsigned j, unsigned i) { return Analytic(j, i, 7); } },
        { 1, 3, kW, kD, [](unsigned j, unsigned i) { return Analytic(j, 3, i); } },
        { 2, 5, kH, kD, [](unsigned j, unsigned i) { return Analytic(5, j, i); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Layer cross;
        ASSERT_TRUE(volume.CreateCrossLayer(c.direction, c.index, &cross, false, 0, 0.0));
        Layer exact;
        // GetNormalizedCrossLayer fills a layer the caller has allocated with the right size and
        // 16 bits, while CreateCrossLayer sizes its own.
        ASSERT_TRUE(exact.Allocate(c.width, c.height, 16));
        ASSERT_TRUE(volume.GetNormalizedCrossLayer(c.direction, c.index, &exact));
        ASSERT_EQ(cross.GetWidth(), c.width);
        ASSERT_EQ(cross.GetHeight(), c.height);
        for (unsigned i = 0; i < c.height; ++i)
            for (unsigned j = 0; j < c.width; ++j) {
                // Weights and indices are whole numbers, so the samples are exact and no tolerance
                // is needed.
                EXPECT_EQ(cross.GetSamples()[i * c.width + j], c.expected(j, i)) << j << "," << i;
                EXPECT_EQ(exact.GetSamples()[i * c.width + j], c.expected(j, i)) << j << "," << i;
            }
        EXPECT_EQ(exact.GetMinValue(), volume.GetMinValue());
    }
    // Resampled to a texture: the interior is the linear function at the scaled positions.
    Layer texture;
    // The fraction 0.25 puts the plane at layer 4.25, and 12 x 10 samples are spread over 16 x 16,
    // in steps of 0.75 and 0.625. Pixel (4, 8) falls on column 3, row 5: 1000 + 21 + 65 + 123.25 =
    // 1209.25.
    ASSERT_TRUE(volume.CreateCrossLayer(0, 4, &texture, true, 0, 0.25));
    ASSERT_EQ(texture.GetWidth(), 16u);
    for (unsigned i = 0; i < 12; ++i)
        for (unsigned j = 0; j < 12; ++j)
            EXPECT_NEAR(texture.GetSamples()[i * 16 + j], Analytic(j * 0.75, i * 0.625, 4.25), 1.0) << j << "," << i;
    // The last row and column are the edge samples, not raw 0.
    EXPECT_GT(texture.GetSamples()[15 * 16 + 15], 1000);

    LogCapture log;
    Layer untouched;
    // kH is one past the last row, the first index that must be refused.
    EXPECT_FALSE(volume.CreateCrossLayer(1, kH, &untouched, false, 0, 0.0));
    EXPECT_TRUE(log.Contains("LayerContainer::CreateCrossLayer Index out of range"));
    // A refused call must leave the layer as it was, without a size.
    EXPECT_EQ(untouched.GetWidth(), 0u);
    Layer wrongBits;
    // The size is right and only the 12 bits are wrong, so the refusal comes from the depth alone.
    ASSERT_TRUE(wrongBits.Allocate(kW, kH, 12));
    EXPECT_FALSE(volume.GetNormalizedCrossLayer(0, 0, &wrongBits));
    EXPECT_TRUE(log.Contains("LayerContainer::GetNormalizedCrossLayer Index out of range"));
}

// Oblique sections through the phantom: through voxel centres, at an angle, and as a slab.
TEST_F(Phantom, SectionsMatchTheAnalyticValues)
{
    const Vector none(0, 0, 0);
    struct Case {
        const char* name;
        Vector u, v, slab;
        Point centreVoxel;
        double exactWithin;
    };
    // The slab needs no formula of its own: 4 mm are 8 layers, and the mean of a linear ramp over
    // a slab centred on the plane is its value at the plane.
    const std::vector<Case> cases = {
        { "axial through voxel centres", Vector(1, 0, 0), Vector(0, 1, 0), none, Point(6, 5, 9), 1.0 },
        { "coronal", Vector(1, 0, 0), Vector(0, 0, 1), none, Point(6, 4, 10), 1.0 },
        { "oblique", Zelk::Math::Unit(Vector(1, 0, 1)), Zelk::Math::Unit(Vector(0, 1, 0.3f)), none,
            Point(5.3f, 4.6f, 8.2f), 1.0 },
        { "4 mm slab of the ramp along the normal", Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 4), Point(6, 5, 10),
            1.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector axes[4] = { c.u, c.v, c.slab, c.slab };
        const Point centre = volume.VoxelToVolumePoint(c.centreVoxel);
        const float scale = 0.3f; // mm per pixel
        const unsigned width = 9, height = 7;
        Layer out;
        ASSERT_TRUE(volume.RenderSectionSamples(out, width, height, axes, scale, scale, Point(0, 0, 0), centre));
        int compared = 0;
        for (unsigned r = 0; r < height; ++r) {
            for (unsigned k = 0; k < width; ++k) {
                // The expected mapping: the centre lies at width / 2, without a half pixel added.
                // With 9 pixels of 0.3 mm, pixel 0 lies at -1.35 mm and pixels 4 and 5 at -0.15
                // and +0.15 mm.
                const Point at = centre + c.u * (scale * (float(k) - width * 0.5f)) + c.v * (scale * (float(r) - height * 0.5f));
                const Point voxel = volume.VolumePointToVoxel(at);
                // Pixels near or beyond the faces are left out, since the formula does not hold
                // where the section is empty.
                if (voxel.x < 1 || voxel.x >= kW - 2 || voxel.y < 1 || voxel.y >= kH - 2 || voxel.z < 3 || voxel.z >= kD - 4)
                    continue;
                const double expected = Analytic(voxel.x, voxel.y, voxel.z);
                EXPECT_NEAR(out.GetSamples()[r * width + k], expected, c.exactWithin + 1e-3) << k << "," << r;
                ++compared;
            }
        }
        // Of 63 pixels more than 20 must have been compared, or a case that skipped them all would
        // pass.
        EXPECT_GT(compared, 20);
    }
    // Through voxel centres pixel for pixel: the slice itself, empty within a voxel of the faces.
    const Vector axial[4] = { Vector(1, 0, 0), Vector(0, 1, 0), none, none };
    Layer slice;
    // With pixels as large as voxels and voxel (6, 5, 9) at pixel (12 / 2, 10 / 2), pixel (c, r)
    // falls right on voxel (c, r, 9), so the values can be compared exactly.
    ASSERT_TRUE(volume.RenderSectionSamples(
        slice, kW, kH, axial, kVoxel[0], kVoxel[1], Point(0, 0, 0), volume.VoxelToVolumePoint(Point(6, 5, 9))));
    for (unsigned r = 0; r < kH; ++r)
        for (unsigned c = 0; c < kW; ++c) {
            const bool inside = c >= 1 && c <= kW - 2 && r >= 1 && r <= kH - 2;
            EXPECT_EQ(slice.GetSamples()[r * kW + c], inside ? Analytic(c, r, 9) : 0.0) << c << "," << r;
        }
}

// One mapping: voxel, volume point, scene point and back; the rendered pixel there is the voxel's sample.
TEST_F(Phantom, OneMappingForEveryVoxel)
{
    const Vector axes[4] = { Zelk::Math::Unit(Vector(1, 1, 0)), Zelk::Math::Unit(Vector(0, 1, 1)), Vector(), Vector() };
    // Starts one voxel inside the low faces and ends two short of the high ones. Adding 2 on the
    // left keeps the unsigned arithmetic clear of a wrap below 0.
    for (unsigned l = 1; l + 2 < kD; l += 3)
        for (unsigned r = 1; r + 2 < kH; r += 2)
            for (unsigned c = 1; c + 2 < kW; c += 2) {
                const Point volumePoint = volume.VoxelToVolumePoint(Point(float(c), float(r), float(l)));
                const Point scene = LayerContainer::SceneToVolume(volumePoint);
                EXPECT_EQ(scene.x, -volumePoint.x);
                // Turning x round twice gives the same point, so SceneToVolume serves for the way
                // back as well.
                const Point back = volume.VolumePointToVoxel(LayerContainer::SceneToVolume(scene));
                EXPECT_NEAR(back.x, c, 1e-4);
                EXPECT_NEAR(back.y, r, 1e-4);
                EXPECT_NEAR(back.z, l, 1e-4);
                std::uint16_t value = 0;
                // Adding 0.5 rounds to the nearest voxel; a plain cast would turn 2.99999 into 2.
                ASSERT_TRUE(volume.GetValueAt(int(back.x + 0.5f), int(back.y + 0.5f), int(back.z + 0.5f), value));
                Layer pixel;
                // The only pixel of a 1 x 1 image would lie half a pixel before the centre on both
                // axes. The offset of -0.5 makes up for that, so it falls on volumePoint however
                // the axes are turned.
                ASSERT_TRUE(volume.RenderSectionSamples(pixel, 1, 1, axes, 0.2f, 0.2f, Point(-0.5f, -0.5f, 0), volumePoint));
                EXPECT_NEAR(pixel.GetSamples()[0], value, 1.0) << c << "," << r << "," << l;
            }
}

TEST_F(Phantom, ValuesAndPictures)
{
    // The range runs from 1049 to 1063, and the samples at both ends belong to it.
    volume.viewState.volumeRange[0] = std::uint16_t(Analytic(1, 1, 1));
    volume.viewState.volumeRange[1] = std::uint16_t(Analytic(3, 1, 1));
    std::uint16_t value = 0;
    EXPECT_TRUE(volume.GetValueInVolumeRange(1, 1, 1, value));
    EXPECT_TRUE(volume.GetValueInVolumeRange(3, 1, 1, value));
    EXPECT_FALSE(volume.GetValueInVolumeRange(0, 1, 1, value));
    // The sample, here 1042, is handed over even when it lies outside the range.
    EXPECT_EQ(value, Analytic(0, 1, 1));
    EXPECT_FALSE(volume.GetValueAt(int(kW), 0, 0, value));
    EXPECT_FALSE(volume.GetValueAt(0, 0, int(kD), value));

    Point out;
    // Two steps of 0.5 along the first axis and three along the second: (1 + 1, 2, 3 + 1.5).
    volume.GetPlanePoint(out, Point(1, 2, 3), Vector(1, 0, 0), Vector(0, 0, 1), 2, 3, 0.5f);
    EXPECT_TRUE(out == Point(2, 2, 4.5f));
    LayerContainer empty;
    // A container without layers has no planes and sets the point to zero, overwriting the earlier
    // result.
    empty.GetPlanePoint(out, Point(1, 2, 3), Vector(1, 0, 0), Vector(0, 0, 1), 2, 3, 0.5f);
    EXPECT_TRUE(out == Point(0, 0, 0));

    // Through the image window into grey levels, plain and sharpened.
    volume.viewState.imageRange[0] = 1000;
    // The window 1000 to 1800 is spread over the greys 0 to 255. The middle voxel (6, 5, 10) holds
    // 1397, which becomes 397 * 255 / 800, about 126.5.
    volume.viewState.imageRange[1] = 1800;
    // Sharpening leaves a linear ramp as it is away from the edges, so both levels must give the
    // same grey in the middle.
    for (int level : { 0, 3 }) {
        Zelk::Images::ImageBuffer picture(0);
        ASSERT_TRUE(picture.Resize(int(kW), int(kH)));
        volume.viewState.sections[2].center = Point(0, 0, 0);
        volume.RenderSectionImage(picture, Vector(1, 0, 0), Vector(0, 1, 0), kVoxel[0], Point(0, 0, 0), level, false);
        const double centre = Analytic(6, 5, 10);
        EXPECT_NEAR(picture.GetPixel(6, 5)[0], (centre - 1000) * 255 / 800, 1.0) << level;
        EXPECT_EQ(picture.GetPixel(6, 5)[3], 255);
    }
}

TEST(LayerPool, ReusesBySizeAndBits)
{
    LayerPool& pool = LayerPool::Instance();
    // The pool is shared by the whole process, so layers parked earlier would upset the counts
    // below.
    pool.Clear();
    Layer* first = pool.Get(4, 3, 12);
    ASSERT_TRUE(first);
    // A mark to know the layer by: it must still be there after reuse, as the pool does not wipe
    // samples.
    first->GetSamples()[0] = 77;
    pool.GiveBack(first);
    // Null is ignored and not parked, so the count stays at 1.
    pool.GiveBack(nullptr);
    EXPECT_EQ(pool.GetParkedCount(), 1u);
    // Same size but other bits: the parked layer does not fit and stays where it is.
    Layer* other = pool.Get(4, 3, 16);
    EXPECT_NE(other, first);
    EXPECT_EQ(pool.GetParkedCount(), 1u);
    Layer* again = pool.Get(4, 3, 12);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->GetSamples()[0], 77);
    EXPECT_EQ(again->GetOwner(), nullptr);
    // Both layers go back before Clear, so that none is left out on loan when the test ends.
    pool.GiveBack(other);
    pool.GiveBack(again);
    pool.Clear();
    EXPECT_EQ(pool.GetParkedCount(), 0u);
}
