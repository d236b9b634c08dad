/*
 * Checks the volume's state and sample handling without drawing anything: default view state,
 * extremes and histogram, flips, undo snapshots, value windows, slice stack sizes and settings
 * flags. Small volumes are filled from literal lists, so results can be compared with numbers
 * worked out by hand. An observer that counts calls shows which reports a volume sends and when it
 * holds them back, and a log capture checks the messages. The history, the application settings
 * and the quality flag outlive a single volume, so the tests that use them set them first or put
 * them back.
 */
#include "DicomTestSupport.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/commands/HistoryCommandLayerContainer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerObserver.h"

#include <gtest/gtest.h>

using Zelk::History::Layers::HistoryCommandLayerContainer;
using Zelk::Layers::Layer;
using Zelk::Layers::LayerContainer;
using Zelk::Layers::LayerContainerObserver;
using ZelkTest::LogCapture;

namespace {

// One counter for each callback, in the order of declaration, so a test can also prove that a
// report did not come. Index 4, for example, counts VolumeModified.
class CountingObserver : public LayerContainerObserver {
public:
    void ComponentsChanged() override { ++calls[0]; }
    void VolumeViewsChanged() override { ++calls[1]; }
    void ImageViewsChanged() override { ++calls[2]; }
    void View3DChanged() override { ++calls[3]; }
    void VolumeModified() override { ++calls[4]; }
    int calls[5] = { 0, 0, 0, 0, 0 };
};

// Adds layers until the list is used up, each taking width * height values row by row. The list's
// length must be a multiple of that product, because the end is tested only between layers: 12
// values at 3 x 2 make two layers.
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
    // Equal extremes are pulled apart so that the range is never empty: the minimum goes down by
    // one, 0x8000 to 0x7FFF, except at 0, where there is no room below and the maximum goes up to
    // 1.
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
    // Without samples the extremes stay inverted, minimum above maximum, so code that subtracts
    // them has to expect an empty volume.
    EXPECT_EQ(empty.GetMinValue(), 0xFFFF);
    EXPECT_EQ(empty.GetMaxValue(), 0);
    EXPECT_TRUE(empty.IsNormalized());
    std::vector<int> bins;
    empty.CreateHistogram(bins);
    EXPECT_EQ(bins.size(), 4096u);

    LayerContainer volume;
    // The span is 4195 - 100 = 4095, which gives each value a bin of its own among the 4096: the
    // bin is the value minus 100, so 2147 falls into 2047.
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
    // Mirroring columns reverses each row, 1 2 3 to 3 2 1; mirroring rows then exchanges the two
    // rows. Each operation is its own inverse, so a second round restores the layer.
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

// Each flip's command applies the flip again on undo and on redo.
TEST(LayerContainer, FlipsAreUndoneAndRedone)
{
    auto& history = Zelk::History::HistoryManager::Instance();
    namespace History = Zelk::History;
    for (History::Kind kind : { History::kColumnsMirrored, History::kLayersReversed, History::kRowsMirrored }) {
        SCOPED_TRACE(kind);
        history.Clear();
        LayerContainer volume;
        Fill(volume, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }, 3, 2);
        // Joins both layers in their current order, so a reversal of layers shows as 7 to 12
        // followed by 1 to 6.
        auto samples = [&volume] {
            std::vector<std::uint16_t> all = volume.GetLayer(0)->GetSamples();
            const std::vector<std::uint16_t>& second = volume.GetLayer(1)->GetSamples();
            all.insert(all.end(), second.begin(), second.end());
            return all;
        };
        const auto before = samples();
        // Adding the command does not perform the flip, which is why the volume is flipped
        // separately below. No state is passed, since repeating the flip is enough to undo it.
        history.AddCommand(HistoryCommandLayerContainer::Make(nullptr, kind, &volume, nullptr));
        if (kind == History::kColumnsMirrored)
            volume.MirrorColumns();
        else if (kind == History::kLayersReversed)
            volume.ReverseLayers();
        else
            volume.MirrorRows();
        const auto after = samples();
        // Guards the checks that follow: if the flip changed nothing, undo and redo would seem to
        // work without doing anything.
        ASSERT_NE(before, after);
        history.Undo();
        EXPECT_EQ(samples(), before);
        history.Redo();
        EXPECT_EQ(samples(), after);
        history.Undo();
        EXPECT_EQ(samples(), before);
        // The recorded command was given the address of a volume that ends with this pass of the
        // loop, so it must be gone from the history before then.
        history.Clear();
    }
}

// The snapshot command swaps the whole block; the volume's reports wait until it is applied.
TEST(LayerContainer, SnapshotCommandSwapsTheViewState)
{
    LayerContainer volume;
    CountingObserver observer;
    volume.AddObserver(&observer);
    volume.viewState.imageRange[1] = 3000;
    volume.viewState.currentMask = 2;
    // The command takes its own copy of the state here, with the upper limit 3000. The changes
    // made to the volume afterwards don't reach that copy, and swapping brings the 3000 back.
    HistoryCommandLayerContainer command(nullptr, Zelk::History::kState, &volume, &volume.viewState);
    volume.viewState.imageRange[1] = 1000;
    volume.viewState.sections[2].center = Zelk::Math::Point(1, 2, 3);
    // Prepare, SwapState and Finish belong together in this order: reports are held back from
    // Prepare on, and observers hear of the new state only from Finish.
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
    // After the first swap the command holds the state it replaced, with the limit 1000, so
    // running the same three calls again acts as the redo.
    command.Prepare();
    command.SwapState();
    command.Finish();
    EXPECT_EQ(volume.viewState.imageRange[1], 1000);
}

// The windows after a load: given, from the volume's extremes, or the last ones kept in the settings.
TEST(LayerContainer, ResetValueRanges)
{
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // These limits are relative to 0x8000, the middle of the 16-bit samples: -1024 becomes 32768 -
    // 1024 = 31744, and 3000 becomes 35768.
    settings.SetValueRanges(-1024, 7000, 700, 3000);
    struct Case {
        const char* name;
        std::uint16_t arguments[4];
        bool fromVolume;
        std::uint16_t image[2];
        std::uint16_t volume[2];
    };
    // 0xFFFF stands for "not given", but only when both ends of a pair have it. With 0xFFFF and
    // 200 the image window is taken literally, while the volume window, missing both ends, falls
    // back to the extremes.
    const Case cases[] = {
        { "from the volume", { 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF }, true, { 0x7000, 0x9000 }, { 0x7000, 0x9000 } },
        { "from the settings", { 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF }, false, { 31744, 39768 }, { 33468, 35768 } },
        { "given", { 100, 0xFFFF, 5, 6 }, true, { 100, 0xFFFF }, { 5, 6 } },
        { "one end given is a given pair", { 0xFFFF, 200, 0xFFFF, 0xFFFF }, true, { 0xFFFF, 200 }, { 0x7000, 0x9000 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayerContainer volume;
        Fill(volume, { 0x8000, 0x7000, 0x9000, 0x8001, 0x8000, 0x8000 }, 3, 1);
        CountingObserver observer;
        volume.AddObserver(&observer);
        LogCapture log;
        volume.ResetValueRanges(c.arguments[0], c.arguments[1], c.arguments[2], c.arguments[3], c.fromVolume);
        // Nothing here called RecalculateMinMax, so the reset has worked out the extremes itself
        // before using them.
        EXPECT_EQ(volume.GetMinValue(), 0x7000);
        EXPECT_EQ(volume.viewState.imageRange[0], c.image[0]);
        EXPECT_EQ(volume.viewState.imageRange[1], c.image[1]);
        EXPECT_EQ(volume.viewState.volumeRange[0], c.volume[0]);
        EXPECT_EQ(volume.viewState.volumeRange[1], c.volume[1]);
        EXPECT_TRUE(log.Contains("Study sizes: 3x1x2")) << log.Read();
        // The reset stays silent towards observers, so views that show the windows have to be told
        // by whoever calls it.
        EXPECT_EQ(observer.calls[0] + observer.calls[1] + observer.calls[4], 0);
    }
    // The settings object lasts for the whole process, so the 3000 set above is replaced before
    // other tests read it.
    settings.SetValueRanges(-1024, 7000, 700, 7000);
}

TEST(LayerContainer, CrossLayerSizes)
{
    LayerContainer volume;
    for (int z = 0; z < 3; ++z)
        ASSERT_TRUE(volume.AddLayer()->Allocate(512, 400, 12));
    struct Case {
        int direction;
        bool powerOfTwo;
        unsigned maxSize;
        unsigned width, height, count;
    };
    // Directions 1 and 2 look across rows and columns, and an unknown one such as 7 acts like 0.
    // Rounding to a power of two takes 400 to 512 but 3 to 8, not 4. A limit cuts width and height
    // separately, so 512 x 400 becomes 256 x 256; 0 means no limit, and the number of slices is
    // never changed.
    const Case cases[] = { { 0, false, 0, 512, 400, 3 }, { 1, false, 0, 512, 3, 400 }, { 2, false, 0, 400, 3, 512 },
        { 7, false, 0, 512, 400, 3 }, { 0, true, 0, 512, 512, 3 }, { 0, false, 256, 256, 256, 3 },
        { 1, true, 0, 512, 8, 400 } };
    for (const Case& c : cases) {
        unsigned width = 0, height = 0, count = 0;
        int bits = 0;
        ASSERT_TRUE(volume.GetCrossLayerSize(c.direction, width, height, bits, count, c.powerOfTwo, c.maxSize));
        EXPECT_EQ(width, c.width) << c.direction << c.powerOfTwo << c.maxSize;
        EXPECT_EQ(height, c.height) << c.direction << c.powerOfTwo << c.maxSize;
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(bits, 12);
    }
    LayerContainer empty;
    unsigned width = 1, height = 1, count = 1;
    int bits = 0;
    // An empty volume is a success with zero sizes: neither the rounding nor the limit turns 0
    // into a usable size, and the depth is reported as 16 bits.
    ASSERT_TRUE(empty.GetCrossLayerSize(0, width, height, bits, count, true, 512));
    EXPECT_EQ(width + height + count, 0u);
    EXPECT_EQ(bits, 16);
    // This layer has 16 bits where the other three have 12. The sizes agree, so the depth alone
    // makes the volume mixed and the call fail.
    ASSERT_TRUE(volume.AddLayer()->Allocate(512, 400, 16));
    LogCapture log;
    EXPECT_FALSE(volume.GetCrossLayerSize(0, width, height, bits, count, false, 0));
    EXPECT_TRUE(log.Contains("LayerContainer::IsNormalized One of the layer is not normalized!"));
}

// A slice of a volume reports the volume's extremes; a free slice its own.
TEST(LayerContainer, SliceExtremesAndSettingsFlag)
{
    LayerContainer volume;
    Fill(volume, { 0x8000, 0x8010, 0x7000, 0x7001 }, 2, 1);
    volume.RecalculateMinMax();
    Layer* first = volume.GetLayer(0);
    EXPECT_EQ(first->GetOwner(), &volume);
    // The first layer itself holds only 0x8000 and 0x8010; the minimum 0x7000 comes from the
    // second layer, through the owner.
    EXPECT_EQ(first->GetMinValue(), 0x7000);
    EXPECT_EQ(first->GetMaxValue(), 0x8010);
    EXPECT_TRUE(first->GetSampleGrid().inVolume);
    Layer free;
    ASSERT_TRUE(free.Allocate(1, 1, 16));
    free.GetSamples()[0] = 5;
    free.UpdateRange();
    EXPECT_EQ(free.GetMinValue(), 5);
    EXPECT_FALSE(free.GetSampleGrid().inVolume);

    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    settings.ChangeGeneral().mpiVisualizationEnabled = true;
    // Cleared by hand so that the true expected below can only come from the constructor, which
    // copies the setting into this static flag each time a volume is made.
    LayerContainer::SetMIPVolumeQuality(false);
    { LayerContainer next; }
    EXPECT_TRUE(LayerContainer::GetMIPVolumeQuality());
    settings.ChangeGeneral().mpiVisualizationEnabled = false;
    { LayerContainer next; }
    EXPECT_FALSE(LayerContainer::GetMIPVolumeQuality());
}
