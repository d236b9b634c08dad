// The picture viewers outside the main window: the list dialog's stepping, zoom and keys, the
// dragged scroll area, the single-picture canvas and the picture with its description.
#include "support/ActiveWindow.h"
#include "zelk/components/controls/MyScrollArea.h"
#include "zelk/components/pictures/ViewPictureWidgetFloating.h"
#include "zelk/components/tabs/pictures/ViewPicturesListFloatingDialog.h"
#include "zelk/components/views/ScaledViewPictureWidget.h"
#include "zelk/components/views/ViewPictureWidgetWithDescription.h"
#include "zelk/images/InternalImage.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

using Zelk::Components::MyScrollArea;
using Zelk::Components::ViewPictureWidgetFloating;
using Zelk::Components::ViewPictureWidgetWithDescription;
using Zelk::Components::ViewPicturesListFloatingDialog;
using Zelk::Images::InternalImage;

namespace {

// The caller owns the picture. EXPECT is used because an ASSERT does not compile in a function
// that returns a value; a failed load is recorded and the picture is returned as it is.
std::unique_ptr<InternalImage> SolidPicture(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    auto picture = std::make_unique<InternalImage>(1);
    EXPECT_TRUE(picture->LoadFromImage(image, L"picture", L"", false, false));
    return picture;
}

// Three pictures of different widths, so the label tells which one is shown.
struct ThreePictures {
    // Each picture sits on the heap under its own unique_ptr, so the raw pointers stay valid while
    // owned grows. They are borrowed: declare this struct before the dialog that uses them, so
    // that it is destroyed after it.
    ThreePictures()
    {
        for (int width : { 40, 60, 80 }) {
            owned.push_back(SolidPicture(width, 30, Qt::green));
            pictures.push_back(owned.back().get());
        }
    }
    std::vector<std::unique_ptr<InternalImage>> owned;
    std::vector<InternalImage*> pictures;
};

// Sends one wheel turn at the widget's centre. The amount goes in the angle delta, where 120 is
// one notch of a common wheel. sendEvent delivers before it returns, so the zoom can be read on
// the next line.
void TurnWheel(QWidget* widget, int delta)
{
    const QPoint at(widget->width() / 2, widget->height() / 2);
    QWheelEvent event(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    // A move names no button as its cause; the held ones go separately in buttons. A drag step
    // therefore passes Qt::LeftButton there, and a release passes Qt::NoButton, since Qt leaves
    // the released button out of that state.
    QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

int ShownWidth(const ViewPicturesListFloatingDialog& dialog)
{
    // A label without a pixmap gives a null one of width 0, which the broken-picture check relies
    // on.
    return dialog.GetPictureLabel()->pixmap(Qt::ReturnByValue).width();
}

} // namespace

TEST(ViewPicturesListFloatingDialogTest, StepsRoundTheListAndResetsTheZoom)
{
    ThreePictures list;
    ViewPicturesListFloatingDialog dialog(list.pictures, 2, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    EXPECT_EQ(ShownWidth(dialog), 80);
    const auto buttons = dialog.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    QPushButton* previous = buttons[0]->text() == "<" ? buttons[0] : buttons[1];
    QPushButton* next = previous == buttons[0] ? buttons[1] : buttons[0];

    // 240 is two notches of 0.05, so the zoom goes from 1.0 to 1.1 and the picture 80 wide is
    // shown 88 wide.
    TurnWheel(&dialog, 240);
    EXPECT_FLOAT_EQ(dialog.GetZoom(), 1.1f);
    EXPECT_EQ(ShownWidth(dialog), 88);
    // ">" on the last picture shows the first, at zoom 1 again.
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(dialog.GetCurrentIndex(), 0);
    EXPECT_FLOAT_EQ(dialog.GetZoom(), 1.0f);
    // 40 and not 44: the zoom of 1.1 is not carried over to the next picture.
    EXPECT_EQ(ShownWidth(dialog), 40);
    // "<" on the first shows the last.
    QTest::mouseClick(previous, Qt::LeftButton);
    EXPECT_EQ(dialog.GetCurrentIndex(), 2);
}

TEST(ViewPicturesListFloatingDialogTest, WheelZoomsByWholeNotchesWithinItsLimitsAndLeavesTheWindowWhereItIs)
{
    ThreePictures list;
    ViewPicturesListFloatingDialog dialog(list.pictures, 0, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    const QRect placed = dialog.geometry();
    TurnWheel(&dialog, 119);
    EXPECT_FLOAT_EQ(dialog.GetZoom(), 1.0f);
    // At 0.05 a notch, 1.0 to 15 takes 280 turns and 15 down to 0.5 takes 290. 400 turns each way
    // run past both limits, so the values read are the clamped ones.
    for (int i = 0; i < 400; ++i)
        TurnWheel(&dialog, 120);
    EXPECT_FLOAT_EQ(dialog.GetZoom(), 15.0f);
    for (int i = 0; i < 400; ++i)
        TurnWheel(&dialog, -120);
    EXPECT_FLOAT_EQ(dialog.GetZoom(), 0.5f);
    EXPECT_EQ(dialog.geometry(), placed);
    // The scroll area hands its wheel on to the dialog.
    TurnWheel(dialog.GetScrollArea()->viewport(), 120);
    EXPECT_FLOAT_EQ(dialog.GetZoom(), 0.55f);
}

TEST(ViewPicturesListFloatingDialogTest, ArrowKeysStepOncePerPressAndEscapeDoesNotClose)
{
    ThreePictures list;
    QWidget owner;
    {
        // The dialog has its own scope so that it is destroyed while owner still lives. A shortcut
        // it had parented to owner would outlast it and be found by the search after the scope.
        ViewPicturesListFloatingDialog dialog(list.pictures, 0, &owner);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, ZelkTest::kEffectWaitMs));
        // From 0, Right gives 1; the two Lefts give 0 and then wrap to 2. A press handled twice
        // would already give 2 after the first Right.
        QTest::keyClick(&dialog, Qt::Key_Right);
        EXPECT_EQ(dialog.GetCurrentIndex(), 1);
        QTest::keyClick(&dialog, Qt::Key_Left);
        QTest::keyClick(&dialog, Qt::Key_Left);
        EXPECT_EQ(dialog.GetCurrentIndex(), 2);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
    }
    // Nothing is left behind to take the arrow keys from the caller's window.
    EXPECT_TRUE(owner.findChildren<QShortcut*>().isEmpty());
}

TEST(ViewPicturesListFloatingDialogTest, AnEmptyListOpensNothingAndABrokenPictureShowsAnEmptyLabel)
{
    // A modal window would run its own event loop and keep Run from returning. The timer fires
    // inside such a loop, notes the window and closes it, so a wrong opening ends as a failed
    // check and not as a hanging test.
    bool opened = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    watch.start(20);
    ViewPicturesListFloatingDialog::Run({}, 0, nullptr);
    EXPECT_FALSE(opened);

    InternalImage broken(1);
    broken.SetData("not a picture");
    // Index 5 is past the single picture and comes back as 0. The picture's bytes cannot be
    // decoded, yet the dialog is still built.
    ViewPicturesListFloatingDialog dialog({ &broken }, 5, nullptr);
    EXPECT_EQ(dialog.GetCurrentIndex(), 0);
    EXPECT_EQ(ShownWidth(dialog), 0);
}

TEST(FloatingPictureScrollTest, TheListDialogsAreaScrollsByTheWholeMovement)
{
    auto* canvas = new QWidget;
    MyScrollArea area(nullptr);
    area.resize(200, 150);
    canvas->resize(2000, 1500);
    area.setWidget(canvas);
    area.show();
    // With a 2000 x 1500 canvas in a 200 x 150 area both bars reach well past 500. Starting in
    // mid-range keeps the ends of the bars from cutting a movement short.
    area.horizontalScrollBar()->setValue(500);
    area.verticalScrollBar()->setValue(500);
    QWidget* viewport = area.viewport();
    SendMouse(viewport, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
    // The pointer goes 30 right and 20 up and the content follows it, so the bars move the other
    // way: 500 - 30 = 470 and 500 + 20 = 520.
    SendMouse(viewport, QEvent::MouseMove, QPoint(130, 80), Qt::LeftButton);
    EXPECT_EQ(area.horizontalScrollBar()->value(), 470);
    EXPECT_EQ(area.verticalScrollBar()->value(), 520);
    SendMouse(viewport, QEvent::MouseButtonRelease, QPoint(130, 80), Qt::NoButton);
    SendMouse(viewport, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton);
    EXPECT_EQ(area.horizontalScrollBar()->value(), 470);
    EXPECT_EQ(area.cursor().shape(), Qt::OpenHandCursor);
}

TEST(FloatingPictureScrollTest, TheSinglePictureCanvasScrollsItsHolderByHalfTheMovementAndZoomsWithinItsLimits)
{
    auto picture = SolidPicture(2000, 1500, Qt::blue);
    auto holder = std::make_unique<QScrollArea>();
    holder->resize(200, 150);
    // setWidget makes the holder the canvas's owner, so nothing deletes it here. The picture is
    // declared before the holder and therefore outlives the canvas that shows it.
    auto* held = new ViewPictureWidgetFloating(holder.get());
    holder->setWidget(held);
    held->SetInternalPicture(picture.get());
    EXPECT_EQ(held->size(), QSize(2000, 1500));
    ASSERT_TRUE(ZelkTest::ShowActive(holder.get()));
    holder->horizontalScrollBar()->setValue(500);
    holder->verticalScrollBar()->setValue(500);
    SendMouse(held, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
    // 31 pixels to the right scroll by 31 / 2 = 15, from 500 to 485. Rounding down instead of
    // truncating would give 511 for the vertical bar.
    SendMouse(held, QEvent::MouseMove, QPoint(131, 79), Qt::LeftButton);
    EXPECT_EQ(holder->horizontalScrollBar()->value(), 485);
    // Halves truncate towards zero: 21 pixels up scroll by 10.
    EXPECT_EQ(holder->verticalScrollBar()->value(), 510);
    SendMouse(held, QEvent::MouseButtonRelease, QPoint(131, 79), Qt::NoButton);

    TurnWheel(held, 60);
    EXPECT_FLOAT_EQ(held->GetZoom(), 1.0f);
    for (int i = 0; i < 400; ++i)
        TurnWheel(held, 120);
    EXPECT_FLOAT_EQ(held->GetZoom(), 15.0f);
    for (int i = 0; i < 400; ++i)
        TurnWheel(held, -120);
    EXPECT_FLOAT_EQ(held->GetZoom(), 0.2f);
    // repaint paints before it returns, unlike update, so a size set during painting is in place
    // when it is read: 2000 x 0.2 = 400 and 1500 x 0.2 = 300.
    held->repaint();
    EXPECT_EQ(held->size(), QSize(400, 300));
    // A new picture starts at zoom 1.
    held->SetInternalPicture(picture.get());
    EXPECT_FLOAT_EQ(held->GetZoom(), 1.0f);
    EXPECT_EQ(held->size(), QSize(2000, 1500));
}

TEST(ViewPictureWidgetWithDescriptionTest, PlacesThePictureAboveItsDescription)
{
    QWidget parent;
    ViewPictureWidgetWithDescription dialog(&parent);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("View picture"));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    dialog.SetImage(image);
    dialog.SetDescription(QStringLiteral("upper arch & <notes>"));
    EXPECT_EQ(dialog.size(), QSize(300, 200));
    // A margin of 5 runs round both parts and between them: across 300 - 2 x 5 = 290, down 5 + 140
    // + 5 + 45 + 5 = 200.
    EXPECT_EQ(dialog.GetPictureWidget()->geometry(), QRect(5, 5, 290, 140));
    EXPECT_EQ(dialog.GetDescriptionBox()->geometry(), QRect(5, 150, 290, 45));
    EXPECT_EQ(dialog.GetDescriptionBox()->toPlainText(), QStringLiteral("upper arch & <notes>"));
    // A click on the picture puts the window away.
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    QTest::mouseClick(dialog.GetPictureWidget(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

// Run on Xvfb desktops of a given size (tests/components/CMakeLists.txt): the list dialog sized
// round its picture and centred above the task bar.
TEST(PictureListDialogPlacement, OnTheDesktopOfThisRun)
{
    // The variable holds two places separated by a comma, in the order of the sizes below. The
    // places depend on the desktop's size, so without it the test skips itself.
    const char* expected = std::getenv("ZELK_EXPECTED_PICTURE_LIST_PLACES");
    if (!expected)
        GTEST_SKIP() << "run by the desktop-size tests only";
    const QStringList places = QString::fromLatin1(expected).split(',');
    ASSERT_EQ(places.size(), 2);
    const QSize sizes[] = { QSize(1000, 700), QSize(1900, 1100) };
    for (int i = 0; i < 2; ++i) {
        auto picture = SolidPicture(sizes[i].width(), sizes[i].height(), Qt::gray);
        ViewPicturesListFloatingDialog dialog({ picture.get() }, 0, nullptr);
        // The dialog is not shown: its geometry is read as the constructor leaves it. A rectangle
        // 300 wide and 200 high at (10, 20) would be written as 300x200+10+20.
        const QRect at = dialog.geometry();
        EXPECT_EQ(QStringLiteral("%1x%2+%3+%4").arg(at.width()).arg(at.height()).arg(at.x()).arg(at.y()), places[i])
            << "picture " << i;
    }
}
