/*
 * Sends synthetic mouse, key, enter and leave events to small control widgets and checks the state
 * they keep and the signals they emit. Most events go straight to the widget through
 * QApplication::sendEvent, which returns only after they are handled, so the checks can follow at
 * once without waiting. The group box and label tests send a move or an enter before a press, as a
 * real pointer would, since hover is part of what they check. Only the list with icons is shown in
 * an active window.
 */
#include "support/ActiveWindow.h"
#include "zelk/components/controls/CheckBox.h"
#include "zelk/components/controls/ClickableLabel.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/GroupButton.h"
#include "zelk/components/controls/LabelWidget.h"
#include "zelk/components/controls/LineEdit.h"
#include "zelk/components/controls/ListView.h"
#include "zelk/components/controls/ListWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zelk::Components;

namespace {

// With no button held, Qt delivers a move only to a widget that has mouse tracking on, so hover
// checks after this call also depend on the control enabling it. The event may live on the stack
// because sendEvent takes no ownership.
void MoveTo(QWidget* widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// No release follows, so a signal counted after this call was emitted on the press itself.
void PressAt(QWidget* widget, QPoint pos)
{
    QMouseEvent press(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

} // namespace

TEST(CommonControlsTest, ReadOnlyCheckBoxKeepsItsStateThroughClicks)
{
    CheckBox box(nullptr);
    box.resize(40, 20);
    box.setChecked(true);
    box.SetReadOnly(true);
    // The count is odd on purpose: if clicks did toggle the box, three would leave it unchecked,
    // while two or four would end at checked again and hide it.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    EXPECT_TRUE(box.isChecked());
    box.SetReadOnly(false);
    // The same click at the same point now toggles, which shows that the clicks above did hit the
    // box and were held back by the read-only state.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    EXPECT_FALSE(box.isChecked());
}

TEST(CommonControlsTest, GroupBoxFoldsFromItsTitleStripAndUnfoldsAnywhere)
{
    // The sheet belongs to the class, not to one box. It must not be empty, because the checks
    // below tell a hovered box from one that is not by this sheet against an empty one.
    GroupBox::SetHoverStyleSheet(QStringLiteral("QGroupBox{ border: 1px solid red; }"));
    GroupBox box(QStringLiteral("Group"), nullptr);
    box.resize(200, 120);
    QSignalSpy folds(&box, &GroupBox::ColapseChanged);

    // Without a content widget a click on the title still signals, and nothing folds.
    MoveTo(&box, QPoint(50, 5));
    EXPECT_TRUE(box.IsHovered());
    EXPECT_EQ(box.styleSheet(), GroupBox::GetHoverStyleSheet());
    PressAt(&box, QPoint(50, 5));
    EXPECT_EQ(folds.size(), 1);
    EXPECT_TRUE(box.IsExpanded());

    // Declared after its parent, so it is destroyed first and takes itself off the parent's child
    // list; in the reverse order the parent would delete a stack object.
    QWidget content(&box);
    box.SetContentWidget(&content);
    // Expanded: 12 pixels or more below the top do nothing.
    MoveTo(&box, QPoint(50, 12));
    EXPECT_FALSE(box.IsHovered());
    EXPECT_TRUE(box.styleSheet().isEmpty());
    PressAt(&box, QPoint(50, 12));
    EXPECT_EQ(folds.size(), 1);
    // Row 11 is the last one of the title strip: the same press one pixel lower was ignored just
    // above.
    MoveTo(&box, QPoint(50, 11));
    PressAt(&box, QPoint(50, 11));
    EXPECT_FALSE(box.IsExpanded());
    // The box itself is never shown, so isVisible() would be false folded or not; isVisibleTo asks
    // only about the state relative to the box.
    EXPECT_FALSE(content.isVisibleTo(&box));

    // Collapsed: entering anywhere arms it, leaving clears the style.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&box, &enter);
    EXPECT_TRUE(box.IsHovered());
    // At y = 80 this press would do nothing on an expanded box.
    PressAt(&box, QPoint(50, 80));
    EXPECT_TRUE(box.IsExpanded());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&box, &leave);
    EXPECT_FALSE(box.IsHovered());
    EXPECT_TRUE(box.styleSheet().isEmpty());
    // One signal each for the press without content, the fold and the unfold; the press at row 12
    // added none.
    EXPECT_EQ(folds.size(), 3);
}

TEST(CommonControlsTest, GroupButtonAllowsAtMostOneCheckedAndUnchecksTheCheckedOne)
{
    QWidget parent;
    GroupButton group(&parent);
    QPushButton a(&parent), b(&parent), c(&parent);
    for (QPushButton* button : { &a, &b, &c }) {
        button->setCheckable(true);
        group.addButton(button);
    }
    a.click();
    EXPECT_TRUE(a.isChecked());
    b.click();
    EXPECT_FALSE(a.isChecked());
    EXPECT_TRUE(b.isChecked());
    // Clicking the checked button clears it and leaves none checked, where an exclusive
    // QButtonGroup would keep it checked.
    b.click();
    EXPECT_FALSE(a.isChecked() || b.isChecked() || c.isChecked());
}

TEST(CommonControlsTest, RightAlignedLabelIsHoveredOnlyOverItsText)
{
    LabelWidget label;
    label.SetText(QStringLiteral("link"));
    label.SetRightAligned(true);
    label.resize(100, 30);
    label.grab(); // paints once, which measures the text
    // The positions below count back from a right edge at x = 100, so the width has to be 100
    // whatever the painting did to it.
    label.resize(100, 30);
    const int textWidth = label.GetTextRect().width();
    ASSERT_GT(textWidth, 0);
    // A text at most 89 wide starts at x = 11 or later, which keeps the point x = 10 used at the
    // end outside it.
    ASSERT_LT(textWidth, 90);
    QSignalSpy clicks(&label, &LabelWidget::Clicked);
    // For a text 30 wide, x = 69 is the last pixel outside it and x = 70 the first inside.
    MoveTo(&label, QPoint(100 - textWidth - 1, 5));
    EXPECT_FALSE(label.IsHovered());
    PressAt(&label, QPoint(100 - textWidth - 1, 5));
    EXPECT_EQ(clicks.size(), 0);
    MoveTo(&label, QPoint(100 - textWidth, 5));
    EXPECT_TRUE(label.IsHovered());
    PressAt(&label, QPoint(100 - textWidth, 5));
    EXPECT_EQ(clicks.size(), 1);
    label.SetClickable(false);
    // This point is off the text, so a clickable label would lose its hover here; the flag staying
    // true shows the move was ignored.
    MoveTo(&label, QPoint(10, 5));
    EXPECT_TRUE(label.IsHovered()) << "a label that is not clickable ignores the pointer";
}

TEST(CommonControlsTest, ShortcutFieldShowsTheCombination)
{
    QCheckBox shift, ctrl, alt;
    // The field works with the three boxes through pointers, so they are declared first and
    // outlive it.
    LineEdit field(&shift, &ctrl, &alt);
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        const char* shown;
    } rows[] = {
        { Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "S", "Shift+Ctrl+S" },
        { Qt::Key_Exclam, Qt::ShiftModifier, "!", "Shift+1" },
        { Qt::Key_A, Qt::AltModifier, "a", "Alt+A" },
        // No text: the field keeps what it showed.
        { Qt::Key_F5, Qt::NoModifier, "", "Alt+A" },
    };
    // The rows share one field and run in order: the last expects the text left by the one before
    // it.
    for (const auto& row : rows) {
        QKeyEvent event(QEvent::KeyPress, row.key, row.modifiers, QLatin1String(row.text));
        QApplication::sendEvent(&field, &event);
        EXPECT_EQ(field.text(), QLatin1String(row.shown)) << row.shown;
    }
    // Alt stays checked although the F5 event carried no modifiers, so a key without text leaves
    // the boxes alone too.
    EXPECT_TRUE(alt.isChecked());
    EXPECT_FALSE(shift.isChecked());
}

TEST(CommonControlsTest, LabelsAndListsEmitTheirMouseEvents)
{
    ClickableLabel label(nullptr);
    // Pointer arguments: counted by connections rather than spies.
    int pressed = 0, entered = 0;
    QObject::connect(&label, &ClickableLabel::mousePressed, [&](QMouseEvent*) { ++pressed; });
    QObject::connect(&label, &ClickableLabel::mouseEntered, [&](QEvent*) { ++entered; });
    QTest::mousePress(&label, Qt::LeftButton);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&label, &enter);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(entered, 1);

    ListView view;
    EXPECT_EQ(view.sizeHint(), QSize(200, 100));
    QSignalSpy viewDouble(&view, &ListView::mouseDoubleClicked);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Item views receive their mouse events through the viewport, not the view itself.
    QApplication::sendEvent(view.viewport(), &doubleClick);
    EXPECT_EQ(viewDouble.size(), 1);

    ListWidget list(nullptr);
    list.resize(200, 200);
    EXPECT_EQ(list.sizeHint(), QSize(150, 0));
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    list.addItem(new QListWidgetItem(QIcon(picture), QStringLiteral("first")));
    list.addItem(new QListWidgetItem(QIcon(picture), QStringLiteral("second")));
    ASSERT_TRUE(ZelkTest::ShowActive(&list));
    // The second row does not start at the top, so an icon rectangle that left out the row's
    // offset would fail the check below.
    QListWidgetItem* second = list.item(1);
    const QRect icon = GetItemDecorationRect(&list, second);
    const QRect row = list.visualItemRect(second);
    EXPECT_FALSE(icon.isEmpty());
    EXPECT_TRUE(row.contains(icon.center())) << "the icon lies on its item's row";
    EXPECT_TRUE(GetItemDecorationRect(nullptr, second).isNull());
    int activated = 0, listDouble = 0;
    QObject::connect(&list, &QListWidget::itemDoubleClicked, [&](QListWidgetItem*) { ++activated; });
    // Named like the QWidget handler, but used here as a signal, the only kind of member connect
    // can listen to.
    QObject::connect(&list, &ListWidget::mouseDoubleClickEvent, [&](QMouseEvent*) { ++listDouble; });
    // The row's centre is on an item, where a plain QListWidget would emit itemDoubleClicked; only
    // there does a count of zero mean anything.
    QMouseEvent onItem(QEvent::MouseButtonDblClick, row.center(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &onItem);
    EXPECT_EQ(listDouble, 1);
    EXPECT_EQ(activated, 0) << "the list's own double-click handling does not run";
}
