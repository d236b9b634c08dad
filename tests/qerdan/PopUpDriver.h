#pragma once

#include "support/ActiveWindow.h"
#include "programs/Qerdan/QerdanPopUp.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace QerdanTest {

// Runs trigger, which opens one of the program's modal dialogs, and act on the dialog once it is up,
// as the user works it; act must close it (a dialog left open fails the test and is cancelled).
template <class Dialog>
void WhenShownOf(const std::function<void(Dialog&)>& act, const std::function<void()>& trigger)
{
    bool acted = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || acted)
            return;
        acted = true;
        poll.stop();
        EXPECT_TRUE(ZelkTest::ShowActive(dialog));
        act(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog->reject();
        }
    });
    poll.start();
    trigger();
    EXPECT_TRUE(acted) << "no dialog was shown";
}

inline void WhenShown(const std::function<void(Qerdan::QerdanPopUp&)>& act, const std::function<void()>& trigger)
{
    WhenShownOf<Qerdan::QerdanPopUp>(act, trigger);
}

inline QString BoxText(QWidget& dialog, const char* name)
{
    auto* box = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    return box ? box->text() : QString();
}

// Replaces the box's text by typing.
inline void TypeInto(QWidget& dialog, const char* name, const QString& text)
{
    auto* box = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(box, nullptr) << name;
    ASSERT_TRUE(box->isEnabled()) << name;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Clicks the visible button of that caption ("Ok", "Cancel"), which must be enabled.
inline void Press(QWidget& dialog, const QString& caption)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isVisible() && button->text() == caption) {
            ASSERT_TRUE(button->isEnabled()) << qPrintable(caption);
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button " << qPrintable(caption);
}

} // namespace QerdanTest
