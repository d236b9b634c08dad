#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Zelk::Components {

// Asks for the name and the kind of a new force-vector calculation: "Create" accepts, "Cancel"
// rejects.
class NewCalculationDialog : public QDialog {
    Q_OBJECT
public:
    NewCalculationDialog();

    // 0 sum, 1 substraction, 2 couple replacement.
    int GetCalculationType() const;
    QLineEdit* GetNameEdit() const { return m_name; }
    QRadioButton* GetTypeButton(int type) const { return m_types[type]; }
    QPushButton* GetCreateButton() const { return m_create; }
    QPushButton* GetCancelButton() const { return m_cancel; }

private:
    QLineEdit* m_name;
    QRadioButton* m_types[3];
    QPushButton* m_cancel;
    QPushButton* m_create;
};

} // namespace Zelk::Components
