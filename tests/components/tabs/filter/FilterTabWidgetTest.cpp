#include "zelk/components/controls/Slider.h"
#include "zelk/components/tabs/filter/FilterTabWidget.h"
#include "zelk/components/tabs/filter/RangeSelectWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

using Zelk::Components::FilterTabWidget;
using Zelk::History::HistoryManager;

namespace {

// A volume whose samples run from m = 31768 to M = 35768, in a study with one scene.
class FilterTab : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Zelk::Layers::LayerContainer& volume = m_study.GetLayerContainer();
        for (int l = 0; l < 16; ++l) {
            Zelk::Layers::Layer* layer = volume.AddLayer();
            ASSERT_TRUE(layer->Allocate(16, 16, 16));
            for (int i = 0; i < 256; ++i)
                layer->GetSamples()[std::size_t(i)] = std::uint16_t(31768 + (l * 256 + i) * 4000 / 4095);
        }
        volume.ResetValueRanges(31768, 33768, 31768, 33768, true);
        ASSERT_EQ(volume.GetMinValue(), 31768);
        ASSERT_EQ(volume.GetMaxValue(), 35768);
        std::vector<int> histogram;
        volume.CreateHistogram(histogram);
        m_tab.SetStudy(&m_study, true);
        m_tab.SetVolumeHistogram(histogram, 31768, 33768, volume.GetMinValue(), volume.GetMaxValue());
        // The main window's slots: the window reaches the volume.
        QObject::connect(&m_tab, &FilterTabWidget::ImageRangeChangedSignal,
            [this](std::uint16_t s, std::uint16_t e) { m_study.GetLayerContainer().SetImageRange(s, e); });
        QObject::connect(&m_tab, &FilterTabWidget::VolumeRangeChangedSignal,
            [this](std::uint16_t s, std::uint16_t e) { m_study.GetLayerContainer().SetVolumeRange(s, e); });
        QObject::connect(&m_tab, &FilterTabWidget::ImageRangeChangedSignal, [this] { ++m_windows; });
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    const std::uint16_t* ImageRange() { return m_study.GetLayerContainer().viewState.imageRange; }

    Zelk::Studies::Study m_study { true };
    FilterTabWidget m_tab { "Filters", nullptr };
    int m_windows = 0;
};

// Answers the next modal box with its default button and counts it.
void AnswerNextBox(int& boxes, QMessageBox::StandardButton answer)
{
    QTimer::singleShot(0, [&boxes, answer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->done(answer);
        }
    });
}

} // namespace

TEST(FilterTabWindows, SlidersAndWindowsAsTheirFormulas)
{
    struct Case {
        const char* name;
        int m, M, S, E;
        int contrast, brightness;
    };
    const Case cases[] = {
        { "contrast 50, brightness 50", 31768, 35768, 31768, 33768, 50, 50 },
        { "contrast 50, brightness 38", 31768, 35768, 32768, 34768, 50, 38 },
        { "flat volume", 32000, 32000, 31000, 33000, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FilterTabWidget::GetContrastValue(c.S, c.E, c.m, c.M), c.contrast);
        EXPECT_EQ(FilterTabWidget::GetBrightnessValue(c.S, c.m, c.M), c.brightness);
    }
    struct Window {
        const char* name;
        bool brightness;
        int value, S, E, m, M;
        std::uint16_t start, end;
    };
    const Window windows[] = {
        { "brightness 100 keeps the width", true, 100, 31768, 32768, 31768, 35768, 27768, 28768 },
        { "brightness 0 starts at M", true, 0, 31768, 32768, 31768, 35768, 35768, 36768 },
        // 2m - M is below 0: clamped, where the plain sum would wrap to the top of the range.
        { "brightness below the range", true, 100, 100, 1100, 100, 4000, 0, 1000 },
        { "brightness above the range", true, 0, 60000, 65000, 1000, 65000, 60535, 65535 },
        { "contrast 0 spans the volume", false, 0, 31768, 0, 31768, 35768, 31768, 35768 },
        { "contrast 100 is empty", false, 100, 31768, 0, 31768, 35768, 31768, 31768 },
        { "contrast past the top", false, 0, 64000, 0, 1000, 60000, 64000, 65535 },
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        const auto window = w.brightness ? FilterTabWidget::GetBrightnessWindow(w.value, w.S, w.E, w.m, w.M)
                                         : FilterTabWidget::GetContrastWindow(w.value, w.S, w.m, w.M);
        EXPECT_EQ(window.first, w.start);
        EXPECT_EQ(window.second, w.end);
        EXPECT_LE(window.first, window.second);
    }
}

TEST_F(FilterTab, ControlsFollowTheWindow)
{
    EXPECT_EQ(m_tab.GetMinimumSpin()->value(), -1000);
    EXPECT_EQ(m_tab.GetMaximumSpin()->value(), 1000);
    EXPECT_TRUE(m_tab.GetMinimumSpin()->isEnabled());
    EXPECT_EQ(m_tab.GetContrastSlider()->value(), 50);
    EXPECT_EQ(m_tab.GetBrightnessSlider()->value(), 50);
    EXPECT_EQ(m_tab.GetPresetCombo()->currentIndex(), 0);
    m_tab.UpdateControls(31768, 35768, 31768, 35768);
    EXPECT_EQ(m_tab.GetPresetCombo()->currentIndex(), 1); // "All"
    EXPECT_EQ(m_windows, 0);
    EXPECT_FALSE(m_tab.GetCreate3DGroup()->isEnabled());
    m_tab.SetStudy(&m_study, false);
    EXPECT_TRUE(m_tab.GetCreate3DGroup()->isEnabled());
}

// "Bones" shows 700 and 7000 and sends its window; "Custom" sends nothing; a spin box edit and a
// brightness drag reach the volume, each run merging into one undo step.
TEST_F(FilterTab, PresetsSpinBoxesAndSlidersReachTheVolume)
{
    auto& history = HistoryManager::Instance();
    m_tab.GetPresetCombo()->setCurrentIndex(3);
    EXPECT_EQ(m_tab.GetMinimumSpin()->value(), 700);
    EXPECT_EQ(m_tab.GetMaximumSpin()->value(), 7000);
    EXPECT_EQ(ImageRange()[0], 33468);
    EXPECT_EQ(ImageRange()[1], 39768);
    EXPECT_EQ(m_windows, 1);
    m_tab.GetPresetCombo()->setCurrentIndex(0);
    EXPECT_EQ(m_windows, 1);
    EXPECT_EQ(ImageRange()[0], 33468);

    m_tab.GetMaximumSpin()->setValue(6000);
    m_tab.GetMaximumSpin()->setValue(5000);
    EXPECT_EQ(ImageRange()[1], 37768);
    EXPECT_EQ(m_tab.GetPresetCombo()->currentIndex(), 0);
    EXPECT_EQ(history.GetUndoCount(), 1);
    history.Undo();
    EXPECT_EQ(ImageRange()[0], 31768);
    EXPECT_EQ(ImageRange()[1], 33768);

    const int steps = history.GetUndoCount();
    for (int b : { 60, 70, 80 })
        m_tab.GetBrightnessSlider()->setValue(b);
    EXPECT_EQ(history.GetUndoCount(), steps + 1);
    const auto expected = FilterTabWidget::GetBrightnessWindow(80, 31768, 33768, 31768, 35768);
    EXPECT_EQ(ImageRange()[0], expected.first);
    EXPECT_EQ(ImageRange()[1], expected.second);
}

// Dragging the band of the range selector: one window signal per change, none back through the
// spin boxes or the preset.
TEST_F(FilterTab, RangeDragEmitsOncePerChange)
{
    Zelk::Components::RangeSelectWidget* range = m_tab.GetRangeSelect();
    range->resize(400, 80);
    const int startX = range->ValueToX(31768), stopX = range->ValueToX(33768);
    const int x = (startX + stopX) / 2;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 40), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(range, &press);
    for (int step = 1; step <= 3; ++step) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x + 10 * step, 40), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(range, &move);
    }
    QMouseEvent back(QEvent::MouseMove, QPointF(x + 30, 40), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(range, &back);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x + 30, 40), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(range, &release);
    EXPECT_EQ(m_windows, 3);
    const int offset = range->XToValue(x + 30) - range->XToValue(x);
    EXPECT_EQ(ImageRange()[0], 31768 + offset);
    EXPECT_EQ(ImageRange()[1], 33768 + offset);
    EXPECT_EQ(m_tab.GetMinimumSpin()->value(), -1000 + offset);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

// A window that holds no sample gives no surface: the box says so and the history stays. A good
// window adds one object to the scene as one undo step.
TEST_F(FilterTab, CreateObjectFailureAndSuccess)
{
    auto& history = HistoryManager::Instance();
    m_tab.SetStudy(&m_study, false);
    Zelk::Geometry::Geometry* scene = m_study.GetCurrentGeometry();
    ASSERT_NE(scene, nullptr);
    const std::size_t objects = ItemsOf(*scene).GetObjects().size();
    m_study.GetLayerContainer().SetVolumeRange(65000, 65100);
    const int steps = history.GetUndoCount();
    ASSERT_GT(steps, 0);
    int boxes = 0;
    AnswerNextBox(boxes, QMessageBox::Ok);
    m_tab.GetQualityButton(3)->setChecked(true);
    m_tab.Create3DObjectClickSlot();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(history.GetUndoCount(), steps);
    EXPECT_EQ(ItemsOf(*scene).GetObjects().size(), objects);

    m_study.GetLayerContainer().SetVolumeRange(33000, 35768);
    const int before = history.GetUndoCount();
    m_tab.Create3DObjectClickSlot();
    EXPECT_EQ(ItemsOf(*scene).GetObjects().size(), objects + 1);
    EXPECT_EQ(history.GetUndoCount(), before + 1);
    history.Undo();
    EXPECT_EQ(ItemsOf(*scene).GetObjects().size(), objects);
}

TEST_F(FilterTab, LanguageChangeRetranslates)
{
    m_tab.GetPresetCombo()->setItemText(3, "x");
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&m_tab, &change);
    EXPECT_EQ(m_tab.GetPresetCombo()->itemText(3), "Bones");
    EXPECT_EQ(m_tab.GetQualityButton(4)->text(), "Very high (3D printer only)");
}

namespace {

void Send(QWidget* w, QEvent::Type type, int x, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(x, 40), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

// The handles keep their distances and the edges; the band stops at 0 with its width; an empty
// histogram ignores the mouse; a move without buttons ends a drag whose release was missed.
TEST(RangeSelectWidgetTest, HandleAndBandDrags)
{
    Zelk::Components::RangeSelectWidget range;
    range.resize(400, 80);
    std::vector<std::pair<int, int>> told;
    QObject::connect(&range, &Zelk::Components::RangeSelectWidget::RangeChangedSignal,
        [&](std::uint16_t s, std::uint16_t e) { told.emplace_back(s, e); });
    range.SetRange(100, 200);
    Send(&range, QEvent::MouseButtonPress, range.ValueToX(150), Qt::LeftButton);
    Send(&range, QEvent::MouseMove, 0, Qt::LeftButton);
    EXPECT_TRUE(told.empty());

    range.SetData(std::vector<std::uint32_t>(400, 5), 100, 200, 0, 400);
    // Left handle dragged past the right one: stops one pixel short of it.
    Send(&range, QEvent::MouseButtonPress, 100, Qt::LeftButton);
    Send(&range, QEvent::MouseMove, 390, Qt::LeftButton);
    Send(&range, QEvent::MouseButtonRelease, 390, Qt::NoButton);
    EXPECT_EQ(range.GetRangeStart(), 199);
    // ... and left of x = 1: stops at 1.
    Send(&range, QEvent::MouseButtonPress, 199, Qt::LeftButton);
    Send(&range, QEvent::MouseMove, -50, Qt::LeftButton);
    Send(&range, QEvent::MouseButtonRelease, -50, Qt::NoButton);
    EXPECT_EQ(range.GetRangeStart(), 1);
    // Right handle: never within 3 pixels of the left one, never past W - 1.
    Send(&range, QEvent::MouseButtonPress, 200, Qt::LeftButton);
    Send(&range, QEvent::MouseMove, 0, Qt::LeftButton);
    EXPECT_EQ(range.GetRangeStop(), 4);
    Send(&range, QEvent::MouseMove, 1000, Qt::LeftButton);
    Send(&range, QEvent::MouseButtonRelease, 1000, Qt::NoButton);
    EXPECT_EQ(range.GetRangeStop(), 399);

    // The band from (100, 200) dragged 150 to the left: start 0, the same width.
    range.SetRange(100, 200);
    told.clear();
    Send(&range, QEvent::MouseButtonPress, 150, Qt::LeftButton);
    Send(&range, QEvent::MouseMove, 0, Qt::LeftButton);
    EXPECT_EQ(range.GetRangeStart(), 0);
    EXPECT_EQ(range.GetRangeStop(), 100);
    // Back to the press position: the range returns, told once; there again: nothing new.
    Send(&range, QEvent::MouseMove, 150, Qt::LeftButton);
    Send(&range, QEvent::MouseMove, 150, Qt::LeftButton);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(range.GetRangeStart(), 100);
    // The release happened elsewhere: a plain move ends the drag.
    Send(&range, QEvent::MouseMove, 20, Qt::NoButton);
    Send(&range, QEvent::MouseMove, 40, Qt::LeftButton);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(range.GetRangeStart(), 100);
}
