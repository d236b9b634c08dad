/*
 * Puts a measurement field between two line edits in a shown window and checks its focus, hover
 * and double-click signals, its size hint and its id. The fixture builds a new window for each
 * test, with the field read-only at first. The signals carry a pointer to the field, which the
 * tests read back from the spies to see who sent them.
 */
#include "support/ActiveWindow.h"
#include "zelk/components/controls/MeasurementEdit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using Zelk::Components::MeasurementEdit;

namespace {

// The parent counts the double clicks that reach it.
class CountingParent : public QWidget {
public:
    int doubleClicks = 0;

protected:
    // Qt passes a mouse event on to the parent only if the child leaves it unaccepted, so this
    // count shows whether the field let the double click through.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        ++doubleClicks;
        event->accept();
    }
};

// The window is a member by value and owns the three fields as children, so the raw pointers are
// never deleted here.
class MeasurementEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&parent);
        before = new QLineEdit(&parent);
        field = new MeasurementEdit(QStringLiteral("Tooth 11"), 0, &parent);
        field->setReadOnly(true);
        field->setText(QStringLiteral("8.5 mm wide"));
        after = new QLineEdit(&parent);
        // Tab follows the order in which the widgets were created, which is also the layout's:
        // before, field, after.
        for (QWidget* w : { static_cast<QWidget*>(before), static_cast<QWidget*>(field), static_cast<QWidget*>(after) })
            layout->addWidget(w);
        parent.resize(200, 120);
        // Focus changes reach widgets only in an active window, so setup stops here without one.
        ASSERT_TRUE(ZelkTest::ShowActive(&parent));
    }

    CountingParent parent;
    QLineEdit* before = nullptr;
    MeasurementEdit* field = nullptr;
    QLineEdit* after = nullptr;
};

} // namespace

TEST_F(MeasurementEditTest, FocusByClickAndByTabIsReportedOnceEachWay)
{
    QSignalSpy in(field, &MeasurementEdit::FocusIn);
    QSignalSpy out(field, &MeasurementEdit::FocusOut);

    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_TRUE(field->hasFocus());
    ASSERT_EQ(in.count(), 1);
    EXPECT_EQ(in.at(0).at(0).value<MeasurementEdit*>(), field);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(out.count(), 1);

    // The focus is already on the last edit, so this move must not add to the field's FocusOut
    // count.
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(in.count(), 2);
    EXPECT_EQ(out.count(), 1);
}

TEST_F(MeasurementEditTest, DoubleClickSelectsNoWordAndReachesTheParent)
{
    QSignalSpy clicks(field, &MeasurementEdit::DoubleClick);
    // A quarter of the way in lies on the text, where a plain QLineEdit would select a word.
    const QPoint onText(field->width() / 4, field->height() / 2);
    QTest::mouseDClick(field, Qt::LeftButton, Qt::NoModifier, onText);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).value<MeasurementEdit*>(), field);
    EXPECT_TRUE(field->selectedText().isEmpty());
    EXPECT_EQ(parent.doubleClicks, 1);
}

TEST_F(MeasurementEditTest, PointerInAndOutIsReportedOnceEachAlsoReadOnly)
{
    for (bool readOnly : { true, false }) {
        SCOPED_TRACE(readOnly ? "read-only" : "editable");
        field->setReadOnly(readOnly);
        // New spies for each pass start both counts at zero; the pass before left the pointer
        // outside the field, so it can enter again.
        QSignalSpy enter(field, &MeasurementEdit::HoverEnter);
        QSignalSpy leave(field, &MeasurementEdit::HoverLeave);
        QTest::mouseMove(field, field->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([this] { return field->underMouse(); }, ZelkTest::kEffectWaitMs));
        // A move within the field is no new entry; the short wait gives a stray signal time to
        // arrive before the counts are read.
        QTest::mouseMove(field, field->rect().center() + QPoint(3, 0));
        QTest::qWait(20);
        EXPECT_EQ(enter.count(), 1);
        EXPECT_EQ(leave.count(), 0);
        QTest::mouseMove(&parent, QPoint(2, 2));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !field->underMouse(); }, ZelkTest::kEffectWaitMs));
        EXPECT_EQ(enter.count(), 1);
        ASSERT_EQ(leave.count(), 1);
        EXPECT_EQ(leave.at(0).at(0).value<MeasurementEdit*>(), field);
    }
}

TEST_F(MeasurementEditTest, TheSizeHintLeavesTheSizeToTheOwner)
{
    EXPECT_EQ(field->sizeHint(), QSize(10, 0));
    // A hint computed from the content would grow with these 200 digits.
    field->setText(QString(200, QLatin1Char('8')));
    EXPECT_EQ(field->sizeHint(), QSize(10, 0));
}

TEST_F(MeasurementEditTest, ANewIdChangesWhatLaterSignalsCarryWithoutASignal)
{
    QSignalSpy in(field, &MeasurementEdit::FocusIn);
    field->SetId(136);
    EXPECT_EQ(in.count(), 0);
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_EQ(in.count(), 1);
    // The id is read through the pointer the signal carried, so it is the field's current one.
    EXPECT_EQ(in.at(0).at(0).value<MeasurementEdit*>()->GetId(), 136);
}
