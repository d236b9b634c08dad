#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerFilterMIPAverage.h"
#include "zelk/layers/LayerFilterMIPMax.h"

#include <gtest/gtest.h>

#include <vector>

using Zelk::Layers::Layer;
using Zelk::Layers::LayerContainer;

namespace {

// Three slices of 4 x 2 samples; the sample at (x, y, z) is 100 z + 10 y + x.
void FillVolume(LayerContainer& volume)
{
    for (std::uint16_t z = 0; z < 3; ++z) {
        Layer* slice = volume.AddLayer();
        ASSERT_TRUE(slice->Allocate(4, 2, 16));
        for (std::uint16_t y = 0; y < 2; ++y)
            for (std::uint16_t x = 0; x < 4; ++x)
                slice->GetSamples()[std::size_t(y) * 4 + x] = std::uint16_t(100 * z + 10 * y + x);
    }
    volume.SetVoxelSize(0.5f, 2.0f, 3.0f);
}

} // namespace

TEST(LayerFilterMIP, RaysOfEachDirection)
{
    LayerContainer volume;
    FillVolume(volume);
    struct Case {
        const char* name;
        int direction;
        bool maximum;
        std::uint32_t width;
        std::uint32_t height;
        std::vector<std::uint16_t> samples;
        float horizontal;
        float vertical;
    } cases[] = {
        // Along x: rows are slices, columns the y rows; mean of 0..3 is 1 (rounded down).
        { "x average", 2, false, 2, 3, { 1, 11, 101, 111, 201, 211 }, 2.0f, 3.0f },
        { "x maximum", 2, true, 2, 3, { 3, 13, 103, 113, 203, 213 }, 2.0f, 3.0f },
        { "z maximum", 0, true, 4, 2, { 200, 201, 202, 203, 210, 211, 212, 213 }, 0.5f, 2.0f },
        { "y average", 1, false, 4, 3, { 5, 6, 7, 8, 105, 106, 107, 108, 205, 206, 207, 208 }, 0.5f, 3.0f },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Zelk::Layers::LayerFilterMIPAverage average;
        Zelk::Layers::LayerFilterMIPMax maximum;
        Zelk::Layers::LayerFilterMIP& filter = row.maximum ? static_cast<Zelk::Layers::LayerFilterMIP&>(maximum)
                                                           : static_cast<Zelk::Layers::LayerFilterMIP&>(average);
        filter.Init(&volume, row.direction);
        float horizontal = 0;
        float vertical = 0;
        float depth = 0;
        filter.GetVoxelSize(horizontal, vertical, depth);
        EXPECT_EQ(horizontal, row.horizontal);
        EXPECT_EQ(vertical, row.vertical);
        Layer target;
        ASSERT_TRUE(filter.Apply(target));
        EXPECT_EQ(target.GetWidth(), row.width);
        EXPECT_EQ(target.GetHeight(), row.height);
        EXPECT_EQ(target.GetSamples(), row.samples);
        EXPECT_EQ(target.GetMinimum(), row.samples.front());
        EXPECT_EQ(target.GetMaximum(), row.samples.back());
    }
}

TEST(LayerFilterMIP, NothingToProject)
{
    Zelk::Layers::LayerFilterMIPMax filter;
    Layer target;
    EXPECT_FALSE(filter.Apply(target));
    LayerContainer empty;
    filter.Init(&empty, 2);
    EXPECT_FALSE(filter.Apply(target));

    // Slices of different sizes are no volume to project.
    LayerContainer uneven;
    ASSERT_TRUE(uneven.AddLayer()->Allocate(4, 2, 16));
    ASSERT_TRUE(uneven.AddLayer()->Allocate(3, 2, 16));
    filter.Init(&uneven, 2);
    EXPECT_FALSE(filter.Apply(target));
    EXPECT_EQ(target.GetWidth(), 0u);
}
