/*
 * Answers the dialogs from a timer while the call that opens each one blocks, then checks what
 * that call returns or leaves in its reference argument. The timer is armed with WhenModal before
 * each dialog call, since no test code runs between the dialog opening and its answer. Press turns
 * a chosen message box button into a real click, and the colour test drives the picker directly.
 */
#include "zelk/components/tabframe/UserDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Zelk::Components::UserDialogs;

// Acts on the next modal dialog as a user would, once it is up.
void WhenModal(std::function<void(QWidget*)> act)
{
    // Without a parent the timer has no owner: it frees itself only after it has met a modal
    // widget, and polls every 10 ms until then.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before acting, so a dialog that lingers is not answered twice.
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

void Press(QWidget* dialog, QMessageBox::StandardButton which)
{
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    box->button(which)->click();
}

TEST(UserDialogsAnswersTest, RetryCancelAndAbortRetryIgnore)
{
    UserDialogs& dialogs = UserDialogs::Current();
    WhenModal([](QWidget* d) { Press(d, QMessageBox::Retry); });
    EXPECT_TRUE(dialogs.AskRetryCancel(nullptr, QStringLiteral("Byx"), QStringLiteral("Disk busy")));
    WhenModal([](QWidget* d) { Press(d, QMessageBox::Cancel); });
    EXPECT_FALSE(dialogs.AskRetryCancel(nullptr, QStringLiteral("Byx"), QStringLiteral("Disk busy")));

    struct Row {
        QMessageBox::StandardButton button;
        UserDialogs::Choice choice;
    };
    for (const Row& row : {Row{QMessageBox::Abort, UserDialogs::Choice::Abort},
             Row{QMessageBox::Retry, UserDialogs::Choice::Retry}, Row{QMessageBox::Ignore, UserDialogs::Choice::Ignore}}) {
        WhenModal([row](QWidget* d) { Press(d, row.button); });
        EXPECT_EQ(dialogs.AskAbortRetryIgnore(nullptr, QStringLiteral("Byx"), QStringLiteral("Read error")), row.choice);
    }
}

TEST(UserDialogsAnswersTest, ColourChosenOrKeptOnCancel)
{
    UserDialogs& dialogs = UserDialogs::Current();
    QColor colour(Qt::red);
    WhenModal([](QWidget* d) {
        auto* picker = qobject_cast<QColorDialog*>(d);
        ASSERT_NE(picker, nullptr);
        // The picker must open on the caller's colour.
        EXPECT_EQ(picker->currentColor(), QColor(Qt::red));
        picker->setCurrentColor(QColor(0, 128, 255));
        picker->accept();
    });
    EXPECT_TRUE(dialogs.GetColor(nullptr, QStringLiteral("Colour"), colour));
    EXPECT_EQ(colour, QColor(0, 128, 255));
    WhenModal([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    EXPECT_FALSE(dialogs.GetColor(nullptr, QStringLiteral("Colour"), colour));
    // Still the colour accepted above, so cancelling left it alone.
    EXPECT_EQ(colour, QColor(0, 128, 255));
}

} // namespace
