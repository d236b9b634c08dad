/*
 * Checks the flag that ComboBox and DoubleSpinBox send beside the value in their change signals.
 * The flag is true for the first reported change after focus arrives and false for the ones that
 * follow until a new visit begins. Focus events are sent straight to the widget, so no test
 * depends on the window system giving it real focus. QSignalSpy records the reports, with the
 * value as argument 0 and the flag as argument 1.
 */
#include "zelk/components/ComboBox.h"
#include "zelk/components/DoubleSpinBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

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

// The flags of every report so far.
std::vector<bool> Flags(const QSignalSpy& spy)
{
    std::vector<bool> flags;
    for (const QList<QVariant>& call : spy)
        flags.push_back(call.at(1).toBool());
    return flags;
}

} // namespace

TEST(ValueControlsTest, ComboBoxArmsOnlyForTheFirstChangeOfAVisit)
{
    ComboBox box(nullptr);
    box.addItems({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    // The overload has to be named because the Qt base class has its own currentIndexChanged
    // signals without the flag.
    QSignalSpy spy(&box, QOverload<int, bool>::of(&ComboBox::currentIndexChanged));
    box.setCurrentIndex(1);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
    EXPECT_FALSE(spy.at(0).at(1).toBool()) << "a change by the program before any focus records nothing";

    FocusIn(&box, Qt::MouseFocusReason);
    box.setCurrentIndex(2);
    box.setCurrentIndex(0);
    // Focus coming back from the drop-down list is the same visit.
    FocusIn(&box, Qt::PopupFocusReason);
    box.setCurrentIndex(1);
    FocusIn(&box, Qt::TabFocusReason);
    box.setCurrentIndex(2);
    // In order: index 1 before any focus, 2 and 0 in the mouse visit, 1 after the popup's focus,
    // and 2 after the Tab focus, which starts a new visit.
    EXPECT_EQ(Flags(spy), (std::vector<bool> { false, true, false, false, true }));
}

TEST(ValueControlsTest, SpinBoxReportsArrowStepsAtOnceAndTypingWhenEditingEnds)
{
    DoubleSpinBox box(nullptr);
    box.setRange(-100.0, 100.0);
    box.setDecimals(6);
    box.setSingleStep(0.5);
    box.show();
    QSignalSpy spy(&box, QOverload<double, bool>::of(&DoubleSpinBox::valueChanged));

    FocusIn(&box, Qt::MouseFocusReason);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&box, Qt::Key_Up);
    ASSERT_EQ(spy.size(), 3);
    EXPECT_EQ(Flags(spy), (std::vector<bool> { true, false, false }));
    EXPECT_DOUBLE_EQ(spy.at(2).at(0).toDouble(), 1.5);

    // Typed text: nothing while typing, one report on Return, none for Return without a change.
    spy.clear();
    FocusIn(&box, Qt::MouseFocusReason);
    // With all text selected, the typed number replaces the old value instead of being inserted
    // into it.
    box.findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(&box, QStringLiteral("7.25"));
    EXPECT_EQ(spy.size(), 0);
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_DOUBLE_EQ(spy.at(0).at(0).toDouble(), 7.25);
    EXPECT_TRUE(spy.at(0).at(1).toBool());
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(spy.size(), 1);

    // Changes within 0.00001 of the last report are never reported.
    box.findChild<QLineEdit*>()->selectAll();
    // 7.250008 lies 0.000008 from the last report. The six decimals set above are what let the box
    // take this text unrounded.
    QTest::keyClicks(&box, QStringLiteral("7.250008"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(spy.size(), 1);
}

TEST(ValueControlsTest, SpinBoxValuesSetByTheProgramAreNeverReported)
{
    DoubleSpinBox box(nullptr);
    box.setRange(0.0, 10.0);
    box.show();
    QSignalSpy spy(&box, QOverload<double, bool>::of(&DoubleSpinBox::valueChanged));
    FocusIn(&box, Qt::MouseFocusReason);
    box.SetValue(4.0);
    FocusOut(&box);
    box.SetValue(25.0); // clamped to 10
    // Emitted by hand, so that an end of editing follows a value the program set; even then
    // nothing is reported.
    emit box.editingFinished();
    EXPECT_EQ(spy.size(), 0);
    EXPECT_DOUBLE_EQ(box.value(), 10.0);
}
