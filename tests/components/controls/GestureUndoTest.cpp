// The value controls over a scene, in a shown window: each gesture of the user (a drag, a visit of a
// spin box) is one undo step whatever number of values it passes, undone to its first value and
// redone to its last, notified as the field's rule says.
#include "geometry/SceneEventRecorder.h"
#include "support/ActiveWindow.h"

#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/ScrollBar.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/history/HistoryManager.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Zelk::Components::DoubleSpinBox;
using Zelk::Components::ScrollBar;
using Zelk::Components::Slider;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryParameters;
using Zelk::History::HistoryManager;
using Events = std::set<std::string>;

// What a field's rule sends with each change and with undo and redo of its step; an operation
// sends more with its change where it changes more than the field (the jaw's pose, the guide's
// outline).
const Events kEditEvents = { "Modified", "ComponentsChanged", "Repaint" };
const Events kWorkingStateEvents = { "ComponentsChanged", "Repaint" };
const Events kPoseEvents = { "Modified", "GeometryChanged", "ComponentsChanged" };
const Events kOutlineEvents = { "GeometryChanged", "ComponentsChanged", "Repaint" };

// The controls a tab would show, each bound to one of the scene's fields as its tab binds it.
class ValueGestureUndoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_window.resize(400, 260);
        // First in the focus chain: the window's first focus goes here.
        m_other = new QLineEdit(&m_window);
        m_other->setGeometry(10, 220, 100, 30);
        m_picture = new Slider(Qt::Horizontal, &m_window);
        m_picture->setGeometry(10, 10, 300, 30);
        m_picture->setRange(0, 100);
        m_opening = new Slider(Qt::Horizontal, &m_window);
        m_opening->setGeometry(10, 50, 300, 30);
        m_opening->setRange(0, 100);
        m_height = new DoubleSpinBox(&m_window);
        m_height->setGeometry(10, 90, 120, 30);
        m_height->setRange(0.0, 50.0);
        m_height->setSingleStep(1.0);
        m_diameter = new ScrollBar(Qt::Horizontal, &m_window);
        m_diameter->setGeometry(10, 130, 300, 20);
        m_diameter->setRange(0, 100);
        QObject::connect(m_picture, &Slider::valueReported, [this](int v) { m_scene.SetFrontXRayPictureX(float(v)); });
        QObject::connect(
            m_opening, &Slider::valueReported, [this](int v) { m_scene.SetArticulatorRotationAngle(float(v)); });
        QObject::connect(
            m_height, &DoubleSpinBox::valueReported, [this](double v) { m_scene.SetDrillGuideHeight(float(v)); });
        QObject::connect(
            m_diameter, &ScrollBar::valueReported, [this](int v) { m_scene.SetInsertDiameter(float(v) / 10.0f); });
        m_scene.AddObserver(&m_events);
        ASSERT_TRUE(ZelkTest::ShowActive(&m_window));
        ASSERT_TRUE(m_other->hasFocus());
    }
    void TearDown() override
    {
        m_scene.RemoveObserver(&m_events);
        HistoryManager::Instance().Clear();
    }

    // The handle's centre for a value, in the slider's coordinates.
    static QPoint HandleAt(const Slider* slider, int value)
    {
        const int length = slider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider);
        const int x = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, slider->width() - length);
        return QPoint(x + length / 2, slider->height() / 2);
    }
    static void MoveHeld(QWidget* widget, QPoint to)
    {
        QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // Pressed on the handle, moved one value at a time to each of the values, let go at the last;
    // between is called after each move.
    static void Drag(Slider* slider, const std::vector<int>& values, const std::function<void(int)>& between = {})
    {
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, HandleAt(slider, slider->value()));
        for (std::size_t i = 0; i < values.size(); ++i) {
            MoveHeld(slider, HandleAt(slider, values[i]));
            if (between)
                between(int(i));
        }
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, HandleAt(slider, values.back()));
    }
    static std::vector<int> Range(int from, int to)
    {
        std::vector<int> values;
        for (int v = from; v <= to; ++v)
            values.push_back(v);
        return values;
    }
    Events Seen() const { return Events(m_events.events.begin(), m_events.events.end()); }

    QWidget m_window;
    QLineEdit* m_other = nullptr;
    Slider* m_picture = nullptr;
    Slider* m_opening = nullptr;
    DoubleSpinBox* m_height = nullptr;
    ScrollBar* m_diameter = nullptr;
    Geometry m_scene;
    SceneTest::SceneEventRecorder m_events;
};

struct Field {
    const char* name;
    std::function<float(const GeometryParameters&)> value;
};

const Field kPicture { "front picture x", [](const GeometryParameters& p) { return p.frontXrayPlacement[1]; } };
const Field kOpening { "opening angle", [](const GeometryParameters& p) { return p.articulator.openingAngle; } };
const Field kHeight { "drill guide height", [](const GeometryParameters& p) { return p.additionalPoints.height; } };
const Field kDiameter { "insert diameter", [](const GeometryParameters& p) { return p.insertDiameter; } };

} // namespace

// One gesture of each control: one undo step whose undo gives the value from before the gesture
// back and whose redo the last one; what each change sends, and undo and redo, follow the field's
// rule (the modified mark only for what the study keeps).
TEST_F(ValueGestureUndoTest, EachGestureIsOneUndoStep)
{
    struct Row {
        const char* name;
        std::function<void()> gesture;
        Field field;
        Events events;
        Events undoEvents;
        int minimumChanges;
    };
    const Row rows[] = {
        { "a slider dragged over 20 values and released",
            [this] { Drag(m_picture, Range(11, 30)); }, kPicture, kEditEvents, kEditEvents, 20 },
        { "a slider of the jaw's pose dragged and released",
            [this] { Drag(m_opening, Range(1, 20)); }, kOpening, kPoseEvents, kEditEvents, 20 },
        { "a spin box typed into, stepped with the keys and left",
            [this] {
                QTest::mouseClick(m_height, Qt::LeftButton, Qt::NoModifier, QPoint(20, m_height->height() / 2));
                ASSERT_TRUE(m_height->hasFocus());
                QTest::keyClick(m_height, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(m_height, QStringLiteral("12"));
                QTest::keyClick(m_height, Qt::Key_Up);
                QTest::keyClick(m_height, Qt::Key_Up);
                QTest::keyClick(m_height, Qt::Key_Up);
                QTest::keyClick(m_height, Qt::Key_Down);
                m_other->setFocus(Qt::TabFocusReason);
            },
            kHeight, kOutlineEvents, kWorkingStateEvents, 4 },
        { "a scroll bar's handle dragged and released",
            [this] {
                QStyleOptionSlider option;
                option.initFrom(m_diameter);
                option.orientation = Qt::Horizontal;
                option.minimum = m_diameter->minimum();
                option.maximum = m_diameter->maximum();
                option.sliderPosition = option.sliderValue = m_diameter->value();
                option.pageStep = m_diameter->pageStep();
                option.singleStep = m_diameter->singleStep();
                const QRect handle = m_diameter->style()->subControlRect(
                    QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, m_diameter);
                QTest::mousePress(m_diameter, Qt::LeftButton, Qt::NoModifier, handle.center());
                for (int dx = 10; dx <= 150; dx += 10)
                    MoveHeld(m_diameter, handle.center() + QPoint(dx, 0));
                QTest::mouseRelease(m_diameter, Qt::LeftButton, Qt::NoModifier, handle.center() + QPoint(150, 0));
            },
            kDiameter, kEditEvents, kEditEvents, 5 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager& history = HistoryManager::Instance();
        history.Clear();
        m_picture->setValue(10);
        const float first = row.field.value(m_scene.GetParameters());
        history.Clear();
        m_events.events.clear();
        int changes = 0;
        float previous = first;
        const auto sample = [&] {
            const float now = row.field.value(m_scene.GetParameters());
            changes += now != previous;
            previous = now;
        };
        const QMetaObject::Connection counting[] = {
            QObject::connect(m_picture, &Slider::valueReported, sample),
            QObject::connect(m_opening, &Slider::valueReported, sample),
            QObject::connect(m_height, &DoubleSpinBox::valueReported, sample),
            QObject::connect(m_diameter, &ScrollBar::valueReported, sample),
        };
        row.gesture();
        for (const QMetaObject::Connection& c : counting)
            QObject::disconnect(c);
        const float last = row.field.value(m_scene.GetParameters());
        EXPECT_GE(changes, row.minimumChanges) << "the gesture passes its values on to the scene";
        EXPECT_NE(last, first);
        EXPECT_EQ(history.GetUndoCount(), 1) << "one gesture, one undo step";
        EXPECT_EQ(Seen(), row.events) << "what the changes sent";
        EXPECT_EQ(m_events.Count("Modified") > 0, row.events.count("Modified") > 0);

        m_events.events.clear();
        history.Undo();
        EXPECT_EQ(row.field.value(m_scene.GetParameters()), first) << "undo gives the first value back";
        EXPECT_EQ(Seen(), row.undoEvents) << "undo";
        m_events.events.clear();
        history.Redo();
        EXPECT_EQ(row.field.value(m_scene.GetParameters()), last) << "redo gives the last value back";
        EXPECT_EQ(Seen(), row.undoEvents) << "redo";
        m_other->setFocus(Qt::TabFocusReason);
    }
}

// Two sliders dragged one after the other are two steps, undone newest first.
TEST_F(ValueGestureUndoTest, TwoFieldsDraggedOneAfterTheOtherAreTwoSteps)
{
    Drag(m_picture, Range(1, 20));
    Drag(m_opening, Range(1, 20));
    Drag(m_opening, Range(21, 25));
    const GeometryParameters& p = m_scene.GetParameters();
    ASSERT_EQ(p.frontXrayPlacement[1], 20.0f);
    ASSERT_EQ(p.articulator.openingAngle, 25.0f);
    HistoryManager& history = HistoryManager::Instance();
    EXPECT_EQ(history.GetUndoCount(), 3) << "a new press of the same slider is a new gesture";
    history.Undo();
    EXPECT_EQ(p.articulator.openingAngle, 20.0f);
    history.Undo();
    EXPECT_EQ(p.articulator.openingAngle, 0.0f);
    EXPECT_EQ(p.frontXrayPlacement[1], 20.0f);
    history.Undo();
    EXPECT_EQ(p.frontXrayPlacement[1], 0.0f);
    history.Redo();
    history.Redo();
    EXPECT_EQ(p.frontXrayPlacement[1], 20.0f);
    EXPECT_EQ(p.articulator.openingAngle, 20.0f);
}

// A tool switched in the middle of a drag (a key pressed while the button is held) is a step of its
// own; the drag's changes before it and after it are one step each, so undo takes them back in turn.
TEST_F(ValueGestureUndoTest, ADragInterruptedByAToolSwitch)
{
    using Zelk::Geometry::PickTool;
    Drag(m_picture, Range(1, 20), [this](int moved) {
        if (moved == 9)
            m_scene.SwitchPickTool(PickTool::SplitObject);
    });
    const GeometryParameters& p = m_scene.GetParameters();
    ASSERT_EQ(p.frontXrayPlacement[1], 20.0f);
    HistoryManager& history = HistoryManager::Instance();
    ASSERT_EQ(history.GetUndoCount(), 3);
    history.Undo();
    EXPECT_EQ(p.frontXrayPlacement[1], 10.0f);
    EXPECT_EQ(m_scene.GetPickTool(), PickTool::SplitObject);
    history.Undo();
    EXPECT_NE(m_scene.GetPickTool(), PickTool::SplitObject);
    EXPECT_EQ(p.frontXrayPlacement[1], 10.0f);
    history.Undo();
    EXPECT_EQ(p.frontXrayPlacement[1], 0.0f);
    for (int i = 0; i < 3; ++i)
        history.Redo();
    EXPECT_EQ(p.frontXrayPlacement[1], 20.0f);
    EXPECT_EQ(m_scene.GetPickTool(), PickTool::SplitObject);
}

// Within one visit of a spin box, typing then stepping and leaving it records once; the next visit
// records anew.
TEST_F(ValueGestureUndoTest, EachVisitOfASpinBoxIsAStepOfItsOwn)
{
    HistoryManager& history = HistoryManager::Instance();
    for (int visit = 1; visit <= 2; ++visit) {
        QTest::mouseClick(m_height, Qt::LeftButton, Qt::NoModifier, QPoint(20, m_height->height() / 2));
        ASSERT_TRUE(m_height->hasFocus());
        QTest::keyClick(m_height, Qt::Key_Up);
        QTest::keyClick(m_height, Qt::Key_Up);
        m_other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(history.GetUndoCount(), visit);
    }
    EXPECT_EQ(m_scene.GetParameters().additionalPoints.height, 4.0f);
    history.Undo();
    EXPECT_EQ(m_scene.GetParameters().additionalPoints.height, 2.0f);
}
