// Mail to the laboratory's order inbox, and the feedback form.
#include "mainwindow/MainWindow.h"

#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/LaboratoryMailSettings.h"
#include "zelk/components/window/SendFeedbackDialog.h"
#include "zelk/utils/EmailIUtils.h"
#include "zelk/utils/Log.h"

namespace Vexa {

namespace {

constexpr int kMailTimeout = 30000;
// Success is recognised by this exact, untranslated text; any other status is reported to the user
// as a failure.
const QString kMailSent = QStringLiteral("Message sent");

} // namespace

// Null until the feedback form has been opened for the first time.
Zelk::Components::SendFeedbackDialog* MainWindow::GetSendFeedbackDialog() const
{
    return m_sendFeedbackDialog;
}

void MainWindow::SendFeedbackActionTriggered()
{
    if (!m_sendFeedbackDialog)
        m_sendFeedbackDialog = new Zelk::Components::SendFeedbackDialog(this);
    // The dialog is created once and reused, so the previous entries have to be cleared.
    m_sendFeedbackDialog->ResetForm();
    m_sendFeedbackDialog->setModal(true);
    // open() returns at once, which is why the dialog is a member and not a local variable.
    m_sendFeedbackDialog->open();
}

void MainWindow::SendMailToHalvec_AlignerRelated(QString title, QString message)
{
    SendLaboratoryMail(title, message, {});
}

// True means the mail was handed to the mailer, not that it was delivered; a later failure appears
// only as a message.
bool MainWindow::SendLaboratoryMail(const QString& title, const QString& message, const QStringList& attachments)
{
    const Zelk::ApplicationSettings::LaboratoryMailSettings mail = Zelk::ApplicationSettings::LaboratoryMailSettings::Read();
    if (!mail.IsComplete()) {
        Zelk::Utils::Log("Mail to the laboratory not sent: the mail account is not set up");
        UserDialogs::Current().ShowCritical(this, tr("Mail to the laboratory"),
            tr("The mail to the laboratory was not sent: the mail account is not set up."));
        return false;
    }
    // The mailer outlives this call: it answers once, through its status, and is deleted then.
    auto* mailer = new Zelk::Utils::EmailIUtils(mail.account, mail.password, mail.host, mail.port, kMailTimeout);
    connect(mailer, &Zelk::Utils::EmailIUtils::status, this, [this, mailer](QString status) {
        // Deletion is deferred because this runs inside the mailer's own signal.
        mailer->deleteLater();
        if (status == kMailSent)
            return;
        Zelk::Utils::Log("Mail to the laboratory failed: %s", status.toUtf8().constData());
        UserDialogs::Current().ShowCritical(
            this, tr("Mail to the laboratory"), tr("The mail to the laboratory was not sent: %1").arg(status));
    });
    // Sent only after connecting, so that an immediate status is not missed.
    mailer->sendMail(mail.sender, mail.inbox, title, message, attachments);
    return true;
}

} // namespace Vexa
