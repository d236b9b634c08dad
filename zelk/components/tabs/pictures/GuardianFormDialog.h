#pragma once

#include <QDialog>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Zelk::Studies {
struct Guardian;
}

namespace Zelk::Components {

// The form for one legal guardian. It writes into its record only when Save passes the checks; the
// record is not owned and must outlive the form.
class GuardianFormDialog : public QDialog {
    Q_OBJECT
public:
    // The kind of document for which the typed kind is used.
    static constexpr int kOtherKind = 3;

    // editMode fills the fields from the record; otherwise they start empty.
    GuardianFormDialog(QWidget* parent, Zelk::Studies::Guardian* record, bool editMode);

    // Whole-text match, letter case ignored.
    static bool IsEmailAccepted(const QString& email);

signals:
    // Just before the form closes, whichever way.
    void onDialogClose(bool saved, bool editMode);

public slots:
    void onSaveClick();
    void onQuitClick();
    void onIDCardTypeComboBoxActivated(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowOtherKind(bool shown, bool enabled);

    bool m_editMode;
    bool m_closeReported = false;
    QGridLayout* m_layout = nullptr;
    QLineEdit* m_firstName = nullptr;
    QLineEdit* m_lastName = nullptr;
    QLineEdit* m_pesel = nullptr;
    QComboBox* m_idCardType = nullptr;
    QLabel* m_otherKindLabel = nullptr;
    QLineEdit* m_otherKind = nullptr;
    QLineEdit* m_idCardNumber = nullptr;
    QLineEdit* m_phone = nullptr;
    QLineEdit* m_email = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_quit = nullptr;
    Zelk::Studies::Guardian* m_record;
};

} // namespace Zelk::Components
