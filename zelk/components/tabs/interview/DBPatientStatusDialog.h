#pragma once

#include <QDialog>

class QPushButton;

namespace Zelk::Components {

class DBPatientStatusWidget;

// The patient-status selector with OK and Cancel; the caller reads the status whatever the result.
class DBPatientStatusDialog : public QDialog {
    Q_OBJECT
public:
    DBPatientStatusDialog(int status, QWidget* parent);
    ~DBPatientStatusDialog() override;

    int GetStatus() const;
    DBPatientStatusWidget* GetStatusWidget() const { return m_widget; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }

private:
    DBPatientStatusWidget* m_widget;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace Zelk::Components
