#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Zelk::Components {

// Asks for a user name and a password with a "Remember me" choice, prefilled from the remembered
// login of the settings. It checks and keeps nothing: the opener reads the answers and decides.
class LoginDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoginDialog(QWidget* parent);

    QString GetUserName() const;
    QString GetPassword() const;
    // The plain MD5 digest of the password's UTF-8 bytes, 32 lower-case hexadecimal digits.
    QString GetPasswordHash() const;
    bool IsRememberMeChecked() const;

public slots:
    void OkClickSlot();

private:
    QLabel* m_userLabel;
    QLineEdit* m_user;
    QLabel* m_passwordLabel;
    QLineEdit* m_password;
    QLabel* m_rememberLabel;
    QCheckBox* m_remember;
    QPushButton* m_ok;
};

} // namespace Zelk::Components
