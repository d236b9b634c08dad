/*
 * Exercises a login dialog: what it fills in from the settings, how it closes, and which digest it
 * derives from the password. The settings singleton is written before a dialog is built, since the
 * fields are filled from it. The digests are compared with those of the external md5sum program,
 * so the expected values come from a separate implementation.
 */
#include "support/ActiveWindow.h"
#include "zelk/components/window/LoginDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using Zelk::Components::LoginDialog;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

// What coreutils' md5sum says of the bytes.
QString Md5sum(const QByteArray& bytes)
{
    QProcess md5sum;
    md5sum.start(QStringLiteral("md5sum"), QStringList());
    md5sum.write(bytes);
    // md5sum reads until end of input, so without closing the channel it would wait on and the
    // call below would time out.
    md5sum.closeWriteChannel();
    if (!md5sum.waitForFinished(10000))
        return QStringLiteral("md5sum did not run");
    // The output is the digest followed by a file name column. An MD5 digest has 128 bits, which
    // is 32 hexadecimal digits.
    return QString::fromLatin1(md5sum.readAllStandardOutput().left(32));
}

// Both remembered values live in a singleton shared with other tests, so they are saved and put
// back.
class LoginDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_remember = Settings::Instance().GetRememberLogin();
        m_login = Settings::Instance().GetRememberedLogin();
    }
    void TearDown() override
    {
        Settings::Instance().SetRememberLogin(m_remember);
        Settings::Instance().SetRememberedLogin(m_login);
    }
    bool m_remember = false;
    std::wstring m_login;
};

TEST_F(LoginDialogTest, PrefilledFromTheRememberedLogin)
{
    for (const bool remember : { true, false }) {
        SCOPED_TRACE(remember ? "remembered" : "not remembered");
        Settings::Instance().SetRememberLogin(remember);
        // The name is stored in both passes. The empty user field in the second pass therefore
        // shows that the flag decides, not a missing name.
        Settings::Instance().SetRememberedLogin(L"dr.nowak");
        LoginDialog dialog(nullptr);
        dialog.show();
        // Without an active window there may be no focus widget, and the typing below goes to
        // whichever widget has the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, ZelkTest::kEffectWaitMs));
        auto* user = dialog.findChild<QLineEdit*>(QStringLiteral("userLineEdit"));
        auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"));
        EXPECT_EQ(user->text(), remember ? QStringLiteral("dr.nowak") : QString());
        EXPECT_TRUE(password->text().isEmpty()) << "the password is never prefilled";
        EXPECT_EQ(dialog.findChild<QCheckBox*>()->isChecked(), remember);
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        if (remember) {
            // Typing goes straight into the password.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("s3cret"));
            EXPECT_EQ(dialog.GetPassword(), QStringLiteral("s3cret"));
        }
        dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.IsRememberMeChecked(), remember);
    }
}

TEST_F(LoginDialogTest, OkWithEmptyFieldsIsAcceptedAndEscapeRejects)
{
    Settings::Instance().SetRememberLogin(false);
    LoginDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Login"));
    EXPECT_EQ(dialog.size(), QSize(300, 120));
    dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.GetUserName().isEmpty());
    EXPECT_EQ(dialog.GetPasswordHash(), QStringLiteral("d47674ac2c7e54972b55dccb0338e717"));

    // A new QDialog already has the result 0, which equals Rejected. The check that the window has
    // gone is what shows that Escape closed it.
    LoginDialog escaped(nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&escaped));
    QTest::keyClick(&escaped, Qt::Key_Escape);
    EXPECT_EQ(escaped.result(), QDialog::Rejected);
    EXPECT_FALSE(escaped.isVisible());
}

TEST_F(LoginDialogTest, PasswordDigestIsThePlainMd5OfTheUtf8Bytes)
{
    // RFC 1321's test suite, and a Cyrillic password.
    const QString passwords[] = {
        QString(), QStringLiteral("a"), QStringLiteral("abc"), QStringLiteral("message digest"),
        QStringLiteral("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
        QString::fromUtf8("пароль Ёж"),
    };
    // A new dialog for each password gives insert an empty field to start from. The 80 digits
    // exceed one 64-byte MD5 block, and the Cyrillic text has 9 characters but 17 UTF-8 bytes, so
    // hashing another encoding would show.
    for (const QString& password : passwords) {
        SCOPED_TRACE(password.toStdString());
        LoginDialog dialog(nullptr);
        // As an input method delivers it: the test's key events cover ASCII only.
        dialog.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"))->insert(password);
        EXPECT_EQ(dialog.GetPassword(), password);
        EXPECT_EQ(dialog.GetPasswordHash(), Md5sum(password.toUtf8()));
    }
}

} // namespace
