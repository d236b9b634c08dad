/*
 * Checks two ways of making a volume: building one from a grey picture, and resampling one to
 * another size. The picture tests write six known levels, hand them to a loader and compare each
 * voxel, the voxel size and the value ranges with numbers worked out from those levels. The
 * resizer tests fill a ramp, set a target size and then ask for one target layer at a time, into a
 * layer allocated beforehand at that size. The refusals are checked as well, and a refused load
 * must leave the volume as it was.
 */
#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerResizer.h"
#include "zelk/layers/LayerContainerXRayLoader.h"

#include <gtest/gtest.h>

using Zelk::Layers::Layer;
using Zelk::Layers::LayerContainer;
using Zelk::Layers::LayerContainerResizer;
using Zelk::Layers::LayerContainerXRayLoader;

namespace {

// A grey picture of 3 x 2 pixels, level = 0 for the first, 255 for the last, others between.
Zelk::Images::ImageBuffer& GreyPicture(Zelk::Images::ImageBuffer& picture, const std::uint8_t levels[6])
{
    picture.Resize(3, 2, false);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            // Pixels take four bytes and rows follow each other without a gap, so row 1, column 2
            // starts at byte 20. The fourth byte is not written here.
            std::uint8_t* pixel = picture.GetPixels() + (row * 3 + column) * 4;
            pixel[0] = pixel[1] = pixel[2] = levels[row * 3 + column];
        }
    return picture;
}

} // namespace

// Picture rows become slices, its columns (mirrored) slice rows, each 80 identical columns deep.
TEST(LayerContainerXRayLoader, PictureBecomesVolume)
{
    const std::uint8_t levels[6] = { 0, 10, 20, 30, 40, 255 };
    Zelk::Images::ImageBuffer picture(0);
    LayerContainerXRayLoader loader;
    loader.SetImage(GreyPicture(picture, levels));
    LayerContainer volume;
    // Differs from 0.25 on each axis, so the size check below passes only if Execute replaces it.
    volume.SetVoxelSize(1.0f, 2.0f, 3.0f);
    ASSERT_TRUE(loader.Execute(&volume));
    ASSERT_EQ(volume.GetLayerCount(), 2u);
    for (std::size_t slice = 0; slice < 2; ++slice) {
        const Layer* layer = volume.GetLayer(slice);
        ASSERT_EQ(layer->GetWidth(), 80u);
        ASSERT_EQ(layer->GetHeight(), 3u);
        for (unsigned row = 0; row < 3; ++row)
            for (unsigned column = 0; column < 80; ++column) {
                // The column index runs backwards: slice 1, row 0 reads levels[5] = 255, which
                // gives 0x8000 + 60 + 1275 = 0x8537.
                const int b = levels[slice * 3 + (2 - row)];
                EXPECT_EQ(layer->GetSamples()[row * 80 + column], std::uint16_t(0x8000 + 60 + 5 * b));
            }
    }
    EXPECT_EQ(volume.GetLayer(0)->GetSamples()[2 * 80], 0x803C); // black
    EXPECT_EQ(volume.GetLayer(1)->GetSamples()[0], 0x8537); // white
    float x = 0, y = 0, z = 0;
    volume.GetVoxelSize(0, x, y, z);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.25f);
    EXPECT_FLOAT_EQ(z, 0.25f);
    EXPECT_EQ(volume.GetMinValue(), 0x803C);
    EXPECT_EQ(volume.GetMaxValue(), 0x8537);
    // After loading, both view windows span exactly the values present in the volume.
    EXPECT_EQ(volume.viewState.imageRange[0], 0x803C);
    EXPECT_EQ(volume.viewState.imageRange[1], 0x8537);
    EXPECT_EQ(volume.viewState.volumeRange[0], 0x803C);
    EXPECT_EQ(volume.viewState.volumeRange[1], 0x8537);
}

TEST(LayerContainerXRayLoader, EmptyOrForeignPictureChangesNothing)
{
    LayerContainer volume;
    // One layer is put in first, so that a refused load which cleared or extended the volume would
    // show in the count.
    ASSERT_TRUE(volume.AddLayer()->Allocate(4, 4, 16));
    LayerContainerXRayLoader empty;
    EXPECT_FALSE(empty.Execute(&volume));
    EXPECT_EQ(volume.GetLayerCount(), 1u);
    // Built with 1 where the accepted picture was built with 0; the loader refuses it although it
    // has pixels.
    Zelk::Images::ImageBuffer grey(1);
    grey.Resize(3, 3);
    LayerContainerXRayLoader foreign;
    foreign.SetImage(grey);
    EXPECT_FALSE(foreign.Execute(&volume));
    EXPECT_EQ(volume.GetLayerCount(), 1u);
}

namespace {

// The steps 7, 50 and 900 keep the samples of the 6 x 5 x 4 volume distinct: a row spans 35 and a
// layer 235. A mixed-up axis therefore shows as a wrong value.
void FillRamp(LayerContainer& volume, unsigned w, unsigned h, unsigned d)
{
    for (unsigned l = 0; l < d; ++l) {
        Layer* layer = volume.AddLayer();
        ASSERT_TRUE(layer->Allocate(w, h, 16));
        for (unsigned r = 0; r < h; ++r)
            for (unsigned c = 0; c < w; ++c)
                layer->GetSamples()[r * w + c] = std::uint16_t(1000 + 7 * c + 50 * r + 900 * l);
    }
}

} // namespace

TEST(LayerContainerResizer, SameSizeCopiesAndHalfSizeSamplesEveryOther)
{
    LayerContainer volume;
    FillRamp(volume, 6, 5, 4);
    LayerContainerResizer resizer;
    Layer out;
    // Without a successful Setup there is no source to read, so the call has to fail.
    EXPECT_FALSE(resizer.ResampleLayer(0, &out));
    ASSERT_TRUE(resizer.Setup(&volume, 6, 5, 4));
    ASSERT_TRUE(out.Allocate(6, 5, 16));
    for (unsigned l = 0; l < 4; ++l) {
        ASSERT_TRUE(resizer.ResampleLayer(l, &out));
        EXPECT_EQ(out.GetSamples(), volume.GetLayer(l)->GetSamples()) << l;
    }
    // Layer numbers count target layers, so 4 is one past the end.
    EXPECT_FALSE(resizer.ResampleLayer(4, &out));
    Layer wrong;
    ASSERT_TRUE(wrong.Allocate(3, 3, 16));
    EXPECT_FALSE(resizer.ResampleLayer(0, &wrong));

    // Half the columns and slices, twice the rows: a linear ramp stays linear, the last row
    // repeating its source row.
    ASSERT_TRUE(resizer.Setup(&volume, 3, 10, 2));
    // The target has to match the new Setup; the 6 x 5 layer used before would be refused.
    ASSERT_TRUE(out.Allocate(3, 10, 16));
    ASSERT_TRUE(resizer.ResampleLayer(1, &out));
    for (unsigned r = 0; r < 10; ++r)
        for (unsigned c = 0; c < 3; ++c) {
            // Row 9 would lie at 4.5, past the last source row, and is held at 4. Row 3 lies at
            // 1.5 and expects 75 from the row term.
            const float row = std::min(float(r) * 0.5f, 4.0f);
            const float expected = 1000.0f + 7.0f * float(2 * c) + 50.0f * row + 900.0f * 2.0f;
            EXPECT_NEAR(out.GetSamples()[r * 3 + c], expected, 1.0f) << c << "," << r;
        }
    EXPECT_FALSE(resizer.Setup(nullptr, 3, 3, 3));
    EXPECT_FALSE(resizer.Setup(&volume, 0, 3, 3));
}

TEST(LayerContainerResizer, CubicBSplineWeight)
{
    // At whole distances the weights are 1/6, 4/6 and 1/6, which add up to 1, so a constant signal
    // keeps its value.
    EXPECT_FLOAT_EQ(LayerContainerResizer::CubicBSplineWeight(0.0f), 4.0f / 6.0f);
    EXPECT_FLOAT_EQ(LayerContainerResizer::CubicBSplineWeight(-2.0f), 0.0f);
    EXPECT_FLOAT_EQ(LayerContainerResizer::CubicBSplineWeight(1.0f), 1.0f / 6.0f);
    // EXPECT_FLOAT_EQ allows next to no error around zero, hence the explicit tolerance.
    EXPECT_NEAR(LayerContainerResizer::CubicBSplineWeight(2.0f), 0.0f, 1e-5f);
}
