// The log-in of the start through PAM: a private service configuration with a password file accepts
// the right password and refuses others, pamtester agrees on the same configuration, and the window
// stays open after a refusal, ends unconfirmed on Cancel and is not shown without the launcher's switch.
#include "programs/Byx/LoginWindow.h"
#include "programs/Byx/PamAuthenticator.h"
#include "programs/older/LoginSwitch.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using Byx::LoginWindow;
using Byx::PamAuthenticator;

// "correct horse" for the user "nurse", in the crypt form pam_pwdfile reads.
const char* const kPasswordLine = "nurse:$6$zelktest$IVCfrokyrPROLylr6unJk5iop7FyyCNxgQ1lTzUhD7AAEB319EZd."
                                  "HXqOniH1q7cKYe6.O1McnIs4pztY..56/\n";
const QString kRightPassword = QStringLiteral("correct horse");

bool WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

class LoginWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteText(m_dir.FilePath(QStringLiteral("passwd")), kPasswordLine));
        ASSERT_TRUE(WriteText(m_dir.FilePath(Service()), ServiceText()));
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_config.Path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", m_oldConfig); }

    static QString Service() { return QStringLiteral("byx-test"); }
    QByteArray ServiceText() const
    {
        return "auth required pam_pwdfile.so nodelay pwdfile="
            + QFile::encodeName(m_dir.FilePath(QStringLiteral("passwd")))
            + "\naccount required pam_permit.so\n";
    }
    LoginWindow::Check Check() const
    {
        return [authenticator = PamAuthenticator(Service(), m_dir.Path())](const QString& user,
                   const QString& password) { return authenticator.AuthenticateUser(user, password); };
    }

    ZelkTest::TempDir m_dir;
    ZelkTest::TempDir m_config;
    QByteArray m_oldConfig;
    FakeUserDialogs m_dialogs;
};

struct Attempt {
    const char* user;
    const char* password;
    bool accepted;
};
const Attempt kAttempts[] = {
    { "nurse", "correct horse", true },
    { "nurse", "correct hors", false },
    { "nurse", "Correct horse", false },
    { "nurse", "", false },
    { "doctor", "correct horse", false },
    { "", "correct horse", false },
};

TEST_F(LoginWindowTest, PamAcceptsOnlyTheRightPasswordOfTheUser)
{
    const PamAuthenticator authenticator(Service(), m_dir.Path());
    for (const Attempt& attempt : kAttempts)
        EXPECT_EQ(authenticator.AuthenticateUser(
                      QString::fromUtf8(attempt.user), QString::fromUtf8(attempt.password)),
            attempt.accepted)
            << attempt.user << " / " << attempt.password;
}

TEST_F(LoginWindowTest, PamtesterAgreesOnTheSameConfiguration)
{
    // pamtester reads services from the system's folder only.
    const QString service = QStringLiteral("zelk-byx-test-%1").arg(QCoreApplication::applicationPid());
    const QString systemFile = QStringLiteral("/etc/pam.d/") + service;
    if (QStandardPaths::findExecutable(QStringLiteral("pamtester")).isEmpty() || geteuid() != 0
        || !QFileInfo(QStringLiteral("/etc/pam.d")).isWritable())
        GTEST_SKIP() << "pamtester needs root and a writable /etc/pam.d";
    ASSERT_TRUE(WriteText(systemFile, ServiceText()));
    const PamAuthenticator authenticator(service);
    for (const Attempt& attempt : kAttempts) {
        if (!*attempt.user)
            continue;
        QProcess pamtester;
        pamtester.start(QStringLiteral("pamtester"),
            { service, QString::fromUtf8(attempt.user), QStringLiteral("authenticate"),
                QStringLiteral("acct_mgmt") });
        ASSERT_TRUE(pamtester.waitForStarted());
        pamtester.write(QByteArray(attempt.password) + '\n');
        pamtester.closeWriteChannel();
        ASSERT_TRUE(pamtester.waitForFinished());
        const bool accepted = pamtester.exitStatus() == QProcess::NormalExit && pamtester.exitCode() == 0;
        EXPECT_EQ(accepted, attempt.accepted) << attempt.user << " / " << attempt.password;
        EXPECT_EQ(authenticator.AuthenticateUser(
                      QString::fromUtf8(attempt.user), QString::fromUtf8(attempt.password)),
            accepted)
            << attempt.user << " / " << attempt.password;
    }
    QFile::remove(systemFile);
}

TEST_F(LoginWindowTest, AWrongPasswordKeepsTheWindowOpenTheRightOneConfirms)
{
    ASSERT_TRUE(Older::LoginSwitch::Write(QStringLiteral("1")));
    bool refusedStayedOpen = false;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* window = static_cast<LoginWindow*>(dialog);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, ZelkTest::kEffectWaitMs));
        EXPECT_TRUE(window->Password()->echoMode() == QLineEdit::Password);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->Password()->hasFocus(); }));
        EXPECT_EQ(window->windowTitle(), QStringLiteral(" - Login - "));
        window->User()->setText(QStringLiteral("nurse"));
        // The domain means nothing here: an empty one changes nothing.
        window->Domain()->clear();
        window->Password()->setFocus();
        QTest::keyClicks(window->Password(), QStringLiteral("wrong"));
        QTest::keyClick(window->Password(), Qt::Key_Return);
        refusedStayedOpen = window->isVisible() && !window->Confirmed() && window->Password()->hasFocus()
            && window->Password()->text() == QLatin1String("wrong")
            && window->User()->text() == QLatin1String("nurse");
        window->Password()->selectAll();
        QTest::keyClicks(window->Password(), kRightPassword);
        QTest::mouseClick(window->OkButton(), Qt::LeftButton);
    };
    EXPECT_TRUE(LoginWindow::AskWhenRequired(Check()));
    EXPECT_TRUE(refusedStayedOpen);
    EXPECT_EQ(m_dialogs.dialogsRun, 1);
}

TEST_F(LoginWindowTest, CancelLeavesTheAccountUnconfirmed)
{
    ASSERT_TRUE(Older::LoginSwitch::Write(QStringLiteral("1")));
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* window = static_cast<LoginWindow*>(dialog);
        window->show();
        window->User()->setText(QStringLiteral("nurse"));
        window->Password()->setText(kRightPassword);
        QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    EXPECT_FALSE(LoginWindow::AskWhenRequired(Check()));
    EXPECT_EQ(m_dialogs.dialogsRun, 1);
}

TEST_F(LoginWindowTest, WithoutTheSwitchOnNoWindowIsShown)
{
    for (const char* stored : { static_cast<const char*>(nullptr), "0", "", "yes", "11", " 1" }) {
        if (stored) {
            ASSERT_TRUE(Older::LoginSwitch::Write(QString::fromLatin1(stored)));
        }
        EXPECT_TRUE(LoginWindow::AskWhenRequired(Check())) << (stored ? stored : "missing");
        EXPECT_EQ(m_dialogs.dialogsRun, 0) << (stored ? stored : "missing");
    }
}

} // namespace

namespace {

TEST_F(LoginWindowTest, TheInstallationsSwitchCannotBeTurnedOffByTheUser)
{
    ZelkTest::TempDir system;
    ASSERT_TRUE(QDir().mkpath(system.FilePath(QStringLiteral("TByx"))));
    ASSERT_TRUE(WriteText(system.FilePath(QStringLiteral("TByx/Byx.ini")), "[Sicurezza]\r\nLogin=1\r\n"));
    const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_DIRS", (system.Path() + QStringLiteral(":/etc/xdg")).toLocal8Bit());
    ASSERT_TRUE(Older::LoginSwitch::Write(QStringLiteral("0")));
    EXPECT_TRUE(Older::LoginSwitch::IsEnforced());
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* window = static_cast<LoginWindow*>(dialog);
        window->show();
        QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
    };
    EXPECT_FALSE(LoginWindow::AskWhenRequired(Check())) << "the user's 0 leaves the account asked for";
    EXPECT_EQ(m_dialogs.dialogsRun, 1);
    qputenv("XDG_CONFIG_DIRS", oldDirs);
    EXPECT_FALSE(Older::LoginSwitch::IsEnforced());
}

} // namespace
