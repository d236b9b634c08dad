#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Zelk::Components {

// The editor of one step of a macro program: its measurement's name and kind.
class MacroProgramItemDialog : public QDialog {
    Q_OBJECT
public:
    explicit MacroProgramItemDialog(QWidget* parent);

    QString GetName() const;
    void SetName(const QString& name);
    bool IsPointToPointChecked() const;
    bool IsAngleChecked() const;
    bool IsOverjetChecked() const;
    bool IsOverbiteChecked() const;
    // Each selects its kind and deselects the others.
    void SetPointToPointChecked();
    void SetAngleChecked();
    void SetOverjetChecked();
    void SetOverbiteChecked();
    // The macro type code of the selected kind: 0 point to point, 1 angle, 2 overjet, 3 overbite.
    int GetTypeCode() const;
    // Selects the kind of a type code; other codes keep the selection.
    void SetTypeCode(int code);

    QLineEdit* GetNameEdit() const { return m_name; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }

private:
    QLineEdit* m_name;
    QRadioButton* m_pointToPoint;
    QRadioButton* m_angle;
    QRadioButton* m_overjet;
    QRadioButton* m_overbite;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace Zelk::Components
