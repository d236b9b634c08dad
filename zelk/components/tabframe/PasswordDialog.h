#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace Zelk::Components {

// Asks for the password of a study lock: a new one typed twice, or one checked against the lock's
// digest. It never keeps the password; the opener reads it after acceptance and hands it on.
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    PasswordDialog(bool newPassword, QWidget* parent);

    // Where refusals are told; a critical box parented to the dialog when unset (tests set one).
    using MessageSink = std::function<void(const QString& title, const QString& text)>;
    static void SetMessageSink(MessageSink sink);

    QLineEdit* GetPasswordEdit() const { return m_password; }
    // Null when checking a password.
    QLineEdit* GetRepeatEdit() const { return m_repeat; }
    QPushButton* GetOkButton() const { return m_ok; }
    bool IsNewPassword() const { return m_newPassword; }

public slots:
    // The digest the typed password must match (upper-case hexadecimal MD5).
    void Init(std::string md5OldPassword);
    std::string GetTextPassword() const;
    void OkClickSlot();

private:
    void Refuse(const QString& text, bool clearRepeat);

    bool m_newPassword;
    std::string m_expectedDigest;
    QLineEdit* m_password;
    QLineEdit* m_repeat = nullptr;
    QPushButton* m_ok;
};

} // namespace Zelk::Components
