// Windows the user cannot put away: the splash screen until the main window is up, and the progress
// dialog until its job ends.
#include "support/ActiveWindow.h"
#include "zelk/components/ProgressDialog.h"
#include "zelk/components/SplashScreen.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// A plain QSplashScreen hides itself on a mouse press, so this behaviour has to be overridden.
TEST(SplashScreenTest, APressDoesNotCloseIt)
{
    QPixmap picture(120, 80);
    picture.fill(Qt::blue);
    Zelk::Components::SplashScreen splash(picture, Qt::WindowFlags());
    ASSERT_TRUE(ZelkTest::ShowActive(&splash));
    QTest::mouseClick(&splash, Qt::LeftButton);
    // Delivers events still waiting, so a close that was merely postponed would show here.
    QApplication::processEvents();
    EXPECT_TRUE(splash.isVisible());
}

TEST(ProgressDialogTest, EscapeAndCloseLeaveItOpenAndItNeverOffersCancel)
{
    Zelk::Components::ProgressDialog dialog(nullptr, Qt::WindowFlags());
    dialog.setRange(0, 10);
    // Kept below the maximum of 10, because a progress dialog resets itself by default on reaching
    // it.
    dialog.setValue(3);
    // The second round proves that showing the dialog again brings no cancel button back and that
    // the progress is still 3.
    for (int showing = 0; showing < 2; ++showing) {
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        EXPECT_TRUE(dialog.findChildren<QPushButton*>().isEmpty()) << "showing " << showing;
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.wasCanceled());
        EXPECT_FALSE(dialog.close());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.value(), 3);
        // Hiding from code sends no close event, so it works where close() is refused.
        dialog.hide();
    }
}
