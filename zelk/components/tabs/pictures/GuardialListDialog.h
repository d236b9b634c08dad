#pragma once

#include "zelk/studies/Guardian.h"

#include <QDialog>
#include <QItemSelection>
#include <QModelIndex>
#include <QPointer>

#include <deque>
#include <memory>

class QGridLayout;
class QGroupBox;
class QItemSelectionModel;
class QPushButton;
class QStandardItemModel;
class QTreeView;

namespace Zelk::Studies {
struct PersonalInformation;
}

namespace Zelk::Components {

class GuardianFormDialog;

// The patient's legal guardians. Every change happens in a working copy of the record's list; only
// Save copies it back into the record.
class GuardialListDialog : public QDialog {
    Q_OBJECT
public:
    // The parent is required: the dialog centres itself on it. The record is not owned.
    GuardialListDialog(QWidget* parent, Zelk::Studies::PersonalInformation* record);
    ~GuardialListDialog() override;

    // The form open for adding or editing, null when none.
    GuardianFormDialog* GetOpenForm() const;

signals:
    void onSaveButtonClicked();
    // Just before the dialog closes.
    void onDialogClose(bool saved);

public slots:
    void onGuardianTreeViewSelectionChange(const QItemSelection& selected);
    void onAddGuardianPushButtonClick();
    void onEditGuardianPushButtonClick();
    void onRemoveGuardianPushButtonClick();
    void onSaveButtonClick();
    void onQuitButtonClick();
    void onGuardianFormDialogClose(bool saved, bool editMode);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RefreshTable();
    void MarkEdited();
    void OpenForm(bool editMode);
    // The working-list position of the guardian in the given table row; -1 when none.
    int ListIndexOfRow(int row) const;

    Zelk::Studies::PersonalInformation* m_record;
    std::deque<Zelk::Studies::Guardian> m_list;
    // What an open form edits: a new guardian, or a copy of the one being edited.
    std::unique_ptr<Zelk::Studies::Guardian> m_pending;
    int m_editedIndex = -1;
    bool m_edited = false;
    bool m_saved = false;
    bool m_rebuilding = false;
    QGridLayout* m_layout = nullptr;
    QGroupBox* m_box = nullptr;
    QTreeView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
    QItemSelectionModel* m_selection = nullptr;
    QModelIndex m_current;
    bool m_rowSelected = false;
    QPointer<GuardianFormDialog> m_form;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_quit = nullptr;
};

} // namespace Zelk::Components
