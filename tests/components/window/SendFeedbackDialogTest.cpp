/*
 * Checks the address rule, the text layout and the form handling of a feedback dialog. A static
 * sink receives the messages that would otherwise appear in boxes, so a send that stops at the
 * address check can be observed without a user.
 */
#include "zelk/components/window/SendFeedbackDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using Zelk::Components::SendFeedbackDialog;

TEST(SendFeedbackDialogTest, AddressCheck)
{
    // The part after the last dot may have 2 to 4 letters: pl, com and info pass, while c and
    // museum do not. Case does not matter. Spaces around the address are not trimmed but make it
    // invalid.
    const struct {
        const char* email;
        bool valid;
    } rows[] = {
        { "anna.kowalska@clinic.example.pl", true },
        { "ANNA+orders@Clinic.COM", true },
        { "a@b.info", true },
        { "a@b.museum", false },
        { "a@b.c", false },
        { " a@b.com", false },
        { "a@b.com ", false },
        { "a@@b.com", false },
        { "a@b@c.com", false },
        { "", false },
    };
    for (const auto& row : rows)
        EXPECT_EQ(SendFeedbackDialog::IsValidEmail(QLatin1String(row.email)), row.valid) << row.email;
}

TEST(SendFeedbackDialogTest, BodyAndForm)
{
    // The arguments are name, address, phone, subject and message. The project line and the 43
    // dashes are added by the function.
    EXPECT_EQ(SendFeedbackDialog::ComposeBody(QStringLiteral("Anna"), QStringLiteral("a@b.com"),
                  QStringLiteral("+48 1"), QStringLiteral("Crash"), QStringLiteral("It stopped.")),
        QStringLiteral("Name: Anna\nEmail: a@b.com\nPhone: +48 1\n\nProject: Vexaplan\n\n") + QString(43, QLatin1Char('-'))
            + QStringLiteral("\nSubject: Crash\n\nIt stopped."));

    QStringList boxes;
    SendFeedbackDialog::SetMessageSink(
        [&boxes](const QString& title, const QString& text, bool) { boxes << title + QStringLiteral(" / ") + text; });
    SendFeedbackDialog dialog(nullptr);
    dialog.GetNameEdit()->setText(QStringLiteral("Anna"));
    // A wrong address stops the send with exactly one message, and the form must not be cleared by
    // it.
    dialog.GetEmailEdit()->setText(QStringLiteral("not an address"));
    dialog.GetMessageEdit()->setPlainText(QStringLiteral("text"));
    dialog.GetCopyBox()->setChecked(true);
    dialog.GetSendButton()->click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.front(), QStringLiteral("Email error / Email is incorrect. Please check and enter again"));
    EXPECT_EQ(dialog.GetNameEdit()->text(), QStringLiteral("Anna")) << "fields keep their content";
    dialog.ResetForm();
    EXPECT_TRUE(dialog.GetNameEdit()->text().isEmpty());
    EXPECT_TRUE(dialog.GetMessageEdit()->toPlainText().isEmpty());
    EXPECT_FALSE(dialog.GetCopyBox()->isChecked());
    // The sink refers to the local list, so it is removed before the test ends.
    SendFeedbackDialog::SetMessageSink({});
}
