// Windows the user cannot put away: the splash screen until the main window is up, and the progress
// dialog until its job ends.
#include "support/ActiveWindow.h"
#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/components/window/SplashScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(SplashScreenTest, APressDoesNotCloseIt)
{
    QPixmap picture(120, 80);
    picture.fill(Qt::blue);
    Zelk::Components::SplashScreen splash(picture, Qt::WindowFlags());
    ASSERT_TRUE(ZelkTest::ShowActive(&splash));
    QTest::mouseClick(&splash, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(splash.isVisible());
}

TEST(ProgressDialogTest, EscapeAndCloseLeaveItOpenAndItNeverOffersCancel)
{
    Zelk::Components::ProgressDialog dialog(nullptr, Qt::WindowFlags());
    dialog.setRange(0, 10);
    dialog.setValue(3);
    for (int showing = 0; showing < 2; ++showing) {
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        EXPECT_TRUE(dialog.findChildren<QPushButton*>().isEmpty()) << "showing " << showing;
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.wasCanceled());
        EXPECT_FALSE(dialog.close());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.value(), 3);
        dialog.hide();
    }
}

// Hidden after its work, the dialog can still be where the window system sends the keys: it leaves
// them to the program's shortcuts then.
TEST(ProgressDialogTest, OnceHiddenItLeavesTheKeysToTheShortcuts)
{
    Zelk::Components::ProgressDialog dialog(nullptr, Qt::WindowFlags());
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    dialog.hide();
    for (const QEvent::Type type : { QEvent::ShortcutOverride, QEvent::KeyPress }) {
        SCOPED_TRACE(type);
        QKeyEvent key(type, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &key);
        EXPECT_FALSE(key.isAccepted());
    }
}
