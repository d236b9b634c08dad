#pragma once

#include <QDialog>

#include <functional>
#include <map>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Zelk::Components {

class LineEdit;

// The editor of the keyboard shortcuts of the settings' table. Edits go to a working copy; Ok
// writes it to the settings (the window then applies it at once), Escape or closing the window keep
// the settings as they were, "Reset to default" included. Escape in the new-shortcut field first
// cancels the combination typed there.
class ShortcutsDialog : public QDialog {
    Q_OBJECT
public:
    // The operation text of a shortcut index; an index with an empty text gets no row.
    using OperationText = std::function<QString(int index)>;
    ShortcutsDialog(QWidget* parent, OperationText operationText);
    ~ShortcutsDialog() override;

    QString GetOperationText(int index) const;
    void LoadShortcuts();
    void FillActionList();
    // The new-shortcut field ticks the boxes to the modifiers it saw, without their click slots.
    void SetModifierBoxes(bool shift, bool ctrl, bool alt);

    // For the window and tests.
    QListWidget* GetActionList() const { return m_actionList; }
    QLineEdit* GetCurrentShortcutEdit() const { return m_currentEdit; }
    LineEdit* GetNewShortcutEdit() const { return m_newEdit; }
    QLineEdit* GetConflictEdit() const { return m_conflictEdit; }
    QPushButton* GetAssignButton() const { return m_assignButton; }
    QPushButton* GetRemoveButton() const { return m_removeButton; }
    QPushButton* GetResetButton() const { return m_resetButton; }
    QPushButton* GetOkButton() const { return m_okButton; }
    QCheckBox* GetAltBox() const { return m_altBox; }
    QCheckBox* GetShiftBox() const { return m_shiftBox; }
    QCheckBox* GetCtrlBox() const { return m_ctrlBox; }
    // The working table's text of an index; empty when the table lacks it.
    QString GetWorkingShortcut(int index) const;

public slots:
    void ActionListItemClickedSlot(int row);
    void AssignLineEditTextChanged(const QString& text);
    void RemovePushButtonClickedSlot();
    void AssignPushButtonClickedSlot();
    void OkPushButtonClickedSlot();
    void ResetToDefaultPushButtonClickedSlot();
    void AltCheckBoxClicked();
    void ShiftCheckBoxClicked();
    void CtrlCheckBoxClicked();

private:
    struct Entry {
        QString keys;
        int group = 0;
    };
    void ToggleModifier(QCheckBox* box, const QString& prefix);
    // The index of the selected row, or -1.
    int SelectedIndex() const;
    void StoreShortcuts() const;

    OperationText m_operationText;
    QListWidget* m_actionList;
    QLineEdit* m_currentEdit;
    QPushButton* m_removeButton;
    LineEdit* m_newEdit;
    QPushButton* m_assignButton;
    QLineEdit* m_conflictEdit;
    QPushButton* m_resetButton;
    QPushButton* m_okButton;
    QCheckBox* m_altBox;
    QCheckBox* m_shiftBox;
    QCheckBox* m_ctrlBox;
    std::map<int, Entry> m_shortcuts;
    std::map<int, int> m_rowIndex;
    int m_conflictIndex = -1;
    bool m_conflict = false;
};

} // namespace Zelk::Components
