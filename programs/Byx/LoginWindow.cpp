/*
 * Asks for a user name and password in a modal dialog and hands both to the caller's check
 * function. The constructor builds and fills the fields, Login runs the dialog, and OkClicked
 * records the confirmation that Login returns. AskWhenRequired wraps this in one call and skips
 * the window when the switch is off.
 */
#include "programs/Byx/LoginWindow.h"

#include "programs/Byx/Messages.h"
#include "programs/older/LoginSwitch.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <utility>

namespace Byx {

LoginWindow::LoginWindow(Check check, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_check(std::move(check))
{
    setObjectName(QStringLiteral("frmGP_Login"));
    auto* key = new QLabel(this);
    key->setPixmap(style()->standardIcon(QStyle::SP_DialogYesButton).pixmap(48, 48));
    m_domain = new QLineEdit(this);
    m_domain->setObjectName(QStringLiteral("txtDominio"));
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("txtUtente"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("txtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmdOk"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cmdAnnulla"));
    // Buttons in a dialog are auto-default, so without this Enter would press Cancel while it has
    // the focus.
    m_cancel->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(key, 0, 0, 3, 1, Qt::AlignTop);
    QLineEdit* fields[] = { m_domain, m_user, m_password };
    for (int i = 0; i < 3; ++i) {
        m_labels[i] = new QLabel(this);
        grid->addWidget(m_labels[i], i, 1);
        grid->addWidget(fields[i], i, 2);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 3, 0, 1, 3);

    // The texts must be in place before the size hint is taken below, because the window is then
    // fixed to that size.
    ChangeLang();
    // The domain has no meaning here: shown as the environment gives it, never checked.
    m_domain->setText(qEnvironmentVariable("USERDOMAIN"));
    // USER is read only where USERNAME is not set at all.
    m_user->setText(qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER")));
    // The larger of each dimension counts: a hint of 300 x 150 gives 360 x 150.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));

    connect(m_ok, &QPushButton::clicked, this, &LoginWindow::OkClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void LoginWindow::ChangeLang()
{
    setWindowTitle(QStringLiteral(" - ") + Messages::Get(Msg::Login) + QStringLiteral(" - "));
    m_labels[0]->setText(Messages::Get(Msg::Domain));
    m_labels[1]->setText(Messages::Get(Msg::User));
    m_labels[2]->setText(Messages::Get(Msg::Password));
    m_ok->setText(Messages::Get(Msg::Ok));
    m_cancel->setText(Messages::Get(Msg::Cancel));
}

void LoginWindow::OkClicked()
{
    // An empty check function confirms nobody, and a refusal leaves the typed texts as they are.
    if (m_check && m_check(m_user->text(), m_password->text())) {
        m_confirmed = true;
        accept();
    }
}

bool LoginWindow::Login()
{
    // Reset so that a second run cannot return the confirmation of the first.
    m_confirmed = false;
    // The password box takes the focus once the window is up.
    QTimer::singleShot(1, this, [this] { m_password->setFocus(); });
    Zelk::Components::UserDialogs::Current().ExecDialog(this);
    return m_confirmed;
}

bool LoginWindow::AskWhenRequired(const Check& check, QWidget* parent)
{
    if (!Older::LoginSwitch::IsOn())
        return true;
    LoginWindow window(check, parent);
    return window.Login();
}

} // namespace Byx
