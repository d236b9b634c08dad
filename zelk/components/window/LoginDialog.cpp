#include "zelk/components/window/LoginDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/math/MD5.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Zelk::Components {

LoginDialog::LoginDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Login"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(300, 120);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* grid = new QGridLayout(this);
    m_userLabel = new QLabel(tr("User"), this);
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("userLineEdit"));
    m_passwordLabel = new QLabel(tr("Password"), this);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("passwordLineEdit"));
    m_password->setEchoMode(QLineEdit::Password);
    m_rememberLabel = new QLabel(tr("Remember me"), this);
    m_remember = new QCheckBox(this);
    m_remember->setObjectName(QStringLiteral("rememberMeCheckBox"));
    m_ok = new QPushButton(QLatin1Char(' ') + tr("Ok") + QLatin1Char(' '), this);
    m_ok->setObjectName(QStringLiteral("okPushButton"));
    grid->addWidget(m_userLabel, 0, 0);
    grid->addWidget(m_user, 0, 1);
    grid->addWidget(m_passwordLabel, 1, 0);
    grid->addWidget(m_password, 1, 1);
    grid->addWidget(m_rememberLabel, 2, 0);
    grid->addWidget(m_remember, 2, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(m_ok, 3, 0, 1, 2);
    connect(m_ok, &QPushButton::clicked, this, &LoginDialog::OkClickSlot);

    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    if (settings.GetRememberLogin()) {
        m_user->setText(QString::fromStdWString(settings.GetRememberedLogin()));
        m_password->setFocus(Qt::OtherFocusReason);
        m_remember->setChecked(true);
    }
}

QString LoginDialog::GetUserName() const { return m_user->text(); }

QString LoginDialog::GetPassword() const { return m_password->text(); }

QString LoginDialog::GetPasswordHash() const
{
    Math::MD5 md5;
    for (const char byte : m_password->text().toUtf8())
        md5.UpdateByte(static_cast<unsigned char>(byte));
    unsigned char digest[16];
    md5.Finalize(digest);
    QString hex;
    for (const unsigned char value : digest)
        hex += QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
    return hex;
}

bool LoginDialog::IsRememberMeChecked() const { return m_remember->isChecked(); }

void LoginDialog::OkClickSlot() { accept(); }

} // namespace Zelk::Components
