/*
 * Checks the voxel masks of a volume: creating them empty or from a value window, naming and
 * colouring them, painting and erasing with a round brush, and undoing and redoing all of it.
 * Changes go through the volume or its mask container, which record commands in one process-wide
 * history by way of factories registered on LayerContainer. The tests therefore register the
 * factories and clear the history before they start, and clear it again before the volume goes
 * away. Many checks count undo steps, so direct writes to viewState, which record nothing, are
 * kept apart from calls such as SelectMask, which do.
 */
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

// Adds all kinds of notification into one total, so tests can only tell whether something was
// announced, not what.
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
        // The factories are static and shared by all volumes; they have to be in place before the
        // first change that a test wants to undo.
        LayerContainer::SetCommandFactory(&Zelk::History::Layers::HistoryCommandLayerContainer::Make);
        LayerContainer::SetMaskCommandFactory(&Zelk::History::Layers::HistoryCommandLayerMaskContainer::Make);
        // The history outlives each test, so commands left by an earlier one would spoil the step
        // counts.
        HistoryManager::Instance().Clear();
        for (int z = 0; z < 3; ++z) {
            Layer* layer = volume.AddLayer();
            ASSERT_TRUE(layer->Allocate(3, 3, 16));
            // Slice z holds the values 100 z to 100 z + 8, so a value names both its slice and its
            // pixel.
            for (std::size_t i = 0; i < 9; ++i)
                layer->GetSamples()[i] = std::uint16_t(100 * z + i);
        }
        volume.AddObserver(&observer);
    }
    // Runs before the fixture's members are destroyed, so no recorded command outlives the volume
    // it was made for.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    LayerContainer volume;
    CountingObserver observer;
};

} // namespace

TEST(LayerMask, BitsOfPixels)
{
    LayerMask mask;
    ASSERT_TRUE(mask.Create(3, 3));
    // Nine pixels at one bit each round up to two bytes.
    EXPECT_EQ(mask.GetBits().size(), 2u);
    EXPECT_TRUE(mask.IsEmpty());
    mask.Set(2 * 3 + 2);
    // Pixel 8 is bit 0 of the second byte: bits are counted from the lowest one up.
    EXPECT_EQ(mask.GetBits()[1], 1);
    EXPECT_FALSE(mask.IsEmpty());
    // Creating again with the same size also clears the bits.
    ASSERT_TRUE(mask.Create(3, 3));
    EXPECT_TRUE(mask.IsEmpty());
    LayerMask copy;
    EXPECT_FALSE(copy.CopyFrom(nullptr));
}

// The image window selects voxels, ends included; slices without any share the one empty mask.
TEST_F(Masks, FromTheImageWindow)
{
    // With the window 104 to 201, slice 0 (0 to 8) has no hit, slice 1 has pixels 4 to 8, and
    // slice 2 has pixels 0 and 1. That makes two slices with a mask of their own.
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
    // A window that selects nothing still creates a mask, just one without any slice masks.
    ASSERT_TRUE(volume.CreateNewMaskFromFilter());
    LayerMaskContainer* none = volume.GetCurrentMask();
    EXPECT_EQ(none->GetLayerMaskCount(), 0u);
    // Compares pointers: two slices without bits get the very same object, so a caller must not
    // write through it as if it belonged to one slice.
    EXPECT_EQ(none->GetMask(volume.GetLayer(0)), none->GetMask(volume.GetLayer(2)));
    EXPECT_NE(none->GetName(), mask->GetName());
    EXPECT_NE(none->GetColor().GetRGB(), mask->GetColor().GetRGB());
}

TEST_F(Masks, CreationUndoRedo)
{
    auto& history = HistoryManager::Instance();
    ASSERT_TRUE(volume.CreateNewemptyMask());
    ASSERT_TRUE(volume.CreateNewemptyMask());
    // A new mask becomes the current one, and undoing its creation moves the selection back with
    // it.
    EXPECT_EQ(volume.viewState.currentMask, 1);
    LayerMaskContainer* second = volume.GetCurrentMask();
    EXPECT_EQ(history.GetUndoCount(), 2);
    history.Undo();
    EXPECT_EQ(volume.GetMaskCount(), 1u);
    EXPECT_EQ(volume.viewState.currentMask, 0);
    history.Redo();
    EXPECT_EQ(volume.GetMaskCount(), 2u);
    // Redo puts back the same object rather than building a new one, so pointers taken before the
    // undo are valid again.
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
    // Setting the value already in place neither records a step nor tells the observers.
    mask->SetColor(color);
    mask->SetName(name);
    EXPECT_EQ(history.GetUndoCount(), steps);
    EXPECT_EQ(observer.total, told);

    mask->SetName(L"Bone");
    MaskColor red;
    // Only green and blue are cleared; red keeps its default, which the last check of this test
    // shows to be full. GetRGB holds red in the lowest byte.
    red.green = red.blue = 0.0f;
    mask->SetColor(red);
    EXPECT_EQ(history.GetUndoCount(), steps + 2);
    EXPECT_GT(observer.total, told);
    // Steps come back in reverse order, so the colour returns first while the new name is still
    // there.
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
    // A null mask asks for an empty one of the slice's size. Asking again replaces the mask, which
    // is why the bit set in between is gone.
    ASSERT_TRUE(mask->AddLayerMask(first, nullptr));
    mask->GetMask(first)->Set(0);
    ASSERT_TRUE(mask->AddLayerMask(first, nullptr));
    EXPECT_TRUE(mask->GetMask(first)->IsEmpty());
    auto other = std::make_unique<LayerMask>();
    ASSERT_TRUE(other->Create(4, 4));
    // Has to exist before the failing call, to catch the message it logs.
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
    // For a slice of another size the result is null, not the shared empty mask, so callers have
    // to check it.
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
    // The third factory records the changed mask bytes of a stroke; the first two cover the volume
    // and its list of masks.
    Zelk::Layers::LayerContainer::SetMaskBytesCommandFactory(&Zelk::History::Layers::HistoryCommandLayerMask::Make);
    auto& history = Zelk::History::HistoryManager::Instance();
    history.Clear();
    Zelk::Layers::LayerContainer volume;
    constexpr unsigned kW = 20, kH = 16, kD = 10;
    for (unsigned l = 0; l < kD; ++l)
        ASSERT_TRUE(volume.AddLayer()->Allocate(kW, kH, 16));
    volume.SetVoxelSize(0.3f, 0.3f, 0.3f);
    ASSERT_TRUE(volume.CreateNewemptyMask());
    // Drops the step for creating the mask, so the counts below contain strokes only.
    history.Clear();
    volume.StartMaskPainting();
    EXPECT_EQ(volume.GetMaskEditMode(), 1);
    // Voxel (7, 9) of slice 3: the scene point whose brush rule names it.
    const Zelk::Math::Point at(float(kW / 2 - 7) * 0.3f - 0.15f, float(9 - kH / 2) * 0.3f + 0.15f, float(int(kD / 2) - 3) * 0.3f);
    // The point works out to (0.75, 0.45, 0.6), measured from the middle of the volume.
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
                // The pattern fits a radius of 0.5 mm between voxel centres. On the same slice the
                // diagonal neighbour is 0.42 mm away and counts, while two voxels are 0.6 mm and
                // do not. One slice further the diagonal becomes 0.52 mm and drops out, leaving
                // the cross.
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
    // Moving z by -0.9 is three slices of 0.3 mm, and z falls as the slice number rises, so this
    // is slice 6.
    const Zelk::Math::Point elsewhere(at.x, at.y, at.z - 0.9f);
    // HasLayerMask tells a slice's own mask from the shared empty one, which GetMask would return
    // here.
    EXPECT_FALSE(mask->HasLayerMask(volume.GetLayer(6)));
    volume.PaintMask(elsewhere);
    EXPECT_TRUE(mask->HasLayerMask(volume.GetLayer(6)));
    EXPECT_TRUE(mask->GetMask(volume.GetLayer(6))->IsEmpty());
    volume.PaintMask(at);
    EXPECT_FALSE(mask->GetMask(volume.GetLayer(3))->Get(9 * kW + 7));

    // Outside the volume, or without a current mask: no step.
    const int steps = history.GetUndoCount();
    volume.PaintMask(Zelk::Math::Point(500, 500, 500));
    // Written directly to get an index with no mask behind it; only mask 0 exists.
    volume.viewState.currentMask = 5;
    volume.PaintMask(at);
    EXPECT_EQ(history.GetUndoCount(), steps);
    volume.SelectMask(0);
    EXPECT_EQ(volume.viewState.currentMask, 0);
    volume.SetBrushSize(2.0f);
    // The brush size is a recorded step too, and undo returns to the initial 1.0.
    history.Undo();
    EXPECT_EQ(volume.viewState.brushSize, 1.0f);
    // There is no fixture here, so the history has to be emptied before the local volume is
    // destroyed.
    history.Clear();
}

namespace {

// A 20 x 16 x 10 volume of 0.3 mm voxels with one empty current mask, and the brush factories set.
class Brush : public ::testing::Test {
protected:
    static constexpr unsigned kW = 20, kH = 16, kD = 10;
    void SetUp() override
    {
        LayerContainer::SetCommandFactory(&Zelk::History::Layers::HistoryCommandLayerContainer::Make);
        LayerContainer::SetMaskCommandFactory(&Zelk::History::Layers::HistoryCommandLayerMaskContainer::Make);
        LayerContainer::SetMaskBytesCommandFactory(&Zelk::History::Layers::HistoryCommandLayerMask::Make);
        HistoryManager::Instance().Clear();
        for (unsigned l = 0; l < kD; ++l)
            ASSERT_TRUE(volume.AddLayer()->Allocate(kW, kH, 16));
        volume.SetVoxelSize(0.3f, 0.3f, 0.3f);
        ASSERT_TRUE(volume.CreateNewemptyMask());
        // Each test starts at zero steps, with the mask already there and its creation no longer
        // undoable.
        HistoryManager::Instance().Clear();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // The scene point whose brush rule names voxel (column, row) of a slice.
    static Zelk::Math::Point At(int column, int row, int slice)
    {
        // Columns run against x and slices against z, while rows run with y, all from the middle
        // of the volume. The half voxel of 0.15 is applied to x and y but not to z. Voxel (0, 0,
        // 0) becomes (2.85, -2.25, 1.5).
        return Zelk::Math::Point(float(int(kW / 2) - column) * 0.3f - 0.15f, float(row - int(kH / 2)) * 0.3f + 0.15f,
            float(int(kD / 2) - slice) * 0.3f);
    }
    // Joins the bytes of all slices in slice order, 40 per slice for 20 x 16 pixels, so whole mask
    // states can be compared at once. Slices without their own mask contribute the bytes GetMask
    // returns for them.
    std::vector<std::uint8_t> Bytes(std::size_t maskIndex = 0) const
    {
        std::vector<std::uint8_t> all;
        LayerMaskContainer* mask = volume.GetMask(maskIndex);
        for (unsigned l = 0; l < kD; ++l) {
            const LayerMask* bits = mask->GetMask(volume.GetLayer(l));
            all.insert(all.end(), bits->GetBits().begin(), bits->GetBits().end());
        }
        return all;
    }
    int SetBits() const
    {
        int count = 0;
        for (std::uint8_t b : Bytes())
            for (int i = 0; i < 8; ++i)
                count += (b >> i) & 1;
        return count;
    }

    LayerContainer volume;
};

} // namespace

// Each stroke is one undo step restoring exactly the bytes it changed; the ones that touch nothing
// record nothing; a brush wider than the volume paints it whole without walking the brush square.
TEST_F(Brush, StrokeCases)
{
    // steps is the expected number of undo steps, 0 or 1. A stroke without an edit mode still
    // counts as one, although it changes no bit.
    struct Case {
        const char* name;
        float brush;
        int mode; // 0 none, 1 paint, 2 erase
        Zelk::Math::Point at;
        int currentMask;
        bool prePaint; // the whole volume painted before the stroke
        int steps;
        int bitsAfter;
    };
    // At a corner the brush is cut by the volume: 2 x 2 voxels remain of the block and 3 of the
    // cross on slice 1. The far point lies about 1e13 voxels out; converting such a float to int
    // is undefined in C++, so the limits have to be applied before the conversion.
    const Case cases[] = {
        // the 3 x 3 block on its slice, a cross on the slices 0.3 mm away
        { "1 mm at 0.3 mm voxels", 1.0f, 1, At(7, 9, 3), 0, false, 1, 9 + 5 + 5 },
        { "sphere wholly outside", 1.0f, 1, Zelk::Math::Point(500, 500, 500), 0, false, 0, 0 },
        { "far beyond int", 1.0f, 1, Zelk::Math::Point(-3e12f, 4e12f, 0.0f), 0, false, 0, 0 },
        { "no mode still records", 1.0f, 0, At(7, 9, 3), 0, false, 1, 0 },
        { "mask index out of range", 1.0f, 1, At(7, 9, 3), 5, false, 0, 0 },
        { "erasing", 1.0f, 2, At(7, 9, 3), 0, true, 1, int(kW * kH * kD) - 19 },
        { "brush wider than the volume", 1.0e9f, 1, At(7, 9, 3), 0, false, 1, int(kW * kH * kD) },
        { "corner of the volume", 1.0f, 1, At(0, 0, 0), 0, false, 1, 4 + 3 },
    };
    auto& history = HistoryManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        history.Clear();
        // The case before may have left the index at 5.
        volume.viewState.currentMask = 0;
        LayerMaskContainer* mask = volume.GetMask(0);
        for (unsigned l = 0; l < kD; ++l) {
            // Replaces each slice's mask with a blank one, which wipes what the previous case
            // painted.
            ASSERT_TRUE(mask->AddLayerMask(volume.GetLayer(l), nullptr));
            if (c.prePaint)
                std::fill(mask->GetMask(volume.GetLayer(l))->GetBits().begin(),
                    mask->GetMask(volume.GetLayer(l))->GetBits().end(), std::uint8_t(0xFF));
        }
        const std::vector<std::uint8_t> before = Bytes();
        // Index and brush size are set directly because SelectMask and SetBrushSize would add
        // steps of their own and upset the count.
        volume.viewState.currentMask = c.currentMask;
        volume.viewState.brushSize = c.brush;
        // The edit mode stays on the volume between cases, so each case sets it, and mode 0 has to
        // switch it off.
        if (c.mode == 1)
            volume.StartMaskPainting();
        else if (c.mode == 2)
            volume.StartMaskErasing();
        else
            volume.StopMaskEditing();
        volume.PaintMask(c.at);
        EXPECT_EQ(history.GetUndoCount(), c.steps);
        if (c.prePaint) {
            // the padding bits past the last pixel stay as they were
            int cleared = 0;
            const std::vector<std::uint8_t> after = Bytes();
            // Counts bits that went from 1 to 0; the brush covers 9 + 5 + 5 = 19 voxels.
            for (std::size_t i = 0; i < after.size(); ++i)
                for (int b = 0; b < 8; ++b)
                    cleared += ((before[i] >> b) & 1) && !((after[i] >> b) & 1);
            EXPECT_EQ(cleared, 19);
        } else {
            EXPECT_EQ(SetBits(), c.bitsAfter);
        }
        if (c.steps) {
            history.Undo();
            // Compares all bytes, so an undo that touched too much would fail as well as one that
            // restored too little.
            EXPECT_EQ(Bytes(), before);
        }
    }
}

TEST_F(Brush, SameSpotTwiceAndItsUndo)
{
    auto& history = HistoryManager::Instance();
    volume.StartMaskPainting();
    volume.PaintMask(At(7, 9, 3));
    const std::vector<std::uint8_t> once = Bytes();
    volume.PaintMask(At(7, 9, 3));
    // The second stroke is recorded although it changes no bits. Its undo must go back to the
    // state just before it, not clear every voxel under the brush, or the first stroke would be
    // lost.
    EXPECT_EQ(history.GetUndoCount(), 2);
    EXPECT_EQ(Bytes(), once);
    history.Undo();
    EXPECT_EQ(Bytes(), once);
    history.Undo();
    EXPECT_EQ(SetBits(), 0);
    history.Redo();
    history.Redo();
    EXPECT_EQ(Bytes(), once);
}

TEST_F(Brush, RemoveCurrentMaskAndUndo)
{
    auto& history = HistoryManager::Instance();
    ASSERT_TRUE(volume.CreateNewemptyMask());
    LayerMaskContainer* first = volume.GetMask(0);
    LayerMaskContainer* second = volume.GetMask(1);
    history.Clear();
    // Set directly, so no step is recorded; with no current mask the removal does nothing and
    // records nothing.
    volume.viewState.currentMask = -1;
    volume.RemoveCurrentMask();
    EXPECT_EQ(history.GetUndoCount(), 0);
    EXPECT_EQ(volume.GetMaskCount(), 2u);

    volume.SelectMask(0);
    // Selecting a mask is an undo step of its own, so the removal below is the second.
    EXPECT_EQ(history.GetUndoCount(), 1);
    volume.RemoveCurrentMask();
    EXPECT_EQ(history.GetUndoCount(), 2);
    EXPECT_EQ(volume.GetMaskCount(), 1u);
    // The remaining mask moves down to index 0, but it is not selected in place of the removed
    // one.
    EXPECT_EQ(volume.GetMask(0), second);
    EXPECT_EQ(volume.viewState.currentMask, -1);
    history.Undo();
    EXPECT_EQ(volume.GetMaskCount(), 2u);
    // Undo puts the same object back at its old index, ahead of the other mask, and selects it
    // again.
    EXPECT_EQ(volume.GetMask(0), first);
    EXPECT_EQ(volume.viewState.currentMask, 0);
    history.Redo();
    EXPECT_EQ(volume.GetMask(0), second);
}

// Strokes recorded on one series, then the volume reloaded with slices of another size: undo and
// redo of the old strokes find their mask gone and write nothing (the sanitizer build watches).
TEST_F(Brush, ReloadNeverAppliesAnOldMask)
{
    auto& history = HistoryManager::Instance();
    volume.StartMaskPainting();
    volume.viewState.brushSize = 3.0f;
    volume.PaintMask(At(7, 9, 3));
    // Pixel 15 * 20 + 19 = 319 of the last slice. The slices loaded below have 4 pixels, so
    // writing the old bytes there would run far past their masks.
    volume.PaintMask(At(19, 15, 9));
    // The history is not cleared along with the slices, so the old strokes can still be undone and
    // redone.
    volume.Clear();
    for (unsigned l = 0; l < 3; ++l)
        ASSERT_TRUE(volume.AddLayer()->Allocate(2, 2, 16));
    // Puts a new mask at index 0, where the old one was; a stroke that looked up its mask by index
    // alone would land on it.
    ASSERT_TRUE(volume.CreateNewemptyMask());
    ASSERT_TRUE(volume.GetMask(0)->AddLayerMask(volume.GetLayer(1), nullptr));
    // Also undoes the creation of the new mask. The redo loop brings it back, so index 0 is valid
    // again for the last check.
    while (history.GetUndoCount() > 0)
        history.Undo();
    while (history.GetRedoCount() > 0)
        history.Redo();
    EXPECT_TRUE(volume.GetMask(0)->GetMask(volume.GetLayer(1))->IsEmpty());
}
