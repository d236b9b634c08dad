#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/volume/DICOMWidget.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerMask.h"
#include "zelk/layers/LayerMaskContainer.h"
#include "zelk/studies/Study.h"

#include "support/SampledVolume.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using Zelk::Components::DICOMWidget;
using Zelk::Components::DICOMWidgetViewState;
using Zelk::History::HistoryManager;
using Zelk::Layers::LayerContainer;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

constexpr unsigned kW = 64, kH = 48, kD = 32;
constexpr float kVoxel = 0.5f;

int Sample(unsigned c, unsigned r, unsigned l) { return 0x8000 + 20 * int(c) + 30 * int(r) + 50 * int(l); }

// Every field of the view state as raw bytes, for byte-for-byte comparisons.
QByteArray Bytes(const DICOMWidgetViewState& s)
{
    QByteArray out;
    auto add = [&out](const auto& v) { out.append(reinterpret_cast<const char*>(&v), int(sizeof(v))); };
    add(s.viewTool);
    add(s.objectTool);
    add(s.scale);
    add(s.pan);
    add(s.showDensity);
    add(s.showCrossLines);
    add(s.usePanoramicSection);
    add(s.sharpenFactor);
    add(s.axisU);
    add(s.axisV);
    return out;
}

class SliceView : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        LayerContainer& volume = study.GetLayerContainer();
        ASSERT_TRUE(ZelkTest::AddSampledLayers(volume, kW, kH, kD, Sample));
        volume.SetVoxelSize(kVoxel, kVoxel, kVoxel);
        volume.RecalculateMinMax();
        volume.viewState.imageRange[0] = 0x8000;
        volume.viewState.imageRange[1] = 0x8000 + 5000;
        volume.viewState.volumeRange[0] = 0;
        volume.viewState.volumeRange[1] = 0xFFFF;
        view.resize(128, 96);
        view.SetStudy(&study);
        view.GetViewState().scale = kVoxel;
        view.GetViewState().sharpenFactor = 0;
        view.UpdateImage();
        HistoryManager::Instance().Clear();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    LayerContainer& Volume() { return study.GetLayerContainer(); }
    void Send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, view.mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    void Wheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWheelEvent event(QPointF(64, 48), QPointF(64, 48), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    }

    Zelk::Studies::Study study { false };
    Zelk::Components::BaseViewWidget layout;
    DICOMWidget view { Vector(1, 0, 0), Vector(0, 1, 0), 1.0f, &layout, true, true, 0 };
};

} // namespace

// Pixel (x, y) of the centred axial section at one voxel a pixel shows voxel (x - 32, y - 24, 16).
TEST_F(SliceView, CachedImageIsTheWindowedSection)
{
    for (int sharpen : { 0, 3 }) {
        SCOPED_TRACE(sharpen);
        view.GetViewState().sharpenFactor = std::int8_t(sharpen);
        view.UpdateImage();
        const QImage* image = view.GetImage();
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->size(), QSize(128, 96));
        for (int y = 26; y < 70; y += 7)
            for (int x = 35; x < 92; x += 9) {
                const int value = Sample(unsigned(x - 32), unsigned(y - 24), 16) - 0x8000;
                const int grey = value * 255 / 5000;
                EXPECT_NEAR(qRed(image->pixel(x, y)), grey, 1) << x << "," << y;
                EXPECT_EQ(qRed(image->pixel(x, y)), qBlue(image->pixel(x, y)));
            }
    }
    // Outside the volume the picture is black.
    EXPECT_EQ(qRed(view.GetImage()->pixel(5, 5)), 0);
    // Without a study there is no picture.
    view.SetStudy(nullptr);
    EXPECT_EQ(view.GetImage(), nullptr);
    EXPECT_EQ(view.GetViewState().scale, -1.0f);
}

// One mapping: the pixel of a voxel reads out that voxel's value.
TEST_F(SliceView, DensityUnderTheCursorIsTheVoxelUnderIt)
{
    view.SetShowDensity(true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    view.SetShowDensity(true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    for (int y = 30; y < 70; y += 11)
        for (int x = 40; x < 90; x += 13) {
            Send(QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::NoButton);
            const Point p = view.GetVolumePointAt(x, y);
            const Point voxel = Volume().VolumePointToVoxel(p);
            EXPECT_EQ(int(voxel.x), x - 32);
            EXPECT_EQ(view.GetDensityValue(), Sample(unsigned(x - 32), unsigned(y - 24), 16) - 0x8000) << x << "," << y;
        }
    Send(QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view.GetDensityValue(), 0);
}

TEST_F(SliceView, RulerTicks)
{
    struct Row {
        int width;
        float scale;
        int step;
        std::vector<int> ticks;
    };
    const std::vector<Row> rows = {
        { 100, 0.25f, 5, { 25, 45, 65 } },
        { 100, 1.0f, 20, { 25, 45, 65 } },
        { 400, 0.01f, 1, { 100, 200 } },
        { 100, 0.00001f, 0, {} },
        { 100, std::nanf(""), 0, {} },
    };
    for (const Row& row : rows) {
        int step = -1;
        EXPECT_EQ(DICOMWidget::GetRulerTicks(row.width, row.scale, step), row.ticks) << row.scale;
        EXPECT_EQ(step, row.step);
    }
}

// Wheel bursts, drags and tool changes are one undo step each, and undo restores the state byte for byte.
TEST_F(SliceView, GesturesAreOneUndoStepEach)
{
    const QByteArray start = Bytes(view.GetViewState());
    Wheel(120);
    Wheel(120);
    EXPECT_NEAR(view.GetViewState().scale, 0.5f * std::exp(-0.2f), 1e-5);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Bytes(view.GetViewState()), start);

    // A pan drag.
    Send(QEvent::MouseButtonPress, QPoint(30, 20), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, QPoint(35, 22), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseMove, QPoint(40, 25), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, QPoint(40, 25), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(view.GetViewState().pan.x, 10.0f);
    EXPECT_EQ(view.GetViewState().pan.y, 5.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Bytes(view.GetViewState()), start);

    // Ctrl+wheel moves the section along the view normal, a burst as one step.
    Wheel(120, Qt::ControlModifier);
    Wheel(240, Qt::ControlModifier);
    EXPECT_NEAR(Volume().viewState.sections[2].center.z, 3 * kVoxel, 1e-6);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Volume().viewState.sections[2].center.z, 0.0f);
    // Part of a notch moves nothing.
    Wheel(60, Qt::ControlModifier);
    EXPECT_EQ(Volume().viewState.sections[2].center.z, 0.0f);

    // Setting the current tool again switches it off.
    view.SetViewTool(2);
    EXPECT_EQ(view.GetViewTool(), 0);
    view.SetViewTool(2);
    EXPECT_EQ(view.GetViewTool(), 2);
    view.SetSharpenFactor(0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    view.SetSharpenFactor(4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    EXPECT_EQ(DICOMWidget::FindSharpenItem(QStringLiteral("x 4")), 4);
    EXPECT_EQ(DICOMWidget::FindSharpenItem(QStringLiteral("x 9")), -1);
}

TEST_F(SliceView, ZoomClampsAndKeepsTheCrossPoint)
{
    Volume().viewState.sections[2].center = Point(3, -2, 0);
    view.GetViewState().scale = 0.3f;
    view.UpdateImage();
    const Point before = view.GetCrossPointOffset();
    view.ZoomBy(0.2f);
    EXPECT_NEAR(view.GetViewState().scale, 0.3f * std::exp(-0.2f), 1e-6);
    const Point after = view.GetCrossPointOffset();
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    view.GetViewState().scale = 0.0105f;
    view.ZoomBy(0.1f);
    EXPECT_EQ(view.GetViewState().scale, 0.01f);
    view.GetViewState().scale = 0.95f;
    view.ZoomBy(-0.1f);
    EXPECT_EQ(view.GetViewState().scale, 1.0f);
    // A wheel zoom before the first rebuild starts from the fit scale.
    DICOMWidget fresh(Vector(1, 0, 0), Vector(0, 1, 0), 1.0f, nullptr, false, false, 0);
    fresh.resize(64, 48);
    fresh.GetViewState().scale = -1.0f;
    fresh.SetStudy(&study);
    fresh.GetViewState().scale = -1.0f;
    fresh.ZoomBy(0.1f);
    EXPECT_TRUE(std::isfinite(fresh.GetViewState().scale));
    EXPECT_GE(fresh.GetViewState().scale, 0.01f);
}

TEST_F(SliceView, CrossLinesAndTheirCorners)
{
    const auto& lines = view.GetCrossLines();
    EXPECT_EQ(lines.lines[0].endCount, 2);
    EXPECT_EQ(lines.lines[1].endCount, 2);
    EXPECT_NEAR(lines.lines[0].ends[0].x, 64.0f, 1e-4);
    // Turned by 45 degrees through the top left corner: one line is the diagonal, whose ends each
    // meet two edges, and still has two ends; the other only touches the corner and is no line.
    view.resize(100, 100);
    Volume().viewState.sections[2].viewRotation[2] = 45.0f;
    view.GetViewState().pan = Point(-50, -50, 0);
    view.UpdateImage();
    const auto& diagonal = view.GetCrossLines().lines[1];
    ASSERT_EQ(diagonal.endCount, 2);
    EXPECT_NEAR(std::fabs(diagonal.ends[0].x - diagonal.ends[1].x), 100.0f, 1e-3);
    EXPECT_EQ(view.GetCrossLines().lines[0].endCount, 1);
}

TEST_F(SliceView, ComparisonStudyShowsNoReferenceLines)
{
    view.UpdateImage();
    const QImage shown = view.grab().toImage();
    const QImage cached = *view.GetImage();
    // The vertical reference line runs through the cross point at x = 64.
    EXPECT_NE(shown.pixel(64, 70), cached.pixel(64, 70));
    study.SetComparison(true);
    view.UpdateImage();
    const QImage comparison = view.grab().toImage();
    EXPECT_EQ(comparison.pixel(64, 70), cached.pixel(64, 70));
    // No orientation cube at the lower left either.
    EXPECT_EQ(comparison.pixel(40, 96 - 40 - 20), cached.pixel(40, 96 - 40 - 20));
    EXPECT_NE(shown.copy(10, 46, 60, 50), cached.copy(10, 46, 60, 50));
}

TEST_F(SliceView, PanoramicCurveAndItsMenu)
{
    // A 45 mm curve in the axial view; cross sections 1 mm apart.
    auto& curves = Volume().viewState.panoramicCurves;
    curves.AddPoint(Point(-10, 0, 0));
    curves.AddPoint(Point(5, 2, 0));
    curves.AddPoint(Point(35, 0, 0));
    curves.GetCurrentCurve().planeVectorA = Vector(1, 0, 0);
    curves.GetCurrentCurve().planeVectorB = Vector(0, 1, 0);
    ASSERT_GT(curves.GetCurrentLength(), 45.0f);
    ASSERT_LT(curves.GetCurrentLength(), 60.0f);
    view.GetViewState().usePanoramicSection = true;
    view.UpdateImage();
    EXPECT_EQ(view.GetCurveTickNumbers(), (std::vector<int> { 1, 20, 40 }));
    ASSERT_EQ(view.GetPanoramicPointMarks().size(), 3u);

    // The menu over a control point: the point's entries, then "Remove all points".
    const Point mark = view.GetPanoramicPointMarks()[1];
    std::unique_ptr<QMenu> menu(view.CreateContextMenu(QPoint(int(mark.x), int(mark.y))));
    ASSERT_TRUE(menu);
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts, (QStringList { "Remove point", "Add point before", "Add point after", "-", "Remove all points" }));
    menu->actions().first()->trigger();
    EXPECT_EQ(curves.GetCurrentCurve().controlPoints.size(), 2u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(curves.GetCurrentCurve().controlPoints.size(), 3u);
    // Anywhere else in panoramic mode: at least "Remove all points".
    menu.reset(view.CreateContextMenu(QPoint(2, 2)));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->actions().size(), 1);
    // Without the panoramic section no group applies.
    view.GetViewState().usePanoramicSection = false;
    EXPECT_EQ(view.CreateContextMenu(QPoint(2, 2)), nullptr);
}

TEST_F(SliceView, PanoramicCurveChoice)
{
    QSignalSpy changed(&view, &DICOMWidget::PanoramicCurveTypeChanged);
    Volume().viewState.sections[2].center = Point(1, 2, 3);
    view.ApplyPanoramicCurveChoice(2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(view.GetViewState().usePanoramicSection);
    EXPECT_FALSE(view.GetViewState().showCrossLines);
    EXPECT_EQ(Volume().viewState.panoramicCurves.GetCurrentJaw(), 1);
    EXPECT_TRUE(Volume().viewState.sections[1].center == Point(1, 2, 3)); // the free section copied
    EXPECT_EQ(Volume().viewState.panoramicCurves.GetCurrentCurve().controlPoints.size(), 5u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    view.ApplyPanoramicCurveChoice(0);
    EXPECT_FALSE(view.GetViewState().usePanoramicSection);
    EXPECT_TRUE(view.GetViewState().showCrossLines);
    EXPECT_FALSE(Volume().viewState.panoramicCurves.enabled);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(view.GetViewState().usePanoramicSection);
    EXPECT_TRUE(Volume().viewState.panoramicCurves.GetCurve(1).controlPoints.empty());

    view.ApplyThickness(4.0);
    EXPECT_EQ(Volume().viewState.sections[2].thickness.z, 4.0f);
}

// The left press on the reference lines of a 300 x 240 view whose cross point is at (150, 120):
// line 1 vertical, line 2 horizontal.
TEST_F(SliceView, ReferenceLineHitTests)
{
    view.resize(300, 240);
    view.UpdateImage();
    struct Row {
        const char* name;
        QPoint press;
        float thicknessX; // mm of the section along axisU
        int mode;
    };
    const std::vector<Row> rows = {
        { "near line 1 only", QPoint(153, 110), 0.0f, 11 },
        { "near both lines", QPoint(153, 117), 0.0f, 2 },
        { "near line 2 only", QPoint(100, 122), 0.0f, 12 },
        { "30 from an end: turn", QPoint(152, 30), 0.0f, 3 },
        { "15 from an end of a thin slab: thickness", QPoint(152, 15), 0.0f, 7 },
        { "3 from the band edge of a thick slab", QPoint(163, 100), 10.0f, 7 },
        { "nothing near", QPoint(60, 60), 0.0f, 4 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Volume().viewState.sections[2].thickness = Vector(row.thicknessX, 0, 0);
        view.UpdateImage();
        Send(QEvent::MouseButtonPress, row.press, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(view.GetDragMode(), row.mode);
        Send(QEvent::MouseButtonRelease, row.press, Qt::LeftButton, Qt::NoButton);
    }
    Volume().viewState.sections[2].thickness = Vector(0, 0, 0);
    view.UpdateImage();
    HistoryManager::Instance().Clear();

    // Dragging line 1 moves the cross point along line 2: one undo step.
    Send(QEvent::MouseButtonPress, QPoint(153, 110), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, QPoint(160, 105), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseMove, QPoint(170, 100), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, QPoint(170, 100), Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(Volume().viewState.sections[2].center.x, 20 * kVoxel, 1e-4);
    EXPECT_NEAR(Volume().viewState.sections[2].center.y, 0.0f, 1e-4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Volume().viewState.sections[2].center == Point(0, 0, 0));
    view.UpdateImage(); // the layout does this when the volume tells it

    // Dragging the thin slab's end handle sets the thickness to twice the distance from the line.
    Send(QEvent::MouseButtonPress, QPoint(152, 15), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, QPoint(155, 15), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseMove, QPoint(160, 15), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, QPoint(160, 15), Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(Volume().viewState.sections[2].thickness.x, 10.0f, 1e-4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST(SliceViewHandle, RingAndArms)
{
    const Point h(200, 200, 0);
    struct Row {
        const char* name;
        Point press;
        int tool;
        bool shift, ctrl;
        int mode;
    };
    const float a = 2.5f * 3.1415f / 180.0f;
    const std::vector<Row> rows = {
        { "ring, 2 pixels inside", Point(288, 200, 0), 1, false, false, 18 },
        { "ring at exactly 3", Point(287, 200, 0), 1, false, false, 18 },
        { "ring between two points", Point(200 + 90 * std::cos(a), 200 + 90 * std::sin(a), 0), 1, false, false, 0 },
        { "rotate tool centre: pivot", Point(201, 201, 0), 1, false, false, 19 },
        { "shift turns anywhere", Point(10, 10, 0), 1, true, false, 18 },
        { "move centre", Point(202, 200, 0), 2, false, false, 15 },
        { "move vertical arm", Point(201, 215, 0), 2, false, false, 16 },
        { "move horizontal arm", Point(215, 201, 0), 2, false, false, 17 },
        { "ctrl moves anywhere", Point(10, 10, 0), 2, false, true, 15 },
        { "pivot arm", Point(201, 185, 0), 3, false, false, 20 },
        { "scale arm", Point(185, 201, 0), 4, false, false, 23 },
        { "no tool", Point(200, 200, 0), 0, false, false, 0 },
    };
    for (const Row& row : rows) {
        Point ring;
        EXPECT_EQ(DICOMWidget::HitTestHandle(row.press, h, row.tool, row.shift, row.ctrl, &ring), row.mode) << row.name;
    }
}

// Slab bands against thin lines, where the texts start, and the cube's faces.
TEST_F(SliceView, SlabsTextsAndCube)
{
    view.resize(300, 240);
    struct Row {
        float scale, thickness;
        bool band;
    };
    // A 4 mm slab: drawn as a band at 0.3 mm a pixel (8 x 0.3 < 4), as a thin line with end handles at 0.6.
    for (const Row& row : { Row { 0.3f, 4.0f, true }, Row { 0.6f, 4.0f, false } }) {
        view.GetViewState().scale = row.scale;
        Volume().viewState.sections[2].thickness = Vector(row.thickness, row.thickness, 0);
        view.UpdateImage();
        const QImage shown = view.grab().toImage();
        const QImage& cached = *view.GetImage();
        // Half the slab away from line 1 (x = 150), away from line 2 (y = 120): tinted only by a band.
        const int x = 150 + int(row.thickness * 0.5f / row.scale) - 2;
        EXPECT_EQ(shown.pixel(x, 200) != cached.pixel(x, 200), row.band) << row.scale;
        const auto& line = view.GetCrossLines().lines[0];
        EXPECT_NEAR(std::fabs(line.slab[0].x - 150.0f), row.thickness * 0.5f / row.scale, 1e-3) << row.scale;
    }
    // With the reference lines the label comes first and the texts start one line lower.
    view.grab();
    EXPECT_EQ(view.GetThicknessTextRect().bottom(), 32);
    EXPECT_EQ(view.GetDensityTextRect().bottom(), 32 + 32);
    EXPECT_EQ(view.GetSharpenTextRect().bottom(), 32 + 48);
    view.SetShowCrossLines(false);
    view.grab();
    EXPECT_EQ(view.GetThicknessTextRect().bottom(), 16);
    EXPECT_EQ(view.GetThicknessTextRect().left(), 10);
}

// One mapping: the pick-point tool with the brush paints the voxel under the click. A view that is
// not its layout's active one only becomes active on its first click, so this view has no layout.
TEST_F(SliceView, BrushPaintsTheVoxelUnderTheClick)
{
    LayerContainer::SetMaskBytesCommandFactory(nullptr);
    ASSERT_TRUE(Volume().CreateNewemptyMask());
    Volume().StartMaskPainting();
    Volume().viewState.brushSize = 0.4f; // one voxel of 0.5 mm
    DICOMWidget alone(Vector(1, 0, 0), Vector(0, 1, 0), 1.0f, nullptr, false, false, 0);
    alone.resize(128, 96);
    alone.SetStudy(&study);
    alone.GetViewState().scale = kVoxel;
    alone.UpdateImage();
    alone.SetViewTool(6);
    for (const QPoint at : { QPoint(50, 40), QPoint(71, 60), QPoint(90, 33) }) {
        QMouseEvent press(QEvent::MouseButtonPress, at, alone.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&alone, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, alone.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&alone, &release);
        EXPECT_EQ(alone.GetDragMode(), 13);
        const Zelk::Layers::LayerMask* bits = Volume().GetCurrentMask()->GetMask(Volume().GetLayer(16));
        ASSERT_NE(bits, nullptr);
        EXPECT_TRUE(bits->Get(std::size_t(at.y() - 24) * kW + std::size_t(at.x() - 32))) << at.x() << "," << at.y();
        EXPECT_FALSE(bits->Get(std::size_t(at.y() - 24) * kW + std::size_t(at.x() - 31)));
    }
}

// The curve a study comes with: the current jaw's, or the other jaw's when only that one has a
// curve, shown in the panoramic section without an undo step; one point is no curve.
TEST_F(SliceView, AStoredCurveIsShownInThePanoramicSection)
{
    const struct {
        const char* name;
        int jaw;
        std::size_t points;
        const char* shown;
        int currentJaw;
    } rows[] = {
        { "maxilla", 0, 3, "Panoramic curve: Maxilla", 0 },
        { "mandible only", 1, 2, "Panoramic curve: Mandible", 1 },
        { "one point is no curve", 0, 1, "Panoramic curve: Off", 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Zelk::Studies::Study other { false };
        auto& curves = other.GetLayerContainer().viewState.panoramicCurves;
        curves.SetCurrentJaw(row.jaw);
        for (std::size_t i = 0; i < row.points; ++i)
            curves.AddPoint(Point(-10.0f + 10.0f * float(i), float(i % 2), 0));
        curves.SetCurrentJaw(0);
        DICOMWidget shown { Vector(1, 0, 0), Vector(0, 1, 0), 1.0f, &layout, true, true, 6 };
        shown.SetShowPanoramicCurveText(true);
        shown.SetStudy(&other);
        EXPECT_EQ(shown.GetPanoramicCurveText(), QStringLiteral("Panoramic curve: Off")) << "not before it is asked";
        shown.ShowStoredPanoramicCurve();
        EXPECT_EQ(shown.GetPanoramicCurveText(), QString::fromLatin1(row.shown));
        EXPECT_EQ(curves.GetCurrentJaw(), row.currentJaw);
        EXPECT_EQ(curves.enabled, shown.GetViewState().usePanoramicSection);
        EXPECT_EQ(shown.GetViewState().showCrossLines, !shown.GetViewState().usePanoramicSection);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
        shown.SetStudy(nullptr);
    }
}
