#pragma once

#include <QDialog>

#include <vector>

class QComboBox;
class QPushButton;

namespace Zelk::Components {

// The choice of what an imported object becomes: the upper or lower jaw, or one tooth. Each entry
// carries its type code.
class AssignToothDialog : public QDialog {
    Q_OBJECT
public:
    // The order holds choice codes: 0 the upper jaw, 1 the lower, 2 + i tooth i (FDI 11..48); codes
    // beyond 33 give no entry.
    AssignToothDialog(const std::vector<int>& order, QWidget* parent);

    QComboBox* GetComboBox() const { return m_choices; }
    QPushButton* GetApplyButton() const { return m_apply; }
    QPushButton* GetCancelButton() const { return m_cancel; }
    // The type code and name of the current entry; code -1 without one.
    int GetTypeCode() const;
    QString GetName() const;

    // The code and name a choice gives; false for a code outside 0..33.
    static bool GetChoice(int choice, int& code, QString& name);

private:
    QComboBox* m_choices;
    QPushButton* m_apply;
    QPushButton* m_cancel;
};

} // namespace Zelk::Components
