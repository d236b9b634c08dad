/*
 * Checks the projection of a volume to a single picture along each of three directions, by maximum
 * and by average. Each test fills a volume, passes it with a direction to Init, and lets Apply
 * size and fill the target layer. Direction 0 runs through the slices, 1 through the rows and 2
 * through the columns. Small volumes are compared with results worked out by hand, and a larger
 * generated one with means computed by numpy in a separate Python process. That last comparison
 * works by plain index, so the filter and the script have to agree on the sample order.
 */
#include "DicomTestSupport.h"

#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerFilterMIPAverage.h"
#include "zelk/layers/LayerFilterMIPMax.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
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
    // Three different sizes, so a picture that reports the wrong axis as its horizontal or
    // vertical one is caught.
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
        // Listed row by row. The values rise from first to last, which lets the range checks below
        // use front() and back() as minimum and maximum.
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
    // The averages drop the fraction: along x at y = 1, z = 0 the samples 10, 11, 12 and 13 sum to
    // 46, and 46 / 4 gives 11. Along y the first pixel is (0 + 10) / 2 = 5.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Zelk::Layers::LayerFilterMIPAverage average;
        Zelk::Layers::LayerFilterMIPMax maximum;
        // The casts give both branches the common base type, so one reference serves either
        // filter.
        Zelk::Layers::LayerFilterMIP& filter = row.maximum ? static_cast<Zelk::Layers::LayerFilterMIP&>(maximum)
                                                           : static_cast<Zelk::Layers::LayerFilterMIP&>(average);
        filter.Init(&volume, row.direction);
        float horizontal = 0;
        float vertical = 0;
        float depth = 0;
        // The size is already available after Init, before any Apply. The depth is fetched but not
        // compared.
        filter.GetVoxelSize(horizontal, vertical, depth);
        EXPECT_EQ(horizontal, row.horizontal);
        EXPECT_EQ(vertical, row.vertical);
        // Left unallocated on purpose: Apply has to give it the size of the picture.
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
    // No Init has been called, so the filter has no volume at all.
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
    // The same target went through each refused call, so a width of 0 shows that none of them
    // allocated it.
    EXPECT_EQ(target.GetWidth(), 0u);
}

// One bright voxel: the maximum shows exactly one bright pixel, the mean that value over the depth.
TEST(LayerFilterMIP, OneBrightVoxel)
{
    // Three different extents, so a transposed picture already fails on its width or height.
    constexpr std::uint32_t kW = 6, kH = 5, kD = 4;
    struct Case {
        int direction;
        // brightIndex is row * width + column in the picture, for example 2 * 6 + 4 = 16 along
        // direction 1. rayLength is the number of samples averaged into a pixel; 6000 divides
        // evenly by 4, 5 and 6, so rounding plays no part.
        std::uint32_t width, height, brightIndex, rayLength;
    };
    // The bright voxel at column 4, row 1, layer 2.
    const Case cases[] = { { 0, kW, kH, 1 * kW + 4, kD }, { 1, kW, kD, 2 * kW + 4, kH }, { 2, kH, kD, 2 * kH + 1, kW } };
    LayerContainer volume;
    for (std::uint32_t z = 0; z < kD; ++z) {
        Layer* slice = volume.AddLayer();
        ASSERT_TRUE(slice->Allocate(kW, kH, 16));
        // The other samples are not written, and the checks expect 0 for them, so the test relies
        // on Allocate clearing the slice.
        if (z == 2)
            slice->GetSamples()[1 * kW + 4] = 6000;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Zelk::Layers::LayerFilterMIPMax maximum;
        maximum.Init(&volume, c.direction);
        Layer target;
        ASSERT_TRUE(maximum.Apply(target));
        ASSERT_EQ(target.GetWidth(), c.width);
        ASSERT_EQ(target.GetHeight(), c.height);
        for (std::uint32_t i = 0; i < target.GetSampleCount(); ++i)
            EXPECT_EQ(target.GetSamples()[i], i == c.brightIndex ? 6000 : 0) << i;
        Zelk::Layers::LayerFilterMIPAverage average;
        average.Init(&volume, c.direction);
        ASSERT_TRUE(average.Apply(target));
        for (std::uint32_t i = 0; i < target.GetSampleCount(); ++i)
            EXPECT_EQ(target.GetSamples()[i], i == c.brightIndex ? 6000 / c.rayLength : 0) << i;
    }
}

// A generated CBCT-like phantom (a skull-like shell, a denser block and noise), projected along each
// direction, against numpy's mean of the same samples rounded down.
TEST(LayerFilterMIP, MeanMatchesNumpy)
{
    constexpr std::uint32_t kW = 40, kH = 32, kD = 24;
    LayerContainer volume;
    // Second copy of the volume in layer, row, column order, which is the order the script's
    // reshape assumes.
    std::vector<std::uint16_t> all;
    all.reserve(std::size_t(kW) * kH * kD);
    // A fixed start value makes the phantom the same on every run.
    std::uint32_t noise = 12345;
    for (std::uint32_t z = 0; z < kD; ++z) {
        Layer* slice = volume.AddLayer();
        ASSERT_TRUE(slice->Allocate(kW, kH, 16));
        for (std::uint32_t y = 0; y < kH; ++y)
            for (std::uint32_t x = 0; x < kW; ++x) {
                // Scaled distances from the centre (20, 16, 12): r = 1 is an ellipsoid with half
                // axes of 18, 14 and 11 voxels.
                const double dx = (x - 20.0) / 18, dy = (y - 16.0) / 14, dz = (z - 12.0) / 11;
                const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
                // Unsigned arithmetic wraps modulo 2^32 by definition, so the sequence does not
                // depend on the platform. The top byte is used below and adds 0 to 255.
                noise = noise * 1103515245u + 12345u;
                double value = 0x8000 - 1000 + double(noise >> 24);
                if (r < 1.0)
                    value += r > 0.8 ? 2500 : 1040;
                // z is not tested, so the block is a bar of 4 x 3 voxels running through all
                // slices. The largest possible value is 31768 + 255 + 2500 + 3000 = 37523, which
                // still fits in 16 bits.
                if (x > 25 && x < 30 && y > 10 && y < 14)
                    value += 3000;
                slice->GetSamples()[y * kW + x] = std::uint16_t(value);
                all.push_back(std::uint16_t(value));
            }
    }
    ZelkTest::TempDir dir;
    const QString raw = dir.FilePath(QStringLiteral("phantom.raw"));
    {
        // The enclosing braces matter: the QFile destructor flushes and closes the file before
        // Python opens it.
        QFile file(raw);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(all.data()), qint64(all.size() * 2));
    }
    for (int direction = 0; direction < 3; ++direction) {
        SCOPED_TRACE(direction);
        // Volume axes in numpy order (layer, row, column); the picture axes as the filter lays them out.
        const char* reduce[] = { "v.sum(axis=0)", "v.sum(axis=1)", "v.sum(axis=2)" };
        const QString out = dir.FilePath(QStringLiteral("mean%1.raw").arg(direction));
        // Each arg() call fills the lowest numbered marker still left, so the calls have to stay
        // in the order %1 to %5. The samples are widened to 64 bits before summing, because a ray
        // of 40 samples adds up to far more than 65535, and // rounds down as the filter does.
        const QString script = QStringLiteral("import numpy as np, sys\n"
                                              "v = np.fromfile(sys.argv[1], dtype='<u2').astype(np.uint64).reshape(%1, %2, %3)\n"
                                              "n = v.shape[%4]\n"
                                              "(%5 // n).astype('<u2').tofile(sys.argv[2])\n")
                                   .arg(kD)
                                   .arg(kH)
                                   .arg(kW)
                                   .arg(direction == 0 ? 0 : direction == 1 ? 1 : 2)
                                   .arg(QLatin1String(reduce[direction]));
        ASSERT_TRUE(ZelkTest::RunTool(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, raw, out }))
            << "python3-numpy is needed (scripts/install-deps.sh)";
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        Zelk::Layers::LayerFilterMIPAverage average;
        average.Init(&volume, direction);
        Layer target;
        ASSERT_TRUE(average.Apply(target));
        // Guards the loop below, which would read past the end of the file's bytes if the picture
        // were larger than the script's output.
        ASSERT_EQ(qsizetype(target.GetSampleCount() * 2), bytes.size());
        const auto* expected = reinterpret_cast<const std::uint16_t*>(bytes.constData());
        // Differences are counted rather than checked one by one, so a wrong direction gives one
        // failure instead of up to 1280.
        int mismatches = 0;
        for (std::size_t i = 0; i < target.GetSampleCount(); ++i)
            mismatches += target.GetSamples()[i] != expected[i];
        EXPECT_EQ(mismatches, 0);
    }
}
