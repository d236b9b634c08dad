/*
 * Checks that edits made through LayerContainer change its view state, record the right number of
 * undo steps and tell observers as expected. Edits become commands through a factory installed by
 * the fixture and land in the HistoryManager singleton, which the tests then undo and redo.
 * Exactness is judged by flattening the whole view state to bytes and comparing before, after,
 * undone and redone. Other tests pin down clamping limits, the merging of window drags, the ranges
 * copied to the application settings, and swaps that act on the samples themselves.
 */
#include "DicomTestSupport.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/history/commands/HistoryCommandLayerContainer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerObserver.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>

using Zelk::History::HistoryManager;
using Zelk::Layers::LayerContainer;
using Zelk::Layers::LayerContainerViewState;
using Zelk::Layers::PanoramicCurves;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// Counts notifications by kind. Being copyable, it also serves as a snapshot, so a test can take
// one before a call and compare the differences afterwards.
class CountingObserver : public Zelk::Layers::LayerContainerObserver {
public:
    void ComponentsChanged() override { ++calls[0]; }
    void VolumeViewsChanged() override { ++calls[1]; }
    void ImageViewsChanged() override { ++calls[2]; }
    void View3DChanged() override { ++calls[3]; }
    void VolumeModified() override { ++calls[4]; }
    int Total() const { return calls[0] + calls[1] + calls[2] + calls[3] + calls[4]; }
    // Indexed in the order of the overrides above: 0 components, 1 volume views, 2 image views, 3
    // 3D view, 4 volume modified.
    int calls[5] = { 0, 0, 0, 0, 0 };
};

// Copies the object's memory as it is, so T must be a plain value without pointers to data
// elsewhere. An array binds by reference with its full type, so all its elements are copied, not
// just an address.
template <class T> void Append(QByteArray& out, const T& value)
{
    out.append(reinterpret_cast<const char*>(&value), int(sizeof(T)));
}

// Every field of the block, as raw bytes.
QByteArray Bytes(const LayerContainerViewState& s)
{
    // A field added to the view state has to be appended here too, or EveryChangeUndoesExactly
    // cannot notice that undo fails to restore it.
    QByteArray out;
    Append(out, s.imageRange);
    Append(out, s.volumeRange);
    for (const auto& section : s.sections)
        Append(out, section);
    const PanoramicCurves& curves = s.panoramicCurves;
    Append(out, curves.GetCurrentJaw());
    for (int jaw = 0; jaw < 2; ++jaw) {
        const PanoramicCurves::Curve& curve = curves.GetCurve(jaw);
        // The number of points is not fixed, so adding or removing one changes the length of the
        // result and therefore the comparison.
        for (const Point& p : curve.controlPoints)
            Append(out, p);
        for (const PanoramicCurves::ToothPositionOnCurve& t : curve.toothPositions) {
            // Teeth are written member by member, which keeps padding bytes between the members,
            // whose content is unspecified, out of the comparison.
            Append(out, t.position);
            Append(out, t.direction);
            Append(out, t.toothNumber);
            Append(out, t.halfWidth);
            Append(out, t.distance);
            Append(out, t.selected);
        }
        Append(out, curve.planeVectorA);
        Append(out, curve.planeVectorB);
        Append(out, curve.startU);
        Append(out, curve.startV);
        Append(out, curves.halfLength[jaw]);
        Append(out, curves.scale[jaw]);
    }
    Append(out, curves.enabled);
    // The braced list needs elements of one type to compile, so the float fields and the int
    // fields go through separate loops.
    for (float f : { s.slicesDistance, s.panoramicThickness, s.slicesThickness, s.slicesPaneSize, s.brushSize })
        Append(out, f);
    for (int i : { s.currentCrossSection, s.slicesPosition, s.slicesRotation, s.slicesColumns, s.slicesRows,
             s.slicesImplantOffset, s.slicesGridMode, s.currentMask })
        Append(out, i);
    return out;
}

// Gives a test a volume of two 3 by 2 layers, a straight two-point curve and an attached observer.
// The history and the application settings are singletons that outlive the fixture, so TearDown
// puts them back for the next test.
class ViewStateOperations : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The container makes its undo commands through this factory, so it must be in place
        // before the first edit whose history is counted.
        LayerContainer::SetCommandFactory(&Zelk::History::Layers::HistoryCommandLayerContainer::Make);
        HistoryManager::Instance().Clear();
        for (int z = 0; z < 2; ++z) {
            Zelk::Layers::Layer* layer = volume.AddLayer();
            ASSERT_TRUE(layer->Allocate(3, 2, 16));
            // The samples are 0 to 5 in the first layer and 100 to 105 in the second. All twelve
            // differ, so a reordering of them can be seen.
            for (std::size_t i = 0; i < 6; ++i)
                layer->GetSamples()[i] = std::uint16_t(100 * z + i);
        }
        // A 40 mm maxilla curve.
        volume.viewState.panoramicCurves.AddPoint(Point(0, 0, 0));
        volume.viewState.panoramicCurves.AddPoint(Point(40, 0, 0));
        // The curve is built directly in the view state, which bypasses StartPanoramicCurve, so
        // the axes of its plane are filled in by hand.
        volume.viewState.panoramicCurves.GetCurve(0).planeVectorA = Vector(1, 0, 0);
        volume.viewState.panoramicCurves.GetCurve(0).planeVectorB = Vector(0, 1, 0);
        volume.viewState.sections[2].thickness = Vector(1, 2, 3);
        // Attached last, so the setup above is not counted.
        volume.AddObserver(&observer);
    }
    void TearDown() override
    {
        // The fixture's volume still exists at this point, so recorded commands are dropped before
        // the object they were made for is destroyed.
        HistoryManager::Instance().Clear();
        Zelk::ApplicationSettings::ApplicationSettings::Instance().SetValueRanges(-1024, 7000, 700, 7000);
    }

    LayerContainer volume;
    CountingObserver observer;
};

} // namespace

// Each change is one undo step that brings the block back byte for byte; redo brings the change back.
TEST_F(ViewStateOperations, EveryChangeUndoesExactly)
{
    struct Row {
        const char* name;
        std::function<void(LayerContainer&)> change;
    };
    // The arguments must differ from the state the fixture leaves, since a change without effect
    // fails the check that the bytes differ. The rows do not depend on their order, because each
    // is undone before the next begins.
    const std::vector<Row> rows = {
        { "image range", [](LayerContainer& v) { v.SetImageRange(10, 20); } },
        { "volume range", [](LayerContainer& v) { v.SetVolumeRange(30, 40); } },
        { "shift image range", [](LayerContainer& v) { v.ShiftImageRange(5, 100); } },
        { "section angles", [](LayerContainer& v) { v.SetSection(Vector(1, 2, 3), nullptr, false); } },
        { "section centre", [](LayerContainer& v) { v.SetSectionCenter(Point(4, 5, 6), nullptr, true); } },
        { "section thickness", [](LayerContainer& v) { v.SetSectionThickness(Vector(25, -1, 3), false); } },
        { "curve enabled", [](LayerContainer& v) { v.SetPanoramicCurveEnabled(true); } },
        { "remove curve point", [](LayerContainer& v) { v.RemovePanoramicPoint(0); } },
        { "move tooth", [](LayerContainer& v) { v.MoveToothPosition(11, Point(10, 1, 0)); } },
        { "select tooth", [](LayerContainer& v) { v.SelectTooth(12, false, nullptr); } },
        { "slices distance", [](LayerContainer& v) { v.SetSlicesDistance(2.5f); } },
        { "panoramic thickness", [](LayerContainer& v) { v.SetPanoramicThickness(4.0f); } },
        { "slices thickness", [](LayerContainer& v) { v.SetSlicesThickness(3.0f); } },
        { "pane size", [](LayerContainer& v) { v.SetSlicesPaneSize(40.0f, nullptr); } },
        { "grid", [](LayerContainer& v) { v.SetSlicesGrid(1, 3, 2); } },
        { "position", [](LayerContainer& v) { v.SetSlicesPosition(7); } },
        { "implant offset", [](LayerContainer& v) { v.SetSlicesImplantOffset(3); } },
        { "rotation", [](LayerContainer& v) { v.SetSlicesRotation(15); } },
        { "start curve",
            [](LayerContainer& v) { v.StartPanoramicCurve(1, Vector(1, 0, 0), Vector(0, 1, 0), 400, 300, 0.1f, Point(10, 5, 0)); } },
        { "centre from view",
            [](LayerContainer& v) { v.SetSectionCenterFromView(Vector(1, 0, 0), Vector(0, 1, 0), 3, 4, 0.5f, nullptr, false); } },
        { "along the panoramic normal", [](LayerContainer& v) { v.MoveSectionAlongNormal(2.5f, true); } },
        { "wheel step", [](LayerContainer& v) { v.MoveSection(Vector(1, 0, 0), Vector(0, 1, 0), 2, 1.0f, false); } },
        { "turn in plane",
            [](LayerContainer& v) { v.RotateSectionInPlane(Vector(1, 0, 0), Vector(0, 1, 0), Point(0, 0, 30), nullptr, false); } },
        { "section to depth", [](LayerContainer& v) { v.MoveSectionBy(3.0f, Vector(1, 0, 0), Vector(0, 1, 0), 1, false); } },
        { "copy free section", [](LayerContainer& v) { v.CopyFreeSectionTo(1); } },
        { "add curve point", [](LayerContainer& v) { v.AddPanoramicPoint(Point(60, 5, 0), Vector(1, 0, 0), Vector(0, 1, 0)); } },
        { "insert after", [](LayerContainer& v) { v.AddPointAfterPanoramicPoint(0); } },
        { "insert before", [](LayerContainer& v) { v.AddPointBeforePanoramicPoint(1); } },
        { "remove all points", [](LayerContainer& v) { v.RemoveAllPanoramicPoints(nullptr); } },
        { "move curve point", [](LayerContainer& v) { v.MovePanoramicPoint(1, Vector(0, 4, 0)); } },
        { "offset curve", [](LayerContainer& v) { v.OffsetPanoramicCurve(1.5f); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts the count at zero for this row, and leaves no earlier step for a range change to
        // merge with.
        HistoryManager::Instance().Clear();
        const QByteArray before = Bytes(volume.viewState);
        row.change(volume);
        const QByteArray after = Bytes(volume.viewState);
        // Without this, an edit that did nothing would pass the undo comparison trivially.
        EXPECT_NE(after, before);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(Bytes(volume.viewState), before);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(Bytes(volume.viewState), after);
        // Takes back the redone change, so the next row starts from the fixture's state again.
        HistoryManager::Instance().Undo();
    }
}

TEST_F(ViewStateOperations, RangeDragsMerge)
{
    auto& history = HistoryManager::Instance();
    const std::uint16_t start = volume.viewState.imageRange[0], end = volume.viewState.imageRange[1];
    volume.SetImageRange(100, 200);
    volume.SetImageRange(110, 210);
    volume.SetImageRange(120, 220);
    // Consecutive changes of the same window collapse into one step, so a drag is undone as a
    // whole, back to the window before its first move.
    EXPECT_EQ(history.GetUndoCount(), 1);
    // A volume-range change in between starts a new image-range step.
    volume.SetVolumeRange(0x8000, 0x8FFF);
    volume.SetVolumeRange(0x8001, 0x8FFF);
    EXPECT_EQ(history.GetUndoCount(), 2);
    // The latest step is now a volume-range one, so this change cannot join the earlier
    // image-range step and the count becomes 3.
    volume.SetImageRange(130, 230);
    EXPECT_EQ(history.GetUndoCount(), 3);
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // The settings hold signed values, shifted down by 0x8000 from the stored ones: 0x8001 becomes
    // 1, 0x8FFF becomes 4095, and 130 becomes -32638.
    EXPECT_EQ(settings.GetGeneral().volumeRangeStart, 1);
    EXPECT_EQ(settings.GetGeneral().volumeRangeEnd, 4095);
    EXPECT_EQ(settings.GetGeneral().imageRangeStart, 130 - 0x8000);
    // Three undos cover the seven range calls above. The last of them takes back the merged drag
    // and must give the window from before 100 to 200.
    history.Undo();
    history.Undo();
    history.Undo();
    EXPECT_EQ(volume.viewState.imageRange[0], start);
    EXPECT_EQ(volume.viewState.imageRange[1], end);

    // The same window again records nothing but still writes the settings and tells three things.
    history.Clear();
    // Puts known values in the settings, so that the write made by the next SetImageRange can be
    // told from what was there.
    settings.SetValueRanges(0, 0, 0, 0);
    const CountingObserver before = observer;
    volume.SetImageRange(volume.viewState.imageRange[0], volume.viewState.imageRange[1]);
    EXPECT_EQ(history.GetUndoCount(), 0);
    EXPECT_EQ(settings.GetGeneral().imageRangeEnd, int(end) - 0x8000);
    EXPECT_EQ(observer.calls[0] - before.calls[0], 1);
    EXPECT_EQ(observer.calls[1] - before.calls[1], 1);
    EXPECT_EQ(observer.calls[4] - before.calls[4], 1);
    // The 3D view is not told of an image-range change, even when the other observer calls are
    // made.
    EXPECT_EQ(observer.calls[3] - before.calls[3], 0);
}

// The first argument changes the window's width and the second moves it. The width is at least 1,
// and a window pushed past 0 or 65535 stops at the edge with its width kept.
TEST_F(ViewStateOperations, ShiftImageRangeLimits)
{
    struct Case {
        std::uint16_t start, end;
        int width, offset;
        std::uint16_t newStart, newEnd;
    };
    // In the second case the width becomes 110 and the start, 100 - 150, is held at 0, giving 0 to
    // 110. In the third, 65100 to 65600 slides back to 65035 to 65535, still 500 wide. In the
    // fourth, a width of 100 - 500 is raised to 1.
    const Case cases[] = {
        { 100, 200, 0, 50, 150, 250 },
        { 100, 200, 10, -150, 0, 110 },
        { 65000, 65500, 0, 100, 65035, 65535 },
        { 100, 200, -500, 0, 100, 101 },
    };
    for (const Case& c : cases) {
        // Written directly, so the result of the previous case does not influence this one.
        volume.viewState.imageRange[0] = c.start;
        volume.viewState.imageRange[1] = c.end;
        volume.ShiftImageRange(c.width, c.offset);
        EXPECT_EQ(volume.viewState.imageRange[0], c.newStart) << c.start << " " << c.offset;
        EXPECT_EQ(volume.viewState.imageRange[1], c.newEnd) << c.start << " " << c.offset;
    }
}

TEST_F(ViewStateOperations, CrossSectionSettings)
{
    auto& history = HistoryManager::Instance();
    // Column and row counts below 1 are raised to 1, so the grid has at least one pane.
    volume.SetSlicesGrid(2, -1, -1);
    EXPECT_EQ(volume.viewState.slicesGridMode, 2);
    EXPECT_EQ(volume.viewState.slicesColumns, 1);
    EXPECT_EQ(volume.viewState.slicesRows, 1);

    ASSERT_NEAR(volume.GetPanoramicCurveLength(), 40.0f, 1e-4);
    // Positions run from 0 to 39 on this 40 mm curve, and requests outside are held at the nearer
    // end. A nonzero return value means that something changed.
    EXPECT_NE(volume.SetSlicesPosition(1000), 0u);
    EXPECT_EQ(volume.viewState.slicesPosition, 39);
    EXPECT_NE(volume.SetSlicesPosition(-5), 0u);
    EXPECT_EQ(volume.viewState.slicesPosition, 0);
    const int steps = history.GetUndoCount();
    // An unchanged position returns 0 and records nothing, and the implant offset below returns 0
    // likewise. The rotation differs: setting the value it already has still returns nonzero and
    // adds a step.
    EXPECT_EQ(volume.SetSlicesPosition(0), 0u);
    EXPECT_EQ(history.GetUndoCount(), steps);
    EXPECT_NE(volume.SetSlicesRotation(volume.viewState.slicesRotation), 0u);
    EXPECT_EQ(history.GetUndoCount(), steps + 1);
    EXPECT_EQ(volume.SetSlicesImplantOffset(volume.viewState.slicesImplantOffset), 0u);

    volume.SetSectionThickness(Vector(25, -1, 3), false);
    // Each component is held between 0 and 20 on its own, so 25 becomes 20, -1 becomes 0 and 3
    // stays.
    EXPECT_TRUE(volume.viewState.sections[2].thickness == Vector(20, 0, 3));

    // The distance stays where the curve walk and the grid can step.
    const std::pair<float, float> distances[] = { { 0.0f, 0.1f }, { -3.0f, 0.1f }, { 20.0f, 8.0f }, { 2.5f, 2.5f } };
    for (const auto& d : distances) {
        // The setter holds the distance between 0.1 and 8. Zero and negative values both end at
        // 0.1, so dividing the curve's length by the distance stays defined.
        volume.SetSlicesDistance(d.first);
        EXPECT_EQ(volume.viewState.slicesDistance, d.second) << d.first;
    }
    // Direct assignment goes round the setter's lower bound, so SetSlicesPosition has to cope with
    // a zero distance itself.
    volume.viewState.slicesDistance = 0.0f; // as an old state might hold it
    volume.SetSlicesPosition(1000);
    // The zero distance is treated as 0.1, which gives 40 / 0.1 = 400 positions, the last being
    // 399.
    EXPECT_EQ(volume.viewState.slicesPosition, 399);
}

TEST_F(ViewStateOperations, CurveEditsAndSelection)
{
    volume.viewState.panoramicCurves.GetCurrentCurve().controlPoints
        = { Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0) };
    // Removing the third point leaves a curve of 10 mm, and the slice position is expected at 4,
    // near its middle.
    volume.RemovePanoramicPoint(2);
    EXPECT_EQ(volume.viewState.panoramicCurves.GetCurrentCurve().controlPoints.size(), 2u);
    EXPECT_EQ(volume.viewState.slicesPosition, 4);
    const int steps = HistoryManager::Instance().GetUndoCount();
    // An index past the last point is ignored and leaves no empty undo step.
    volume.RemovePanoramicPoint(5);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);

    const int told = observer.Total();
    volume.SelectTooth(11, false, nullptr);
    // With these arguments the selection is recorded in the history although no observer is
    // called.
    EXPECT_EQ(observer.Total(), told);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    EXPECT_TRUE(volume.viewState.panoramicCurves.GetToothPosition(11).selected);
    volume.SetPanoramicCurveEnabled(false);
    // Switching the curve off also clears the tooth selection.
    EXPECT_FALSE(volume.viewState.panoramicCurves.GetToothPosition(11).selected);
}

// Runs each swap twice to get the start back, then a third time to test undo and redo from a
// swapped volume. These edits change the samples, which Bytes does not cover, so the samples are
// compared instead.
TEST_F(ViewStateOperations, SwapsAreTheirOwnInverse)
{
    auto samples = [this]() {
        std::vector<std::uint16_t> all;
        for (std::size_t z = 0; z < volume.GetLayerCount(); ++z)
            for (std::uint16_t s : volume.GetLayer(z)->GetSamples())
                all.push_back(s);
        return all;
    };
    const std::vector<std::uint16_t> start = samples();
    const std::vector<std::function<bool(LayerContainer&)>> swaps = {
        [](LayerContainer& v) { return v.SwapFrontWithBackLayers(); },
        [](LayerContainer& v) { return v.SwapRightLeftDICOMPixels(); },
        [](LayerContainer& v) { return v.SwapTopWithBottomLayers(); },
    };
    for (const auto& swap : swaps) {
        const int modified = observer.calls[4];
        ASSERT_TRUE(swap(volume));
        EXPECT_NE(samples(), start);
        // One swap gives exactly one volume-modified call, however many samples it moves.
        EXPECT_EQ(observer.calls[4], modified + 1);
        ASSERT_TRUE(swap(volume));
        EXPECT_EQ(samples(), start);
        // An odd number of swaps leaves the volume swapped, so the undo that follows has something
        // visible to take back.
        ASSERT_TRUE(swap(volume));
        HistoryManager::Instance().Undo();
        EXPECT_EQ(samples(), start);
        HistoryManager::Instance().Redo();
        EXPECT_NE(samples(), start);
        // Leaves the samples as at the start, which the check for a visible change in the next
        // round relies on.
        HistoryManager::Instance().Undo();
    }
}
