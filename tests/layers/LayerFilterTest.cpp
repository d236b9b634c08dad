/*
 * Checks the filters that work on a single slice: value ranges, sharpening, mirroring, filling,
 * change of bit depth and copying from a buffer. Each test builds small slices with known samples,
 * sets up a filter, applies it either in place or from one layer to another, and compares samples
 * and often the stored minimum and maximum too. The range filter is also run into a bit mask.
 * Calls with layers or masks that do not match must return false.
 */
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerFilterDICOMBuffer.h"
#include "zelk/layers/LayerFilterFill.h"
#include "zelk/layers/LayerFilterRange.h"
#include "zelk/layers/LayerFilterScaleBits.h"
#include "zelk/layers/LayerFilterSharpen.h"
#include "zelk/layers/LayerFilterSwap.h"
#include "zelk/layers/LayerMask.h"

#include <gtest/gtest.h>

#include <vector>

using Zelk::Layers::Layer;
using Zelk::Layers::LayerFilterRange;
using Zelk::Layers::LayerFilterSharpen;
using Zelk::Layers::LayerMask;

namespace {

// A non-empty sample list has to hold w * h values, since it replaces the layer's whole vector. An
// empty list leaves the samples as Allocate made them. EXPECT is used because the fatal ASSERT
// macros do not compile in a function that returns a value.
Layer MakeLayer(std::uint32_t w, std::uint32_t h, const std::vector<std::uint16_t>& samples, std::uint32_t bits = 16)
{
    Layer layer;
    EXPECT_TRUE(layer.Allocate(w, h, bits));
    if (!samples.empty())
        layer.GetSamples() = samples;
    // The samples were written directly, so the minimum and maximum are worked out again here.
    layer.UpdateRange();
    return layer;
}

} // namespace

TEST(LayerFilterRange, MembersClampsAndMasks)
{
    struct Row {
        const char* name;
        std::vector<std::pair<std::uint16_t, std::uint16_t>> ranges;
        bool clamp;
        std::vector<std::uint16_t> in, out;
        // The range reported after Apply is that of the filter, not of the data: the "normal" row
        // ends with samples from 1000 to 1500 but a maximum of 2000.
        std::uint16_t low, high;
    };
    // Without clamping, a value outside the ranges becomes the lowest range start. With clamping,
    // a value above the last range becomes its end, so 401 gives 400, while 250 in the gap between
    // two ranges still drops to 100.
    const std::vector<Row> rows = {
        { "empty filter", {}, false, { 5, 500, 65535 }, { 0, 0, 0 }, 0, 0 },
        { "normal", { { 1000, 2000 } }, false, { 500, 2500, 1500 }, { 1000, 1000, 1500 }, 1000, 2000 },
        { "clamp", { { 1000, 2000 } }, true, { 500, 2500, 1500 }, { 1000, 2000, 1500 }, 1000, 2000 },
        { "two ranges", { { 100, 200 }, { 300, 400 } }, false, { 250, 150, 350 }, { 100, 150, 350 }, 100, 400 },
        { "two ranges clamped", { { 100, 200 }, { 300, 400 } }, true, { 250, 401, 99 }, { 100, 400, 100 }, 100, 400 },
        { "ends belong", { { 7, 7 } }, false, { 6, 7, 8 }, { 7, 7, 7 }, 7, 7 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LayerFilterRange filter;
        for (const auto& r : row.ranges)
            EXPECT_TRUE(filter.AddRange(r.first, r.second));
        filter.SetClampMode(row.clamp);
        Layer layer = MakeLayer(3, 1, row.in);
        // Source and target are the same layer, so the filter has to work in place.
        ASSERT_TRUE(filter.Apply(layer, layer));
        EXPECT_EQ(layer.GetSamples(), row.out);
        EXPECT_EQ(layer.GetMinimum(), row.low);
        EXPECT_EQ(layer.GetMaximum(), row.high);
    }

    LayerFilterRange reversed;
    EXPECT_FALSE(reversed.AddRange(200, 100));
    Layer one = MakeLayer(1, 1, { 150 });
    // The refused range was not kept: the filter behaves like an empty one and turns 150 into 0.
    ASSERT_TRUE(reversed.Apply(one, one));
    EXPECT_EQ(one.GetSamples()[0], 0);

    // Only the centre of a 3 x 3 slice is a member: bit 4 of byte 0.
    LayerFilterRange centre;
    centre.AddRange(9, 9);
    Layer grid = MakeLayer(3, 3, { 1, 2, 3, 4, 9, 5, 6, 7, 8 });
    LayerMask mask;
    // Nine pixels need nine bits, hence two bytes, of which the second holds only pixel 8.
    ASSERT_TRUE(mask.Create(3, 3));
    mask.GetBits()[1] = 0xFF; // stale bits go
    ASSERT_TRUE(centre.ApplyToMask(grid, mask));
    EXPECT_EQ(mask.GetBits()[0], 0x10);
    EXPECT_EQ(mask.GetBits()[1], 0);

    // Width 2 against 3: neither a mask nor a target layer of another size is accepted.
    LayerMask other;
    ASSERT_TRUE(other.Create(2, 3));
    EXPECT_FALSE(centre.ApplyToMask(grid, other));
    Layer narrow = MakeLayer(2, 3, {});
    EXPECT_FALSE(centre.Apply(grid, narrow));
}

TEST(LayerFilterSharpen, LevelsAndBorders)
{
    // A bright pixel of 1000 on 0 in the middle of a 5 x 5 slice, and one on the border row.
    std::vector<std::uint16_t> samples(25, 0);
    // Index 12 is row 2, column 2. Index 2 lies on row 0, two rows above it, and has no share in
    // the centre's expected values.
    samples[12] = 1000;
    samples[2] = 1000;
    struct Row {
        int level;
        std::uint16_t centre;
    };
    // Centre weights 2, 14/6, 3, 5, 9; unknown levels act as 1.
    for (const Row& row : { Row { 1, 2000 }, Row { 2, 2333 }, Row { 3, 3000 }, Row { 4, 5000 }, Row { 5, 9000 },
             Row { 7, 2000 }, Row { 0, 2000 } }) {
        // Level 2 shows the rounding: 1000 * 14 / 6 = 2333.3 is stored as 2333.
        SCOPED_TRACE(row.level);
        const Layer in = MakeLayer(5, 5, samples);
        Layer out = MakeLayer(5, 5, {});
        LayerFilterSharpen sharpen;
        // SetLevel also returns true for 0 and 7; the fallback to level 1 shows only in the
        // result.
        EXPECT_TRUE(sharpen.SetLevel(std::int8_t(row.level)));
        ASSERT_TRUE(sharpen.Apply(in, out));
        EXPECT_EQ(out.GetSamples()[12], row.centre);
        EXPECT_EQ(out.GetSamples()[2], 1000); // border copied
        EXPECT_EQ(out.GetSamples()[11], 0); // negative results clamped
        EXPECT_EQ(out.GetSamples()[18], 0);
    }
    // Flat slices keep their value at every level.
    for (int level = 1; level <= 5; ++level) {
        // Keeping a flat slice unchanged means the weights add up to 1, so a centre weight of 9 is
        // balanced by -8 over the neighbours.
        const Layer flat = MakeLayer(4, 4, std::vector<std::uint16_t>(16, 1000));
        Layer out = MakeLayer(4, 4, {});
        LayerFilterSharpen sharpen;
        sharpen.SetLevel(std::int8_t(level));
        ASSERT_TRUE(sharpen.Apply(flat, out));
        EXPECT_EQ(out.GetSamples(), flat.GetSamples()) << level;
    }
    LayerFilterSharpen sharpen;
    Layer a = MakeLayer(3, 3, {}), b = MakeLayer(3, 3, {}, 12);
    LayerMask mask;
    // The layers have the same size but 16 and 12 bits, and that alone makes Apply refuse.
    EXPECT_FALSE(sharpen.Apply(a, b));
    EXPECT_FALSE(sharpen.ApplyToMask(a, mask));
}

TEST(LayerFilter, SwapFillScaleAndBuffer)
{
    Zelk::Layers::LayerFilterSwap swap;
    Layer row = MakeLayer(3, 1, { 1, 2, 3 });
    // With swapColumns off the order of the rows is reversed, and a single row has nothing to
    // change places with.
    swap.swapColumns = false;
    ASSERT_TRUE(swap.Apply(row));
    EXPECT_EQ(row.GetSamples(), (std::vector<std::uint16_t> { 1, 2, 3 }));
    swap.swapColumns = true;
    ASSERT_TRUE(swap.Apply(row));
    EXPECT_EQ(row.GetSamples(), (std::vector<std::uint16_t> { 3, 2, 1 }));
    Layer block = MakeLayer(2, 3, { 1, 2, 3, 4, 5, 6 });
    swap.swapColumns = false;
    ASSERT_TRUE(swap.Apply(block));
    // The outer rows change places and the middle one stays, so a second Apply restores the slice.
    EXPECT_EQ(block.GetSamples(), (std::vector<std::uint16_t> { 5, 6, 3, 4, 1, 2 }));
    ASSERT_TRUE(swap.Apply(block));
    EXPECT_EQ(block.GetSamples(), (std::vector<std::uint16_t> { 1, 2, 3, 4, 5, 6 }));

    Zelk::Layers::LayerFilterFill fill;
    fill.SetValue(77);
    ASSERT_TRUE(fill.Apply(block));
    EXPECT_EQ(block.GetSamples(), std::vector<std::uint16_t>(6, 77));
    EXPECT_EQ(block.GetMinimum(), 77);

    Zelk::Layers::LayerFilterScaleBits scale;
    Layer twelve = MakeLayer(2, 1, { 4095, 1 }, 12);
    scale.SetBits(16);
    ASSERT_TRUE(scale.Apply(twelve));
    // Full scale maps to full scale: a plain shift by four bits would turn 4095 into 65520, not
    // 65535.
    EXPECT_EQ(twelve.GetSamples(), (std::vector<std::uint16_t> { 65535, 16 }));
    EXPECT_EQ(twelve.GetBits(), 16u);
    scale.SetBits(40);
    // Apply refuses the impossible depth and leaves the layer at 16 bits.
    EXPECT_FALSE(scale.Apply(twelve));
    EXPECT_EQ(twelve.GetBits(), 16u);

    const std::vector<std::uint16_t> stored = { 9, 8, 7, 6, 5 };
    Zelk::Layers::LayerFilterDICOMBuffer buffer;
    Layer target = MakeLayer(3, 2, { 1, 1, 1, 1, 1, 1 });
    buffer.SetBuffer(stored.data(), stored.size());
    // Five stored samples cannot fill six pixels; the copy is refused as a whole, with no partial
    // write.
    EXPECT_FALSE(buffer.Apply(target));
    EXPECT_EQ(target.GetSamples(), std::vector<std::uint16_t>(6, 1));
    Layer fits = MakeLayer(5, 1, {});
    ASSERT_TRUE(buffer.Apply(fits));
    EXPECT_EQ(fits.GetSamples(), stored);
    // The range was last computed before the copy, so Apply must have updated it.
    EXPECT_EQ(fits.GetMaximum(), 9);
}
