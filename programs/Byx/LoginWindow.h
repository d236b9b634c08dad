#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Byx {

// The log-in window of the start: domain (shown, not used), user and password. Ok closes it only
// when the account check accepts the account; otherwise it stays open for another try, no limit.
// Cancel closes it unconfirmed.
class LoginWindow : public QDialog {
    Q_OBJECT
public:
    using Check = std::function<bool(const QString& user, const QString& password)>;

    explicit LoginWindow(Check check, QWidget* parent = nullptr);

    // Shows the window modally; true once the account is confirmed.
    bool Login();
    // At the start: true without a window when the launcher's switch is not "1".
    static bool AskWhenRequired(const Check& check, QWidget* parent = nullptr);

    bool Confirmed() const { return m_confirmed; }
    QLineEdit* Domain() const { return m_domain; }
    QLineEdit* User() const { return m_user; }
    QLineEdit* Password() const { return m_password; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    void ChangeLang();
    void OkClicked();

    Check m_check;
    bool m_confirmed = false;
    QLineEdit* m_domain = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_labels[3] = {};
};

} // namespace Byx
