#include "DicomTestSupport.h"

#include "zelk/history/commands/HistoryCommandLayerContainer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerObserver.h"

#include <gtest/gtest.h>

using Zelk::History::Layers::HistoryCommandLayerContainer;
using Zelk::Layers::Layer;
using Zelk::Layers::LayerContainer;
using Zelk::Layers::LayerContainerObserver;

namespace {

class CountingObserver : public LayerContainerObserver {
public:
    void ComponentsChanged() override { ++calls[0]; }
    void VolumeViewsChanged() override { ++calls[1]; }
    void ImageViewsChanged() override { ++calls[2]; }
    void View3DChanged() override { ++calls[3]; }
    void VolumeModified() override { ++calls[4]; }
    int calls[5] = { 0, 0, 0, 0, 0 };
};

void Fill(LayerContainer& volume, std::initializer_list<std::uint16_t> values, std::uint32_t width,
    std::uint32_t height)
{
    auto it = values.begin();
    while (it != values.end()) {
        Layer* layer = volume.AddLayer();
        ASSERT_TRUE(layer->Allocate(width, height, 16));
        for (std::uint16_t& sample : layer->GetSamples())
            sample = *it++;
    }
}

} // namespace

TEST(LayerContainer, ViewStateDefaults)
{
    LayerContainer volume;
    const auto& state = volume.viewState;
    EXPECT_EQ(state.imageRange[0], 0);
    EXPECT_EQ(state.imageRange[1], 4095);
    EXPECT_EQ(state.volumeRange[1], 4095);
    EXPECT_EQ(state.slicesRotation, 0);
    EXPECT_EQ(state.currentMask, -1);
    EXPECT_FLOAT_EQ(state.slicesPaneSize, 20.0f);
    EXPECT_FLOAT_EQ(state.slicesDistance, 1.0f);
    EXPECT_FLOAT_EQ(state.panoramicThickness, 0.0f);
    EXPECT_FLOAT_EQ(state.slicesThickness, 0.0f);
    EXPECT_FLOAT_EQ(state.brushSize, 1.0f);
    for (const auto& section : state.sections)
        EXPECT_TRUE(section.center == Zelk::Math::Point(0, 0, 0));
}

TEST(LayerContainer, ExtremesAndHistogram)
{
    struct Case {
        std::initializer_list<std::uint16_t> values;
        std::uint16_t min;
        std::uint16_t max;
    };
    for (const Case& c : { Case { { 0x8000, 0x8000 }, 0x7FFF, 0x8000 }, Case { { 0, 0 }, 0, 1 },
             Case { { 5, 9 }, 5, 9 } }) {
        LayerContainer volume;
        Fill(volume, c.values, 1, 1);
        volume.RecalculateMinMax();
        EXPECT_EQ(volume.GetMinValue(), c.min);
        EXPECT_EQ(volume.GetMaxValue(), c.max);
    }
    LayerContainer empty;
    empty.RecalculateMinMax();
    EXPECT_EQ(empty.GetMinValue(), 0xFFFF);
    EXPECT_EQ(empty.GetMaxValue(), 0);
    EXPECT_TRUE(empty.IsNormalized());
    std::vector<int> bins;
    empty.CreateHistogram(bins);
    EXPECT_EQ(bins.size(), 4096u);

    LayerContainer volume;
    Fill(volume, { 100, 100, 4195, 2147 }, 2, 2);
    volume.RecalculateMinMax();
    volume.CreateHistogram(bins);
    EXPECT_EQ(bins[0], 2);
    EXPECT_EQ(bins[4095], 1);
    EXPECT_EQ(bins[2047], 1);
}

TEST(LayerContainer, MirrorsTwiceLeaveTheVolume)
{
    LayerContainer volume;
    Fill(volume, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }, 3, 2);
    const std::vector<std::uint16_t> first = volume.GetLayer(0)->GetSamples();
    volume.MirrorColumns();
    EXPECT_EQ(volume.GetLayer(0)->GetSamples(), (std::vector<std::uint16_t> { 3, 2, 1, 6, 5, 4 }));
    volume.MirrorRows();
    EXPECT_EQ(volume.GetLayer(0)->GetSamples(), (std::vector<std::uint16_t> { 6, 5, 4, 3, 2, 1 }));
    volume.ReverseLayers();
    volume.ReverseLayers();
    volume.MirrorRows();
    volume.MirrorColumns();
    EXPECT_EQ(volume.GetLayer(0)->GetSamples(), first);
}

// The snapshot command swaps the whole block; the volume's reports wait until it is applied.
TEST(LayerContainer, SnapshotCommandSwapsTheViewState)
{
    LayerContainer volume;
    CountingObserver observer;
    volume.AddObserver(&observer);
    volume.viewState.imageRange[1] = 3000;
    volume.viewState.currentMask = 2;
    HistoryCommandLayerContainer command(nullptr, 0, &volume, &volume.viewState);
    volume.viewState.imageRange[1] = 1000;
    volume.viewState.sections[2].center = Zelk::Math::Point(1, 2, 3);
    command.Prepare();
    command.SwapState();
    volume.NotifyVolumeModified(); // held back while applying
    EXPECT_EQ(observer.calls[4], 0);
    command.Finish();
    EXPECT_EQ(volume.viewState.imageRange[1], 3000);
    EXPECT_TRUE(volume.viewState.sections[2].center == Zelk::Math::Point(0, 0, 0));
    EXPECT_EQ(observer.calls[0], 1);
    EXPECT_EQ(observer.calls[1], 1);
    EXPECT_EQ(observer.calls[3], 1);
    command.Prepare();
    command.SwapState();
    command.Finish();
    EXPECT_EQ(volume.viewState.imageRange[1], 1000);
}
