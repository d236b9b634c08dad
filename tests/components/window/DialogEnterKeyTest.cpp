// Enter in a dialog's text field does what the dialog's accepting button does, whichever button
// comes first in the dialog: the user types a name and presses Enter.
#include "support/ActiveWindow.h"

#include "zelk/components/tabs/drillguide/DrillGuideDialog.h"
#include "zelk/components/tabs/drillguide/SurgicalGuideDialog.h"
#include "zelk/components/tabs/interview/InterviewWizard.h"
#include "zelk/components/tabs/vectors/NewCalculationDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The field is a child of the dialog, so the pointer is good only while the dialog lives. Keeping
// both together lets the test hold them for the same time.
struct OpenedDialog {
    std::unique_ptr<QDialog> dialog;
    QLineEdit* field = nullptr;
};

TEST(DialogEnterKeyTest, EnterInAFieldDoesWhatTheAcceptingButtonDoes)
{
    // Each row creates its dialog only when the loop calls open, and the dialog goes at the end of
    // that round, so the windows never compete for the focus.
    const struct {
        const char* what;
        std::function<OpenedDialog()> open;
    } rows[] = {
        { "new calculation (Cancel, then Create)",
            [] {
                auto* dialog = new Zelk::Components::NewCalculationDialog;
                return OpenedDialog { std::unique_ptr<QDialog>(dialog), dialog->GetNameEdit() };
            } },
        { "drill guide (Cancel, then Print)",
            [] {
                auto* dialog = new Zelk::Components::DrillGuideDialog(nullptr);
                // Confirmed beforehand, so that a missing confirmation cannot be what keeps Enter
                // from accepting this dialog.
                dialog->GetConfirmation()->click();
                return OpenedDialog { std::unique_ptr<QDialog>(dialog), dialog->GetPatientNameEdit() };
            } },
        { "surgical guide (Cancel, then Print)",
            [] {
                auto* dialog = new Zelk::Components::SurgicalGuideDialog(nullptr);
                return OpenedDialog { std::unique_ptr<QDialog>(dialog), dialog->GetPatientNameEdit() };
            } },
        { "interview (the question buttons, then Create)",
            [] {
                auto* dialog = new Zelk::Components::InterviewWizard(QStringLiteral("Interview"), nullptr);
                return OpenedDialog { std::unique_ptr<QDialog>(dialog), dialog->GetNameEdit() };
            } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        OpenedDialog opened = row.open();
        ASSERT_NE(opened.field, nullptr);
        ASSERT_TRUE(ZelkTest::ShowActive(opened.dialog.get()));
        QTest::mouseClick(opened.field, Qt::LeftButton);
        // The focus can arrive some time after the click. Keys typed before that would not test
        // Enter in this field.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == opened.field; }, ZelkTest::kEffectWaitMs));
        QTest::keyClicks(opened.field, QStringLiteral("Anna Nowak"));
        ASSERT_TRUE(ZelkTest::ClickKey(opened.field, Qt::Key_Return));
        // A closed dialog alone proves little, since Cancel closes it too. The result below tells
        // which of the two buttons Enter stood for.
        EXPECT_FALSE(opened.dialog->isVisible()) << "Enter left the dialog open";
        EXPECT_EQ(opened.dialog->result(), QDialog::Accepted);
        // Closing does not destroy the dialog, which opened still owns, so the field can be read
        // here.
        EXPECT_EQ(opened.field->text(), QStringLiteral("Anna Nowak"));
    }
}

} // namespace
