#include "DicomTestSupport.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/history/commands/HistoryCommandLayerContainer.h"
#include "zelk/history/commands/HistoryCommandLayerMask.h"
#include "zelk/history/commands/HistoryCommandLayerMaskContainer.h"
#include "zelk/layers/LayerMask.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerObserver.h"
#include "zelk/layers/LayerMaskContainer.h"

#include <gtest/gtest.h>

#include <cstdlib>

using Zelk::History::HistoryManager;
using Zelk::Layers::Layer;
using Zelk::Layers::LayerContainer;
using Zelk::Layers::LayerMask;
using Zelk::Layers::LayerMaskContainer;
using Zelk::Layers::MaskColor;
using ZelkTest::LogCapture;

namespace {

class CountingObserver : public Zelk::Layers::LayerContainerObserver {
public:
    void ComponentsChanged() override { ++total; }
    void VolumeViewsChanged() override { ++total; }
    void ImageViewsChanged() override { ++total; }
    void View3DChanged() override { ++total; }
    void VolumeModified() override { ++total; }
    int total = 0;
};

class Masks : public ::testing::Test {
protected:
    void SetUp() override
    {
        LayerContainer::SetCommandFactory(&Zelk::History::Layers::HistoryCommandLayerContainer::Make);
        LayerContainer::SetMaskCommandFactory(&Zelk::History::Layers::HistoryCommandLayerMaskContainer::Make);
        HistoryManager::Instance().Clear();
        for (int z = 0; z < 3; ++z) {
            Layer* layer = volume.AddLayer();
            ASSERT_TRUE(layer->Allocate(3, 3, 16));
            for (std::size_t i = 0; i < 9; ++i)
                layer->GetSamples()[i] = std::uint16_t(100 * z + i);
        }
        volume.AddObserver(&observer);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    LayerContainer volume;
    CountingObserver observer;
};

} // namespace

TEST(LayerMask, BitsOfPixels)
{
    LayerMask mask;
    ASSERT_TRUE(mask.Create(3, 3));
    EXPECT_EQ(mask.GetBits().size(), 2u);
    EXPECT_TRUE(mask.IsEmpty());
    mask.Set(2 * 3 + 2);
    EXPECT_EQ(mask.GetBits()[1], 1);
    EXPECT_FALSE(mask.IsEmpty());
    ASSERT_TRUE(mask.Create(3, 3));
    EXPECT_TRUE(mask.IsEmpty());
    LayerMask copy;
    EXPECT_FALSE(copy.CopyFrom(nullptr));
}

// The image window selects voxels, ends included; slices without any share the one empty mask.
TEST_F(Masks, FromTheImageWindow)
{
    volume.viewState.imageRange[0] = 104;
    volume.viewState.imageRange[1] = 201;
    ASSERT_TRUE(volume.CreateNewMaskFromFilter());
    LayerMaskContainer* mask = volume.GetCurrentMask();
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->GetLayerMaskCount(), 2u);
    const LayerMask* second = mask->GetMask(volume.GetLayer(1));
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->Get(3));
    EXPECT_TRUE(second->Get(4));
    EXPECT_TRUE(mask->GetMask(volume.GetLayer(2))->Get(1));
    EXPECT_FALSE(mask->GetMask(volume.GetLayer(2))->Get(2));
    EXPECT_TRUE(mask->GetMask(volume.GetLayer(0))->IsEmpty());

    volume.viewState.imageRange[0] = 1000;
    volume.viewState.imageRange[1] = 2000;
    ASSERT_TRUE(volume.CreateNewMaskFromFilter());
    LayerMaskContainer* none = volume.GetCurrentMask();
    EXPECT_EQ(none->GetLayerMaskCount(), 0u);
    EXPECT_EQ(none->GetMask(volume.GetLayer(0)), none->GetMask(volume.GetLayer(2)));
    EXPECT_NE(none->GetName(), mask->GetName());
    EXPECT_NE(none->GetColor().GetRGB(), mask->GetColor().GetRGB());
}

TEST_F(Masks, CreationUndoRedo)
{
    auto& history = HistoryManager::Instance();
    ASSERT_TRUE(volume.CreateNewemptyMask());
    ASSERT_TRUE(volume.CreateNewemptyMask());
    EXPECT_EQ(volume.viewState.currentMask, 1);
    LayerMaskContainer* second = volume.GetCurrentMask();
    EXPECT_EQ(history.GetUndoCount(), 2);
    history.Undo();
    EXPECT_EQ(volume.GetMaskCount(), 1u);
    EXPECT_EQ(volume.viewState.currentMask, 0);
    history.Redo();
    EXPECT_EQ(volume.GetMaskCount(), 2u);
    EXPECT_EQ(volume.GetMask(1), second);
    EXPECT_EQ(volume.GetCurrentMask(), second);
    // Taken out and dropped with the redo list: nothing of it is left behind.
    history.Undo();
    history.Undo();
    EXPECT_EQ(volume.GetMaskCount(), 0u);
    EXPECT_EQ(volume.viewState.currentMask, -1);
    EXPECT_EQ(volume.GetCurrentMask(), nullptr);
    history.Clear();
}

TEST_F(Masks, NameAndColourWithUndo)
{
    ASSERT_TRUE(volume.CreateNewemptyMask());
    LayerMaskContainer* mask = volume.GetCurrentMask();
    const std::wstring name = mask->GetName();
    const MaskColor color = mask->GetColor();
    auto& history = HistoryManager::Instance();
    const int steps = history.GetUndoCount();
    const int told = observer.total;
    mask->SetColor(color);
    mask->SetName(name);
    EXPECT_EQ(history.GetUndoCount(), steps);
    EXPECT_EQ(observer.total, told);

    mask->SetName(L"Bone");
    MaskColor red;
    red.green = red.blue = 0.0f;
    mask->SetColor(red);
    EXPECT_EQ(history.GetUndoCount(), steps + 2);
    EXPECT_GT(observer.total, told);
    history.Undo();
    EXPECT_EQ(mask->GetColor().GetRGB(), color.GetRGB());
    EXPECT_EQ(mask->GetName(), L"Bone");
    history.Undo();
    EXPECT_EQ(mask->GetName(), name);
    history.Redo();
    history.Redo();
    EXPECT_EQ(mask->GetName(), L"Bone");
    EXPECT_EQ(mask->GetColor().GetRGB(), 0x0000FFu);
}

TEST_F(Masks, SliceMasksKeepOneSize)
{
    ASSERT_TRUE(volume.CreateNewemptyMask());
    LayerMaskContainer* mask = volume.GetCurrentMask();
    Layer* first = volume.GetLayer(0);
    ASSERT_TRUE(mask->AddLayerMask(first, nullptr));
    mask->GetMask(first)->Set(0);
    ASSERT_TRUE(mask->AddLayerMask(first, nullptr));
    EXPECT_TRUE(mask->GetMask(first)->IsEmpty());
    auto other = std::make_unique<LayerMask>();
    ASSERT_TRUE(other->Create(4, 4));
    LogCapture log;
    EXPECT_FALSE(mask->AddLayerMask(volume.GetLayer(1), std::move(other)));
    EXPECT_TRUE(log.Contains("LayerMaskContainer::AddLayerMask new mask have different size"));
    EXPECT_FALSE(mask->AddLayerMask(nullptr, nullptr));

    // New slices of another size: the masks are dropped; a kept one never lands on them.
    std::shared_ptr<LayerMaskContainer> kept = volume.TakeMask(0);
    volume.Clear();
    EXPECT_EQ(volume.GetMaskCount(), 0u);
    Layer* bigger = volume.AddLayer();
    ASSERT_TRUE(bigger->Allocate(5, 5, 16));
    EXPECT_EQ(kept->GetMask(bigger), nullptr);
    HistoryManager::Instance().Undo(); // the creation's undo finds nothing to take
    EXPECT_EQ(volume.GetMaskCount(), 0u);
}

// The round brush at a scene point, with a voxel of 0.3 x 0.3 x 0.3 mm: a 1 mm brush paints the
// 3 x 3 block around the voxel on its own slice and a cross on the slices 0.3 mm away.
TEST(LayerMaskBrush, StrokesAndTheirUndo)
{
    Zelk::Layers::LayerContainer::SetCommandFactory(&Zelk::History::Layers::HistoryCommandLayerContainer::Make);
    Zelk::Layers::LayerContainer::SetMaskCommandFactory(&Zelk::History::Layers::HistoryCommandLayerMaskContainer::Make);
    Zelk::Layers::LayerContainer::SetMaskBytesCommandFactory(&Zelk::History::Layers::HistoryCommandLayerMask::Make);
    auto& history = Zelk::History::HistoryManager::Instance();
    history.Clear();
    Zelk::Layers::LayerContainer volume;
    constexpr unsigned kW = 20, kH = 16, kD = 10;
    for (unsigned l = 0; l < kD; ++l)
        ASSERT_TRUE(volume.AddLayer()->Allocate(kW, kH, 16));
    volume.SetVoxelSize(0.3f, 0.3f, 0.3f);
    ASSERT_TRUE(volume.CreateNewemptyMask());
    history.Clear();
    volume.StartMaskPainting();
    EXPECT_EQ(volume.GetMaskEditMode(), 1);
    // Voxel (7, 9) of slice 3: the scene point whose brush rule names it.
    const Zelk::Math::Point at(float(kW / 2 - 7) * 0.3f - 0.15f, float(9 - kH / 2) * 0.3f + 0.15f, float(int(kD / 2) - 3) * 0.3f);
    volume.PaintMask(at);
    EXPECT_EQ(history.GetUndoCount(), 1);
    Zelk::Layers::LayerMaskContainer* mask = volume.GetCurrentMask();
    ASSERT_NE(mask, nullptr);
    for (unsigned l = 0; l < kD; ++l) {
        const Zelk::Layers::LayerMask* bits = mask->GetMask(volume.GetLayer(l));
        ASSERT_NE(bits, nullptr);
        for (unsigned r = 0; r < kH; ++r)
            for (unsigned c = 0; c < kW; ++c) {
                const int dc = std::abs(int(c) - 7), dr = std::abs(int(r) - 9);
                const bool painted = (l == 3 && dc <= 1 && dr <= 1) || ((l == 2 || l == 4) && dc + dr <= 1);
                EXPECT_EQ(bits->Get(r * kW + c), painted) << c << "," << r << "," << l;
            }
    }
    // The same spot again sets nothing new; undo of that step keeps the first stroke.
    volume.PaintMask(at);
    history.Undo();
    EXPECT_TRUE(mask->GetMask(volume.GetLayer(3))->Get(9 * kW + 7));
    history.Undo();
    EXPECT_FALSE(mask->GetMask(volume.GetLayer(3))->Get(9 * kW + 7));
    history.Redo();
    EXPECT_TRUE(mask->GetMask(volume.GetLayer(3))->Get(9 * kW + 7));

    // Erasing clears; a slice without a mask of its own gets one, still empty.
    volume.StartMaskErasing();
    const Zelk::Math::Point elsewhere(at.x, at.y, at.z - 0.9f);
    EXPECT_FALSE(mask->HasLayerMask(volume.GetLayer(6)));
    volume.PaintMask(elsewhere);
    EXPECT_TRUE(mask->HasLayerMask(volume.GetLayer(6)));
    EXPECT_TRUE(mask->GetMask(volume.GetLayer(6))->IsEmpty());
    volume.PaintMask(at);
    EXPECT_FALSE(mask->GetMask(volume.GetLayer(3))->Get(9 * kW + 7));

    // Outside the volume, or without a current mask: no step.
    const int steps = history.GetUndoCount();
    volume.PaintMask(Zelk::Math::Point(500, 500, 500));
    volume.viewState.currentMask = 5;
    volume.PaintMask(at);
    EXPECT_EQ(history.GetUndoCount(), steps);
    volume.SelectMask(0);
    EXPECT_EQ(volume.viewState.currentMask, 0);
    volume.SetBrushSize(2.0f);
    history.Undo();
    EXPECT_EQ(volume.viewState.brushSize, 1.0f);
    history.Clear();
}
