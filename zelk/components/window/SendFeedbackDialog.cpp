/*
 * Collects a message from the user, checks it, and sends it as one to three separate mails, each
 * through its own mailer object. Answers come back as status texts to mailSent, which counts the
 * successes and closes the dialog once the expected number is reached. A send number, raised at
 * each valid press of Send, ties answers to their press, so that those of an earlier attempt do
 * not disturb the count. Every message to the user goes through ShowBox, which a replaceable sink
 * can take over.
 */
#include "zelk/components/window/SendFeedbackDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/LaboratoryMailSettings.h"
#include "zelk/utils/EmailIUtils.h"
#include "zelk/utils/Log.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

namespace Zelk::Components {

namespace {

// Shared by all instances of the dialog; it stays in force until SetMessageSink replaces it.
SendFeedbackDialog::MessageSink g_sink;
constexpr int kMailTimeout = 30000;

// The real boxes block until the user closes them, so code after a call runs only then. With a
// sink it goes on as soon as the sink returns.
void ShowBox(const QString& title, const QString& text, bool critical)
{
    if (g_sink) {
        g_sink(title, text, critical);
        return;
    }
    if (critical)
        QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
    else
        QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
}

} // namespace

void SendFeedbackDialog::SetMessageSink(MessageSink sink) { g_sink = std::move(sink); }

SendFeedbackDialog::SendFeedbackDialog(QWidget* parent)
    : QDialog(parent)
    , m_name(new QLineEdit(this))
    , m_email(new QLineEdit(this))
    , m_phone(new QLineEdit(this))
    , m_subject(new QLineEdit(this))
    , m_message(new QTextEdit(this))
    , m_copy(new QCheckBox(this))
    , m_send(new QPushButton(this))
    , m_cancel(new QPushButton(this))
    , m_userGroup(new QGroupBox(this))
    , m_feedbackGroup(new QGroupBox(this))
    , m_nameLabel(new QLabel(this))
    , m_emailLabel(new QLabel(this))
    , m_phoneLabel(new QLabel(this))
    , m_subjectLabel(new QLabel(this))
{
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(600, 450);
    setMaximumSize(800, 600);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The mask's plus sign and spaces are part of the field's text even when no digit was typed,
    // so the mail's phone line is not quite empty then.
    m_phone->setInputMask(QStringLiteral("+999 999 999 999"));
    m_message->setAcceptRichText(false);

    auto* user = new QGridLayout(m_userGroup);
    user->addWidget(m_nameLabel, 0, 0);
    user->addWidget(m_name, 0, 1, 1, 3);
    user->addWidget(m_emailLabel, 1, 0);
    user->addWidget(m_email, 1, 1, 1, 3);
    user->addWidget(m_phoneLabel, 2, 0);
    user->addWidget(m_phone, 2, 1, 1, 3);
    auto* feedback = new QGridLayout(m_feedbackGroup);
    feedback->addWidget(m_subjectLabel, 0, 0);
    feedback->addWidget(m_subject, 0, 1, 1, 3);
    feedback->addWidget(m_message, 1, 0, 5, 4);
    feedback->addWidget(m_copy, 6, 0, 1, 3);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_userGroup, 0, 0, 1, 2);
    grid->addWidget(m_feedbackGroup, 1, 0, 1, 2);
    grid->addWidget(m_cancel, 2, 0);
    grid->addWidget(m_send, 2, 1);
    connect(m_send, &QPushButton::clicked, this, &SendFeedbackDialog::SendClickedSlot);
    connect(m_cancel, &QPushButton::clicked, this, &SendFeedbackDialog::CancelClickedSlot);
    // The labels, buttons and groups were created without texts; this call gives them their first
    // ones.
    RetranslateUi();
}

// Sets all the fixed texts in one place, so it can be called again after a change of language.
// What the user typed is left alone.
void SendFeedbackDialog::RetranslateUi()
{
    setWindowTitle(tr("Send feedback"));
    m_userGroup->setTitle(tr(" User info "));
    m_feedbackGroup->setTitle(tr(" Feedback info "));
    m_nameLabel->setText(tr("Name:"));
    m_emailLabel->setText(tr("Email:"));
    m_phoneLabel->setText(tr("Telephone:"));
    m_subjectLabel->setText(tr("Subject:"));
    m_copy->setText(tr("Send this feedback also to my email"));
    m_send->setText(tr("Send"));
    m_cancel->setText(tr("Cancel"));
}

void SendFeedbackDialog::ResetForm()
{
    for (QLineEdit* field : { m_name, m_email, m_phone, m_subject })
        field->clear();
    m_message->clear();
    m_copy->setChecked(false);
    RetranslateUi();
}

// The top-level part must have two to four letters, so an ending such as "museum" is refused. The
// word boundary at the start also refuses a leading dot. The pattern is built once and reused.
bool SendFeedbackDialog::IsValidEmail(const QString& email)
{
    static const QRegularExpression pattern(QStringLiteral("^\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(email).hasMatch();
}

// The field names are plain literals, not translated, so the recipient reads the same layout
// whatever language the sender's program uses.
QString SendFeedbackDialog::ComposeBody(
    const QString& name, const QString& email, const QString& phone, const QString& subject, const QString& text)
{
    return QStringLiteral("Name: ") + name + QLatin1Char('\n') + QStringLiteral("Email: ") + email + QLatin1Char('\n')
        + QStringLiteral("Phone: ") + phone + QStringLiteral("\n\n") + QStringLiteral("Project: Vexaplan\n\n")
        + QString(43, QLatin1Char('-')) + QLatin1Char('\n') + QStringLiteral("Subject: ") + subject
        + QStringLiteral("\n\n") + text;
}

void SendFeedbackDialog::SendTo(const QString& recipient, const QString& subject, const QString& body)
{
    const ApplicationSettings::LaboratoryMailSettings account = ApplicationSettings::LaboratoryMailSettings::Read();
    // The mailer answers once and goes then; a send that never started answers at once.
    auto* mailer = new Utils::EmailIUtils(account.account, account.password, account.host, account.port, kMailTimeout);
    // Each mailer answers for its own send: a late answer of an earlier one counts for nothing now.
    const int send = m_sendNumber;
    // Having the dialog as context ends this connection when the dialog is destroyed, so a late
    // answer cannot reach a dead object. The mailer has no parent and outlives the dialog if need
    // be; the next connection disposes of it.
    connect(mailer, &Utils::EmailIUtils::status, this, [this, send](const QString& status) {
        if (send == m_sendNumber)
            mailSent(status);
        else
            Utils::Log("Feedback: a mail of an earlier send answered \"%s\"", status.toUtf8().constData());
    });
    // Deletion is deferred because the mailer is still inside its own signal when this runs.
    connect(mailer, &Utils::EmailIUtils::status, mailer, &QObject::deleteLater);
    // Comes after both connections: an answer given during this call would otherwise be lost and
    // the mailer would stay alive.
    mailer->sendMail(account.sender, recipient, subject, body);
}

void SendFeedbackDialog::SendClickedSlot()
{
    if (!IsValidEmail(m_email->text())) {
        ShowBox(tr("Email error"), tr("Email is incorrect. Please check and enter again"), true);
        return;
    }
    const ApplicationSettings::LaboratoryMailSettings account = ApplicationSettings::LaboratoryMailSettings::Read();
    const QString support = QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetSupportEmail());
    // The feedback address is not among the required ones; when empty it just drops out below.
    // Returning here leaves the counters of an earlier send as they were.
    if (account.host.isEmpty() || account.account.isEmpty() || account.sender.isEmpty() || support.isEmpty()) {
        Utils::Log("Feedback not sent: the mail account is not set up");
        ShowBox(tr("Server"), tr("The mail account is not set up."), true);
        return;
    }
    const QString subject = m_subject->text();
    const QString body = ComposeBody(m_name->text(), m_email->text(), m_phone->text(), subject, m_message->toPlainText());
    // The new number and the full count must be in place before the first SendTo, since an answer
    // can arrive inside it. If m_expected grew with each mail instead, a first success would meet
    // 1 == 1 and close the dialog too early.
    ++m_sendNumber;
    m_received = 0;
    m_expected = 1;
    // Avoids mailing the same address twice. Support, a different feedback address and the copy
    // make 3 expected mails; with equal addresses and no copy it is 1.
    const bool second = !account.feedback.isEmpty() && account.feedback != support;
    if (second)
        ++m_expected;
    if (m_copy->isChecked())
        ++m_expected;
    SendTo(support, subject, body);
    if (second)
        SendTo(account.feedback, subject, body);
    if (m_copy->isChecked())
        SendTo(m_email->text(), subject, body);
}

void SendFeedbackDialog::CancelClickedSlot() { reject(); }

// Success is recognised by the exact, untranslated text of the mailer. Any other status is shown
// as it came and not counted: with 3 mails and one failure m_received stops at 2, and the dialog
// stays open for another try.
void SendFeedbackDialog::mailSent(QString status)
{
    if (status != QLatin1String("Message sent")) {
        ShowBox(tr("Server"), status, false);
        return;
    }
    if (++m_received == m_expected) {
        ShowBox(tr("Server"), tr("Message sent!\n\n"), false);
        accept();
    }
}

} // namespace Zelk::Components
