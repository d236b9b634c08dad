/*
 * Runs the window's mail commands against a real SMTP server, a Python script started for each
 * test on the local machine, and reads back what arrived. The server puts every mail into a
 * numbered folder, mail1, mail2 and so on, with its envelope, subject, body and attachments as
 * files. Passwords go to a store in memory and message boxes to recorders, so a test can check
 * errors as well as deliveries. Sending runs in the background, hence the tests wait with the
 * event loop running.
 */
#include "support/FakeUserDialogs.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/LaboratoryMailSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/components/window/SendFeedbackDialog.h"

#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "utils/net/PythonServer.h"
#include "utils/net/TlsServerTest.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QSettings>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::ApplicationSettings::LaboratoryMailSettings;
using Vexa::MainWindow;
using ZelkTest::ReadAll;

namespace {

// The login the server accepts; SetAccount gives the window the same account with a password
// chosen by the test.
const QString kAccount = QStringLiteral("clinic@example.com");
const QString kPassword = QStringLiteral("mail-pass");

// Starts server and window for each test but stores no mail account; a test that wants to send
// calls SetAccount first.
class MainWindowMailTest : public ZelkTest::TlsServerTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(s_ready);
        ASSERT_TRUE(m_dir.IsValid());
        // Directory and secret stores are redirected before the window is built, so that it works
        // with the test's own from the start.
        Settings::Instance().SetDocumentsDirectory(m_dir.FilePath(QStringLiteral("documents")).toStdWString());
        Settings::Instance().SetSecretStore(&m_secrets);
        LaboratoryMailSettings::SetSecretStore(&m_secrets);
        m_out = m_dir.FilePath(QStringLiteral("out"));
        QDir().mkpath(m_out);
        // ServerDelays() is asked here and not in a constructor, so the override of a derived
        // fixture takes effect.
        m_server = std::make_unique<ZelkTest::PythonServer>(ZelkTest::NetScript(QStringLiteral("smtp_server.py")),
            ZelkTest::CertificateArguments(s_certs->Path(), QStringLiteral("server"))
                + QStringList { QStringLiteral("--out"), m_out, QStringLiteral("--user"), kAccount,
                    QStringLiteral("--password"), kPassword }
                + ServerDelays());
        ASSERT_TRUE(m_server->Start()) << m_server->Error().toStdString();
        m_window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        // The window is destroyed while the server and the secret store it may still use exist.
        m_window.reset();
        m_server.reset();
        // The stored account would otherwise carry over to the next test, and
        // MissingAccountIsShown depends on there being none.
        Settings::Instance().OpenStore()->remove(QStringLiteral("LaboratoryMail"));
        // The stores point to a member of this fixture, so the pointers must be withdrawn before
        // it is destroyed.
        LaboratoryMailSettings::SetSecretStore(nullptr);
        Settings::Instance().SetSecretStore(nullptr);
        Settings::Instance().SetDocumentsDirectory(std::wstring());
    }
    // Recipients whose mails the server confirms late, as "address=seconds".
    virtual QStringList ServerDelays() const { return {}; }
    // Needs the running server, since the port is read from it. A wrong password can be passed on
    // purpose to provoke a refused login.
    void SetAccount(const QString& password)
    {
        LaboratoryMailSettings mail;
        mail.host = QStringLiteral("127.0.0.1");
        mail.port = m_server->Port();
        mail.account = kAccount;
        mail.password = password;
        mail.sender = QStringLiteral("noreply@example.com");
        mail.inbox = QStringLiteral("orders@lab.example.com");
        ASSERT_TRUE(mail.Write());
    }
    // Waits (bounded) until the condition holds.
    static bool WaitFor(const std::function<bool()>& condition)
    {
        // At most 200 rounds of 50 ms, about ten seconds. qWait keeps events running, without
        // which the sending would not move on, and the condition is asked once more at the end.
        for (int i = 0; i < 200 && !condition(); ++i)
            QTest::qWait(50);
        return condition();
    }

    ZelkTest::TempDir m_dir;
    QString m_out;
    // Must outlive the window and the stores set to it; see TearDown.
    Zelk::ApplicationSettings::MemorySecretStore m_secrets;
    FakeUserDialogs m_dialogs;
    std::unique_ptr<ZelkTest::PythonServer> m_server;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace

TEST_F(MainWindowMailTest, MailArrivesWithItsAttachment)
{
    SetAccount(kPassword);
    const QString attachment = m_dir.WriteFile(QStringLiteral("order.txt"), QByteArray("order 17\n"));
    ASSERT_TRUE(m_window->SendLaboratoryMail(QStringLiteral("Order 17"), QStringLiteral("Please check."), { attachment }));
    const QString mail = m_out + QStringLiteral("/mail1/");
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(mail + QStringLiteral("attachment1.bin")); }));
    // The envelope holds the sender in its first line and the recipient in the second.
    EXPECT_EQ(ReadAll(mail + QStringLiteral("envelope.txt")), QByteArray("noreply@example.com\norders@lab.example.com\n"));
    EXPECT_EQ(ReadAll(mail + QStringLiteral("subject.txt")), QByteArray("Order 17"));
    EXPECT_EQ(ReadAll(mail + QStringLiteral("attachment1.bin")), QByteArray("order 17\n"));
    // Leaves a moment for an error box that might follow the delivery.
    QTest::qWait(200);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindowMailTest, RefusedLoginIsShown)
{
    SetAccount(QStringLiteral("wrong"));
    // The refusal comes from the server later, so the box is waited for, in contrast to the next
    // test.
    m_window->SendMailToHalvec_AlignerRelated(QStringLiteral("Order"), QStringLiteral("text"));
    ASSERT_TRUE(WaitFor([&] { return !m_dialogs.criticals.isEmpty(); }));
    EXPECT_TRUE(m_dialogs.criticals.front().startsWith(QStringLiteral("Mail to the laboratory / ")));
    // A refused login must not leave a mail behind either.
    EXPECT_FALSE(QFile::exists(m_out + QStringLiteral("/mail1")));
}

TEST_F(MainWindowMailTest, MissingAccountIsShown)
{
    m_window->SendMailToHalvec_AlignerRelated(QStringLiteral("Order"), QStringLiteral("text"));
    // Checked without waiting: a missing account is reported within the call, before a connection
    // is tried.
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_TRUE(m_dialogs.criticals.front().contains(QStringLiteral("not set up")));
}

TEST_F(MainWindowMailTest, FeedbackGoesToSupportTheMakerAndTheUser)
{
    SetAccount(kPassword);
    // Reads the stored account and adds the feedback address, so that host, port and login stay as
    // SetAccount wrote them.
    LaboratoryMailSettings mail = LaboratoryMailSettings::Read();
    mail.feedback = QStringLiteral("feedback@maker.example.com");
    ASSERT_TRUE(mail.Write());
    qputenv("ZELK_SUPPORT_EMAIL", "support@maker.example.com");
    QStringList boxes;
    // Replaces the dialog's message boxes by a record in a local list. The sink holds a reference
    // to that list, so it is cleared at the end of the test.
    Zelk::Components::SendFeedbackDialog::SetMessageSink(
        [&boxes](const QString& title, const QString& text, bool) { boxes << title + QStringLiteral(" / ") + text; });

    m_window->GetAction(MainWindow::Action::SendFeedback)->trigger();
    Zelk::Components::SendFeedbackDialog* dialog = m_window->GetSendFeedbackDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->GetNameEdit()->setText(QStringLiteral("Anna"));
    dialog->GetEmailEdit()->setText(QStringLiteral("anna@clinic.example.com"));
    dialog->GetSubjectEdit()->setText(QStringLiteral("Slow start"));
    dialog->GetMessageEdit()->setPlainText(QStringLiteral("It takes a minute."));
    dialog->GetCopyBox()->setChecked(true);
    dialog->GetSendButton()->click();

    // One mail each, the success box after the last of them, and the form closes.
    ASSERT_TRUE(WaitFor([&] { return !boxes.isEmpty(); }));
    EXPECT_EQ(boxes, QStringList { QStringLiteral("Server / Message sent!\n\n") });
    EXPECT_FALSE(dialog->isVisible());
    QStringList recipients;
    // The mails may arrive in a different order, so the recipients are collected and sorted before
    // they are compared.
    for (int i = 1; i <= 3; ++i) {
        const QString folder = m_out + QStringLiteral("/mail%1/").arg(i);
        const QList<QByteArray> envelope = ReadAll(folder + QStringLiteral("envelope.txt")).split('\n');
        // Guards the access to the second line below; the number in the message tells which mail
        // was short.
        ASSERT_GE(envelope.size(), 2) << i;
        recipients << QString::fromUtf8(envelope[1]);
        EXPECT_EQ(ReadAll(folder + QStringLiteral("subject.txt")), QByteArray("Slow start"));
        // Mail bodies travel with CRLF line ends, which are turned into plain ones for the
        // comparison.
        const QByteArray body = ReadAll(folder + QStringLiteral("body.txt")).replace("\r\n", "\n");
        EXPECT_TRUE(body.startsWith("Name: Anna\nEmail: anna@clinic.example.com\n")) << body.constData();
        EXPECT_TRUE(body.endsWith("Subject: Slow start\n\nIt takes a minute.")) << body.constData();
    }
    recipients.sort();
    EXPECT_EQ(recipients, (QStringList { QStringLiteral("anna@clinic.example.com"),
                              QStringLiteral("feedback@maker.example.com"), QStringLiteral("support@maker.example.com") }));

    // Opened again, the form is empty.
    m_window->GetAction(MainWindow::Action::SendFeedback)->trigger();
    // The same dialog object is used again, so its fields must have been cleared, not merely be
    // new.
    EXPECT_EQ(m_window->GetSendFeedbackDialog(), dialog);
    EXPECT_TRUE(dialog->GetNameEdit()->text().isEmpty());
    EXPECT_FALSE(dialog->GetCopyBox()->isChecked());
    dialog->reject();
    Zelk::Components::SendFeedbackDialog::SetMessageSink({});
    qunsetenv("ZELK_SUPPORT_EMAIL");
}

namespace {

// The first send's copy is confirmed after a second, the second send's copy after three.
class MainWindowSlowMailTest : public MainWindowMailTest {
protected:
    // Passed on to the server's command line by the base fixture's SetUp.
    QStringList ServerDelays() const override
    {
        return { QStringLiteral("--delay"), QStringLiteral("first@clinic.example.com=1"), QStringLiteral("--delay"),
            QStringLiteral("second@clinic.example.com=3") };
    }
};

} // namespace

// Two sends overlap here: the first copy is confirmed while the second send still waits for its
// own, and that late answer must neither show a box nor close the form.
TEST_F(MainWindowSlowMailTest, ALateAnswerOfAnEarlierSendDoesNotCloseTheNextOne)
{
    SetAccount(kPassword);
    qputenv("ZELK_SUPPORT_EMAIL", "support@maker.example.com");
    QStringList boxes;
    Zelk::Components::SendFeedbackDialog::SetMessageSink(
        [&boxes](const QString& title, const QString& text, bool) { boxes << title + QStringLiteral(" / ") + text; });
    m_window->GetAction(MainWindow::Action::SendFeedback)->trigger();
    Zelk::Components::SendFeedbackDialog* dialog = m_window->GetSendFeedbackDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->maximumSize(), QSize(800, 600));
    dialog->GetSubjectEdit()->setText(QStringLiteral("Twice"));
    dialog->GetCopyBox()->setChecked(true);
    // Counts only folders named "mail" plus digits; other names that begin the same way are left
    // out.
    const auto mails = [&] {
        return QDir(m_out).entryList({ QStringLiteral("mail*") }, QDir::Dirs).filter(QRegularExpression("^mail\\d+$")).size();
    };

    // The first send: support answers at once, the copy a second later.
    dialog->GetEmailEdit()->setText(QStringLiteral("first@clinic.example.com"));
    dialog->GetSendButton()->click();
    // Only the first support mail is there now, as the copy is held back for a second.
    ASSERT_TRUE(WaitFor([&] { return mails() == 1; }));
    // The user sends again before the first copy is confirmed.
    dialog->GetEmailEdit()->setText(QStringLiteral("second@clinic.example.com"));
    dialog->GetSendButton()->click();
    // From 1 to 3 mails. The second copy, held back for three seconds, is still to come.
    ASSERT_TRUE(WaitFor([&] { return mails() == 3; })) << "the second support mail and the first copy";
    // Gives the first send's late answer time to reach the dialog, well before the second copy is
    // due.
    QTest::qWait(500);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dialog->isVisible()) << "the second copy is not confirmed yet";

    ASSERT_TRUE(WaitFor([&] { return !boxes.isEmpty(); }));
    EXPECT_EQ(mails(), 4);
    // One box for two sends: only the later one reports success.
    EXPECT_EQ(boxes, QStringList { QStringLiteral("Server / Message sent!\n\n") });
    EXPECT_FALSE(dialog->isVisible());
    Zelk::Components::SendFeedbackDialog::SetMessageSink({});
    qunsetenv("ZELK_SUPPORT_EMAIL");
}
