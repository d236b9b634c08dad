/*
 * Exercises the card's input widgets with real mouse, keyboard and wheel events. Unticking a group
 * box resets the inputs below it, a check box colours its row label while hovered, and the spin
 * box reports values the user enters but not those set by code. Focus and hover changes arrive
 * through the event loop, so the tests wait for them before checking. Helpers work out where the
 * style draws a title's check box or a spin arrow, as neither is a widget of its own.
 */
#include "support/ActiveWindow.h"
#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/components/tabs/russiancard/RusianCheckBox.h"
#include "zelk/components/tabs/russiancard/RussianDoubleSpinBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using Zelk::Components::RusianCheckBox;
using Zelk::Components::RussianDoubleSpinBox;
using Zelk::Components::RussianGroupBox;

namespace {

// An optional section with one input of every kind, some of them nested two boxes deep.
struct Section {
    // Held by value and the ancestor of all the widgets below, which are therefore destroyed
    // together with the section.
    QWidget page;
    RussianGroupBox* box = nullptr;
    QCheckBox* check = nullptr;
    QLineEdit* line = nullptr;
    QSpinBox* spin = nullptr;
    QTextEdit* text = nullptr;
    QComboBox* combo = nullptr;
    RussianGroupBox* nested = nullptr; // ticked
    QCheckBox* deepCheck = nullptr; // inside the ticked nested box
    RussianGroupBox* unticked = nullptr; // stays unticked
    QLineEdit* untickedLine = nullptr;
    RussianDoubleSpinBox* measured = nullptr;

    Section()
    {
        auto* outer = new QVBoxLayout(&page);
        box = new RussianGroupBox(QStringLiteral("Section"), &page);
        box->setCheckable(true);
        box->setChecked(true);
        outer->addWidget(box);
        auto* layout = new QVBoxLayout(box);
        check = new QCheckBox(QStringLiteral("check"), box);
        line = new QLineEdit(box);
        spin = new QSpinBox(box);
        text = new QTextEdit(box);
        combo = new QComboBox(box);
        combo->addItems({ QStringLiteral("first"), QStringLiteral("second") });
        nested = new RussianGroupBox(QStringLiteral("Nested"), box);
        nested->setCheckable(true);
        nested->setChecked(true);
        auto* nestedLayout = new QVBoxLayout(nested);
        auto* inner = new QWidget(nested); // a plain widget in between: any depth counts
        auto* innerLayout = new QVBoxLayout(inner);
        deepCheck = new QCheckBox(QStringLiteral("deep"), inner);
        innerLayout->addWidget(deepCheck);
        nestedLayout->addWidget(inner);
        unticked = new RussianGroupBox(QStringLiteral("Unticked"), box);
        unticked->setCheckable(true);
        unticked->setChecked(false);
        auto* untickedLayout = new QVBoxLayout(unticked);
        untickedLine = new QLineEdit(unticked);
        untickedLayout->addWidget(untickedLine);
        measured = new RussianDoubleSpinBox(false, box);
        // Being a child of the box is not enough for a place in it: the layout assigns the
        // geometry, and the title click relies on a box of proper size.
        for (QWidget* widget : std::vector<QWidget*> { check, line, spin, text, combo, nested, unticked, measured })
            layout->addWidget(widget);
        // Every input starts with something other than its cleared state, or the clearing could
        // not be seen. That is why the combo box is on index 1, since 0 is what clearing leaves.
        check->setChecked(true);
        deepCheck->setChecked(true);
        line->setText(QStringLiteral("typed"));
        spin->setValue(7);
        text->setPlainText(QStringLiteral("notes"));
        combo->setCurrentIndex(1);
        measured->SetValue(12.5);
        page.resize(400, 600);
        page.show();
    }

    // The user clicks the title's check box.
    void ClickTitle()
    {
        // The style option is filled by hand because QGroupBox keeps its own initialiser
        // protected. The style then returns the check box's rectangle in the box's coordinates,
        // and a click at its centre goes through the normal event handling.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.features = QStyleOptionFrame::None;
        option.text = box->title();
        option.lineWidth = 1;
        const QRect rect = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, rect.center());
    }
};

} // namespace

TEST(RussianGroupBoxTest, UntickingClearsEveryInputAtAnyDepthAndTickingEnablesThem)
{
    Section section;
    section.ClickTitle();
    ASSERT_FALSE(section.box->isChecked());
    const struct {
        const char* name;
        // Evaluated after the click, as the lambdas hold the section by reference and read the
        // widgets when called.
        std::function<bool()> cleared;
    } inputs[] = {
        { "check box", [&] { return !section.check->isChecked(); } },
        { "line edit", [&] { return section.line->text().isEmpty(); } },
        { "integer spin box", [&] { return section.spin->value() == 0; } },
        { "text edit", [&] { return section.text->toPlainText().isEmpty(); } },
        { "combo box", [&] { return section.combo->currentIndex() == 0; } },
        { "nested box", [&] { return !section.nested->isChecked(); } },
        { "check box two levels down", [&] { return !section.deepCheck->isChecked(); } },
    };
    for (const auto& input : inputs)
        EXPECT_TRUE(input.cleared()) << input.name;
    // The exception to the clearing: the measured value survives although its group is unticked.
    EXPECT_DOUBLE_EQ(section.measured->value(), 12.5) << "double spin boxes keep their values";
    // The unticked box itself disables its children.
    EXPECT_FALSE(section.line->isEnabled());

    // The second click has to restore the enabled state without restoring any contents.
    section.ClickTitle();
    ASSERT_TRUE(section.box->isChecked());
    // Also the line edit inside the box that stays unticked; the check box behind a plain widget in
    // the unticked nested box stays greyed with that widget, which is no input.
    for (QWidget* widget : std::vector<QWidget*> { section.check, section.line, section.spin, section.text,
             section.combo, section.nested, section.unticked, section.untickedLine })
        EXPECT_TRUE(widget->isEnabled()) << widget->metaObject()->className();
    EXPECT_FALSE(section.unticked->isChecked());
    EXPECT_FALSE(section.nested->isChecked()) << "ticking enables, it does not tick again";
}

TEST(RussianGroupBoxTest, SetCheckedFalseClearsAlsoABoxThatIsNotCheckable)
{
    Section section;
    section.box->setCheckable(false);
    // This is the widget's own SetChecked, not Qt's setChecked. The box can't be unticked by a
    // click here, yet the call still clears the inputs.
    section.box->SetChecked(false);
    EXPECT_TRUE(section.line->text().isEmpty());
    EXPECT_FALSE(section.check->isChecked());
    EXPECT_EQ(section.spin->value(), 0);
    EXPECT_TRUE(section.line->isEnabled()) << "a plain frame disables nothing";
}

TEST(RusianCheckBoxTest, MarksItsLabelRedWhileTheMouseIsOverIt)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* label = new QLabel(QStringLiteral("Row"), &page);
    // A style that is visibly replaced: hovering overwrites the whole sheet, and leaving sets a
    // sheet of its own instead of bringing the blue back.
    label->setStyleSheet(QStringLiteral("color: blue;"));
    // Two boxes share one label, so either of them must mark it and unmark it again.
    auto* left = new RusianCheckBox(label, &page);
    auto* right = new RusianCheckBox(label, &page);
    auto* away = new QWidget(&page);
    // Gives the empty widget an area where the mouse can rest outside both boxes.
    away->setMinimumHeight(40);
    layout->addWidget(label);
    layout->addWidget(left);
    layout->addWidget(right);
    layout->addWidget(away);
    ASSERT_TRUE(ZelkTest::ShowActive(&page));
    for (RusianCheckBox* box : { left, right }) {
        QTest::mouseMove(box);
        // The enter event is delivered through the event loop, so the label may be read only once
        // the box knows that the mouse is over it.
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->underMouse(); }, ZelkTest::kEffectWaitMs));
        EXPECT_EQ(label->styleSheet(), QStringLiteral("background-color: red;"));
        EXPECT_FALSE(box->isChecked()) << "hovering changes nothing of the box";
        QTest::mouseMove(away);
        ASSERT_TRUE(QTest::qWaitFor([box] { return !box->underMouse(); }, ZelkTest::kEffectWaitMs));
        EXPECT_EQ(label->styleSheet(), QStringLiteral("background-color: none;"));
    }
}

namespace {

// Shows a spin box next to a line edit that can take the focus away from it. A fatal failure in
// SetUp makes the test framework skip the test body.
class SpinBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&page);
        box = new RussianDoubleSpinBox(false, &page);
        other = new QLineEdit(&page);
        layout->addWidget(box);
        layout->addWidget(other);
        ASSERT_TRUE(ZelkTest::ShowActive(&page));
    }
    // A failed ASSERT in here returns from this helper alone; the calling test goes on and is
    // still marked as failed.
    void Focus()
    {
        box->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([this] { return box->hasFocus(); }, ZelkTest::kEffectWaitMs));
    }
    // Asks the style where the up arrow is drawn. Button symbols and frame are copied from the box
    // because both influence the layout, and a wrong rectangle would send the press to the edit
    // field.
    QRect UpArrow() const
    {
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame
            | QStyle::SC_SpinBoxEditField;
        option.buttonSymbols = box->buttonSymbols();
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        option.frame = box->hasFrame();
        return box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box);
    }
    QWidget page;
    RussianDoubleSpinBox* box = nullptr;
    QLineEdit* other = nullptr;
};

} // namespace

TEST_F(SpinBoxTest, TypedValueIsReportedOnceWhenEditingFinishes)
{
    // Set before the spy is attached, so the spy starts from zero with a known value in the box.
    box->SetValue(3.0);
    QSignalSpy spy(box, &Zelk::Components::DoubleSpinBox::valueReported);
    Focus();
    // Selects the old text so that typing replaces it instead of being inserted into "3.0".
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12.5"));
    EXPECT_EQ(spy.count(), 0) << "nothing while typing";
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_DOUBLE_EQ(spy.at(0).at(0).toDouble(), 12.5);
}

TEST_F(SpinBoxTest, HeldArrowReportsEachStep)
{
    QSignalSpy spy(box, &Zelk::Components::DoubleSpinBox::valueReported);
    Focus();
    const QPoint arrow = UpArrow().center();
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, arrow);
    // Long enough for the button's repeat to step a few more times.
    QTest::qWait(1200);
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, arrow);
    // The box starts at 0, so value divided by step size is the number of steps made. Rounding
    // absorbs the floating-point error of repeated additions.
    const int steps = qRound(box->value() / box->singleStep());
    // At least two steps prove that the button repeated while held, which a single click would not
    // show.
    ASSERT_GE(steps, 2);
    ASSERT_EQ(spy.count(), steps);
    EXPECT_DOUBLE_EQ(spy.last().at(0).toDouble(), box->value());
}

TEST_F(SpinBoxTest, ValueSetByTheProgramIsNeverReported)
{
    QSignalSpy spy(box, &Zelk::Components::DoubleSpinBox::valueReported);
    Focus();
    box->SetValue(3.0);
    // Losing the focus ends editing and could cause a report, so the test takes the focus away
    // after the value was set by code.
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return other->hasFocus(); }, ZelkTest::kEffectWaitMs));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_DOUBLE_EQ(box->value(), 3.0);
}

TEST_F(SpinBoxTest, WheelLeavesTheValueAndGoesOnToThePage)
{
    box->SetValue(5.0);
    const QPoint centre = box->rect().center();
    // An angle delta of 120 is one notch of an ordinary wheel, enough for a plain spin box to
    // step.
    QWheelEvent wheel(QPointF(centre), QPointF(box->mapToGlobal(centre)), QPoint(), QPoint(0, 120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    // Delivered synchronously, so the accepted flag can be read from the local event right
    // afterwards.
    QApplication::sendEvent(box, &wheel);
    EXPECT_DOUBLE_EQ(box->value(), 5.0);
    EXPECT_FALSE(wheel.isAccepted()) << "left for the parent, so the page scrolls";
    // Strong focus covers clicking and tabbing but not the wheel, so scrolling over the box does
    // not move the focus into it.
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
}

TEST(RussianDoubleSpinBoxTest, RangesAndDecimals)
{
    const struct {
        bool negative;
        double minimum;
        double maximum;
    } cases[] = { { false, 0.0, 400.0 }, { true, -359.99, 359.99 } };
    for (const auto& c : cases) {
        RussianDoubleSpinBox box(c.negative, nullptr);
        // One decimal shown: the box keeps its limits to that decimal.
        EXPECT_NEAR(box.minimum(), c.minimum, 0.011) << c.negative;
        EXPECT_NEAR(box.maximum(), c.maximum, 0.011) << c.negative;
        EXPECT_EQ(box.decimals(), 1);
    }
}
