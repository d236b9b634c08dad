#include "support/ActiveWindow.h"
#include "zelk/components/controls/ComboBox.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/controls/SliderOnlyWhenReleased.h"
#include "zelk/components/controls/SpinBox.h"
#include "zelk/components/controls/TextEdit.h"
#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryManager.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using Zelk::Components::ComboBox;
using Zelk::Components::DoubleSpinBox;

namespace {

void FocusIn(QWidget* widget, Qt::FocusReason reason)
{
    QFocusEvent event(QEvent::FocusIn, reason);
    QApplication::sendEvent(widget, &event);
}

void FocusOut(QWidget* widget)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

// A change that records nothing but its step.
class EmptyCommand : public Zelk::History::HistoryCommand {
public:
    EmptyCommand() : HistoryCommand(nullptr) { }
    void Prepare() override { }
    void SwapState() override { }
    void Finish() override { }
    void Discard() override { }
};

// Each report of a control recorded as the scene's setters record it, an undo step of its own that
// the control's gesture merges; after each report, the number of undo steps so far.
class ReportSteps : public QObject {
public:
    template <class Control, class Signal>
    ReportSteps(Control* control, Signal signal)
    {
        Zelk::History::HistoryManager::Instance().Clear();
        connect(control, signal, this, [this] {
            Zelk::History::HistoryManager::Instance().AddCommand(new EmptyCommand);
            steps.push_back(Zelk::History::HistoryManager::Instance().GetUndoCount());
        });
    }
    ~ReportSteps() override { Zelk::History::HistoryManager::Instance().Clear(); }
    std::vector<int> steps;
};

} // namespace

TEST(ValueControlsTest, ComboBoxChangesOfOneVisitAreOneStep)
{
    ComboBox box(nullptr);
    box.addItems({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    QSignalSpy spy(&box, &ComboBox::indexReported);
    ReportSteps recorded(&box, &ComboBox::indexReported);
    box.setCurrentIndex(1);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);

    FocusIn(&box, Qt::MouseFocusReason);
    box.setCurrentIndex(2);
    box.setCurrentIndex(0);
    // Focus coming back from the drop-down list is the same visit.
    FocusIn(&box, Qt::PopupFocusReason);
    box.setCurrentIndex(1);
    FocusIn(&box, Qt::TabFocusReason);
    box.setCurrentIndex(2);
    EXPECT_EQ(recorded.steps, (std::vector<int> { 1, 2, 2, 2, 3 }));
}

TEST(ValueControlsTest, SpinBoxReportsArrowStepsAtOnceAndTypingWhenEditingEnds)
{
    DoubleSpinBox box(nullptr);
    box.setRange(-100.0, 100.0);
    box.setDecimals(6);
    box.setSingleStep(0.5);
    box.show();
    QSignalSpy spy(&box, &DoubleSpinBox::valueReported);
    ReportSteps recorded(&box, &DoubleSpinBox::valueReported);

    FocusIn(&box, Qt::MouseFocusReason);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&box, Qt::Key_Up);
    ASSERT_EQ(spy.size(), 3);
    EXPECT_EQ(recorded.steps, (std::vector<int> { 1, 1, 1 }));
    EXPECT_DOUBLE_EQ(spy.at(2).at(0).toDouble(), 1.5);

    // Typed text: nothing while typing, one report on Return, none for Return without a change.
    spy.clear();
    FocusIn(&box, Qt::MouseFocusReason);
    box.findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(&box, QStringLiteral("7.25"));
    EXPECT_EQ(spy.size(), 0);
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_DOUBLE_EQ(spy.at(0).at(0).toDouble(), 7.25);
    EXPECT_EQ(recorded.steps.back(), 2) << "a new visit, a new step";
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(spy.size(), 1);
    // Return finished the editing: the next step of the keys is a step of its own.
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(recorded.steps.back(), 3);
    spy.clear();

    // Changes within 0.00001 of the last report are never reported.
    box.findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(&box, QStringLiteral("7.250008"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(spy.size(), 1);
}

namespace {

// The integer box with its up button's rectangle, where a user presses it.
class SteppedSpinBox : public Zelk::Components::SpinBox {
public:
    SteppedSpinBox()
        : SpinBox(nullptr)
    {
    }
    QRect UpButton() const
    {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
    }
};

} // namespace

TEST(ValueControlsTest, IntegerSpinBoxReportsTypedDigitsOnceAndHeldStepsEachTime)
{
    SteppedSpinBox box;
    box.setRange(0, 1000);
    box.show();
    QSignalSpy spy(&box, &Zelk::Components::SpinBox::valueReported);
    ReportSteps recorded(&box, &Zelk::Components::SpinBox::valueReported);

    // The program's value, set before the visit, is where the user starts.
    box.setValue(5);
    FocusIn(&box, Qt::MouseFocusReason);
    box.findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(&box, QStringLiteral("12"));
    EXPECT_EQ(spy.size(), 0) << "nothing while the digits are typed";
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 12);
    EXPECT_EQ(recorded.steps, (std::vector<int> { 1 }));
    box.findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(&box, QStringLiteral("12"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(spy.size(), 1) << "the value last reported is not reported again";
    FocusOut(&box);
    box.setValue(40);
    EXPECT_EQ(spy.size(), 1) << "the program's values are never reported";

    // A held step button reports every repeat, all in one step of a new visit.
    QApplication::setActiveWindow(&box);
    box.setFocus();
    ZelkTest::WaitForEffect([&] { return bool(box.hasFocus()); });
    ASSERT_TRUE(box.hasFocus());
    spy.clear();
    const QPoint up = box.UpButton().center();
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, up);
    ZelkTest::WaitForEffect([&] { return bool(spy.size() >= 3); });
    ASSERT_TRUE(spy.size() >= 3);
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, up);
    const int reports = spy.size();
    for (int i = 0; i < reports; ++i)
        EXPECT_EQ(spy.at(i).at(0).toInt(), 41 + i);
    std::vector<int> steps(static_cast<std::size_t>(reports) + 1, 2);
    steps[0] = 1;
    EXPECT_EQ(recorded.steps, steps) << "the typed value's step, then one for the held button";
    EXPECT_EQ(box.value(), 40 + reports);
}

TEST(ValueControlsTest, AStepBackFromAValueTheProgramSetIsReported)
{
    // The user steps 3 to 2 in the box, an undo sets 3 again while the box keeps the focus, and the
    // user steps down once more: the box shows 2, and so must the value the program goes by.
    SteppedSpinBox box;
    box.setRange(0, 10);
    box.setValue(3);
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    ZelkTest::WaitForEffect([&] { return bool(box.hasFocus()); });
    ASSERT_TRUE(box.hasFocus());
    QSignalSpy spy(&box, &Zelk::Components::SpinBox::valueReported);
    QTest::keyClick(&box, Qt::Key_Down);
    ASSERT_EQ(spy.size(), 1);
    box.setValue(3);
    EXPECT_EQ(spy.size(), 1) << "the program's value is not reported";
    QTest::keyClick(&box, Qt::Key_Down);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 2);
    EXPECT_EQ(box.value(), 2);
}

TEST(ValueControlsTest, SpinBoxValuesSetByTheProgramAreNeverReported)
{
    DoubleSpinBox box(nullptr);
    box.setRange(0.0, 10.0);
    box.show();
    QSignalSpy spy(&box, &DoubleSpinBox::valueReported);
    FocusIn(&box, Qt::MouseFocusReason);
    box.SetValue(4.0);
    FocusOut(&box);
    box.SetValue(25.0); // clamped to 10
    emit box.editingFinished();
    EXPECT_EQ(spy.size(), 0);
    EXPECT_DOUBLE_EQ(box.value(), 10.0);
}

namespace {

// A slider of 0 to 100 in a shown window, dragged with the mouse as the user does: pressed on its
// handle, moved with the button held and let go.
class SliderDragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_window.resize(300, 120);
        // First in the focus chain: the window's first focus goes here, not to the slider.
        m_other = new QLineEdit(&m_window);
        m_other->setGeometry(10, 60, 100, 30);
        m_slider = new Zelk::Components::Slider(Qt::Horizontal, &m_window);
        m_slider->setGeometry(10, 10, 240, 30);
        m_slider->setRange(0, 100);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window, ZelkTest::kEffectWaitMs));
    }
    // The handle's centre for a value, in slider coordinates.
    QPoint HandleAt(int value) const
    {
        const int length = m_slider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, m_slider);
        const int x = QStyle::sliderPositionFromValue(0, 100, value, m_slider->width() - length);
        return QPoint(x + length / 2, m_slider->height() / 2);
    }
    template <class T> static void Drag(T* widget, QPoint from, QPoint to)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
    }
    void DragSlider(int to) { Drag(m_slider, HandleAt(m_slider->value()), HandleAt(to)); }

    QWidget m_window;
    Zelk::Components::Slider* m_slider = nullptr;
    QLineEdit* m_other = nullptr;
};

// Each drag is one undo step, from the press to the release; keys while the slider keeps the focus
// after a drag are one more; a value set by the program outside a gesture is a step of its own.
TEST_F(SliderDragTest, OneUndoStepPerDrag)
{
    QSignalSpy spy(m_slider, &Zelk::Components::Slider::valueReported);
    ReportSteps recorded(m_slider, &Zelk::Components::Slider::valueReported);
    ASSERT_TRUE(m_other->hasFocus());
    m_slider->setValue(10);
    ASSERT_EQ(recorded.steps, (std::vector<int> { 1 }));

    DragSlider(40);
    ASSERT_TRUE(m_slider->hasFocus());
    EXPECT_EQ(m_slider->value(), 40);
    EXPECT_EQ(recorded.steps.back(), 2);
    DragSlider(70);
    EXPECT_EQ(m_slider->value(), 70);
    EXPECT_EQ(recorded.steps.back(), 3) << "a new press, a new step";
    const std::size_t dragged = recorded.steps.size();
    QTest::keyClick(m_slider, Qt::Key_Right);
    QTest::keyClick(m_slider, Qt::Key_Right);
    ASSERT_EQ(recorded.steps.size(), dragged + 2);
    EXPECT_EQ(recorded.steps.back(), 4) << "the keys after the release, one step";

    m_other->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(m_other->hasFocus());
    QTest::keyClick(m_other, Qt::Key_A);
    spy.clear();
    DragSlider(20);
    EXPECT_FALSE(spy.isEmpty());
    EXPECT_EQ(recorded.steps.back(), 5);
}

// The wheel over a slider that the user has not picked is left for the page around it; once a
// click has given the slider the focus, the wheel moves it. A wheel never gives it the focus.
TEST_F(SliderDragTest, TheWheelMovesOnlyAPickedSlider)
{
    m_slider->setValue(50);
    const auto wheel = [this] {
        const QPoint at = HandleAt(0);
        QWheelEvent event(QPointF(at), QPointF(m_slider->mapToGlobal(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_slider, &event);
        return event.isAccepted();
    };
    ASSERT_TRUE(m_other->hasFocus());
    EXPECT_FALSE(wheel()) << "left for the page";
    EXPECT_EQ(m_slider->value(), 50);
    EXPECT_FALSE(m_slider->hasFocus());

    QTest::mouseClick(m_slider, Qt::LeftButton, Qt::NoModifier, HandleAt(50));
    ASSERT_TRUE(m_slider->hasFocus());
    EXPECT_TRUE(wheel());
    EXPECT_GT(m_slider->value(), 50);
}

// A page of boxes scrolled with the wheel, the pointer over a box: the box keeps its value and leaves
// the wheel for the page (the application hands an unaccepted wheel on to the scroll area). Once a click has given a box the focus, the wheel steps it; a wheel never gives
// it the focus. The same for both kinds of box.
TEST(ValueControlsTest, TheWheelStepsOnlyAPickedSpinBox)
{
    const struct {
        const char* kind;
        std::function<QAbstractSpinBox*(QWidget*)> make;
        std::function<double(QAbstractSpinBox*)> value;
    } kinds[] = {
        { "decimal", [](QWidget* page) {
             auto* box = new Zelk::Components::DoubleSpinBox(page);
             box->setRange(0.0, 10.0);
             box->SetValue(0.25);
             box->setSingleStep(0.05);
             return box;
         },
            [](QAbstractSpinBox* box) { return static_cast<QDoubleSpinBox*>(box)->value(); } },
        { "whole", [](QWidget* page) {
             auto* box = new Zelk::Components::SpinBox(page);
             box->setRange(0, 10);
             box->setValue(3);
             return box;
         },
            [](QAbstractSpinBox* box) { return double(static_cast<QSpinBox*>(box)->value()); } },
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        QScrollArea area;
        area.resize(300, 200);
        auto* page = new QWidget;
        page->resize(280, 1200);
        auto* other = new QLineEdit(page);
        other->setGeometry(10, 10, 100, 30);
        QAbstractSpinBox* box = k.make(page);
        box->setGeometry(10, 120, 120, 30);
        area.setWidget(page);
        area.show();
        area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area, ZelkTest::kEffectWaitMs));
        other->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(other->hasFocus());
        const double before = k.value(box);
        const QPoint at = box->rect().center();
        const auto wheel = [&] {
            QWheelEvent event(QPointF(at), QPointF(box->mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &event);
            return event.isAccepted();
        };
        EXPECT_FALSE(wheel()) << "left for the page";
        EXPECT_EQ(k.value(box), before);
        EXPECT_FALSE(box->hasFocus());

        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_TRUE(box->hasFocus());
        EXPECT_TRUE(wheel());
        EXPECT_LT(k.value(box), before) << "a picked box steps down";
    }
}

// The release slider tells every release over it, with the value then, changed or not.
TEST_F(SliderDragTest, ReleaseSliderTellsEveryRelease)
{
    auto* slider = new Zelk::Components::SliderOnlyWhenReleased(Qt::Horizontal, &m_window);
    slider->setGeometry(10, 10, 240, 30);
    slider->setRange(0, 100);
    slider->show();
    m_slider->hide();
    QSignalSpy spy(slider, &Zelk::Components::SliderOnlyWhenReleased::valueChangedOnRelease);
    QSignalSpy moves(slider, &QSlider::valueChanged);
    Drag(slider, HandleAt(0), HandleAt(60));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), slider->value());
    EXPECT_GT(slider->value(), 0);
    const int value = slider->value();
    Drag(slider, HandleAt(value), HandleAt(value));
    ASSERT_EQ(spy.size(), 2) << "also without a change";
    EXPECT_EQ(spy.at(1).at(0).toInt(), value);
}

TEST(ValueControlsTest, ReportTextAsksForNoWidth)
{
    Zelk::Components::TextEdit text(nullptr);
    EXPECT_EQ(text.sizeHint(), QSize(150, 0));
}

} // namespace
