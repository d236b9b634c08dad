/*
 * Checks the patient status widget by its getters and by pressing its buttons, then the dialog
 * around it. A widget is built for a status, asked what it reads and shows, then pressed and asked
 * again. The dialog runs its modal loop while a queued callback chooses a status and closes it.
 */
#include "zelk/components/tabs/interview/DBPatientStatusDialog.h"
#include "zelk/components/tabs/interview/DBPatientStatusWidget.h"

#include "support/ActiveWindow.h"
#include "support/RecordWizards.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using Zelk::Components::DBPatientStatusDialog;
using Zelk::Components::DBPatientStatusWidget;

TEST(DBPatientStatusWidget, ChecksOnlyTheStatusesItKnows)
{
    // -1 and 15 lie outside the known statuses and read as 0, but with no button checked; that
    // tells them from a real 0, which checks one.
    const struct {
        int status;
        int reads;
        bool anyChecked;
    } rows[] = {{-1, 0, false}, {15, 0, false}, {0, 0, true}, {7, 7, true}, {14, 14, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.status);
        DBPatientStatusWidget widget(row.status, nullptr);
        EXPECT_EQ(widget.GetStatus(), row.reads);
        int checked = 0;
        for (int i = 0; i < DBPatientStatusWidget::kStatusCount; ++i)
            checked += widget.GetButton(i)->isChecked() ? 1 : 0;
        EXPECT_EQ(checked, row.anyChecked ? 1 : 0);
        widget.SetStatus(99);
        EXPECT_EQ(widget.GetStatus(), row.reads) << "an unknown status changes nothing";
    }
    EXPECT_EQ(DBPatientStatusWidget::GetStatusText(11), "11. Int the course of treatment");
    EXPECT_EQ(DBPatientStatusWidget::GetStatusText(15), "0. Undefined");
    EXPECT_EQ(DBPatientStatusWidget::GetStatusText(-3), "0. Undefined");
}

TEST(DBPatientStatusWidget, AChangeOfStatusTogglesTwoButtons)
{
    DBPatientStatusWidget widget(0, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&widget));
    ZelkTest::Press(widget.GetButton(1));
    QSignalSpy changes(&widget, &DBPatientStatusWidget::onRadioButtonChanged);
    ZelkTest::Press(widget.GetButton(14));
    // One press gives two signals, button 1 going off and button 14 going on. The spy is created
    // after the first press, so that press isn't counted.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(widget.GetStatus(), 14);
    EXPECT_EQ(widget.GetButton(14)->text(), "14. Test");
    EXPECT_FALSE(widget.GetButton(1)->isChecked());
}

TEST(DBPatientStatusDialog, GivesTheChosenStatusWhateverTheAnswer)
{
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        DBPatientStatusDialog dialog(3, nullptr);
        EXPECT_TRUE(dialog.windowTitle().isEmpty());
        // exec() blocks in its own event loop, so the clicks must be queued beforehand.
        QTimer::singleShot(0, &dialog, [&dialog, ok] {
            ZelkTest::Press(dialog.GetStatusWidget()->GetButton(9));
            QTest::mouseClick(ok ? dialog.GetOkButton() : dialog.GetCancelButton(), Qt::LeftButton);
        });
        EXPECT_EQ(dialog.exec(), ok ? 1 : 0);
        // Cancel gives 9 as well, so only the result of exec() tells the two answers apart.
        EXPECT_EQ(dialog.GetStatus(), 9);
    }
}
