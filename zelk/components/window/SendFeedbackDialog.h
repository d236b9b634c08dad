#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace Zelk::Components {

// The form in which the user writes to the maker's support: name, e-mail, telephone, subject and
// text, and a box for a copy. "Send" checks the address and mails the message to the support
// address, the maker's feedback address (when it differs) and, on request, the user; it tells the
// user when every mail was confirmed and then closes.
class SendFeedbackDialog : public QDialog {
    Q_OBJECT
public:
    explicit SendFeedbackDialog(QWidget* parent);

    void ResetForm();
    void RetranslateUi();
    // The address check of the form: a whole match, letters in any case.
    static bool IsValidEmail(const QString& email);
    static QString ComposeBody(const QString& name, const QString& email, const QString& phone,
        const QString& subject, const QString& text);
    // Where the dialog's message boxes go; tests put their own in place (empty: the real boxes).
    using MessageSink = std::function<void(const QString& title, const QString& text, bool critical)>;
    static void SetMessageSink(MessageSink sink);

    QLineEdit* GetNameEdit() const { return m_name; }
    QLineEdit* GetEmailEdit() const { return m_email; }
    QLineEdit* GetPhoneEdit() const { return m_phone; }
    QLineEdit* GetSubjectEdit() const { return m_subject; }
    QTextEdit* GetMessageEdit() const { return m_message; }
    QCheckBox* GetCopyBox() const { return m_copy; }
    QPushButton* GetSendButton() const { return m_send; }

public slots:
    void SendClickedSlot();
    void CancelClickedSlot();
    void mailSent(QString status);

private:
    void SendTo(const QString& recipient, const QString& subject, const QString& body);

    // Which press of "Send" the mails now counted belong to.
    int m_sendNumber = 0;
    int m_expected = 0;
    int m_received = 0;
    QLineEdit* m_name;
    QLineEdit* m_email;
    QLineEdit* m_phone;
    QLineEdit* m_subject;
    QTextEdit* m_message;
    QCheckBox* m_copy;
    QPushButton* m_send;
    QPushButton* m_cancel;
    QGroupBox* m_userGroup;
    QGroupBox* m_feedbackGroup;
    QLabel* m_nameLabel;
    QLabel* m_emailLabel;
    QLabel* m_phoneLabel;
    QLabel* m_subjectLabel;
};

} // namespace Zelk::Components
