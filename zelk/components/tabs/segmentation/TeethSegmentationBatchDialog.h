#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <string>

class QListWidget;
class QPushButton;

namespace Zelk::Components {

// The laboratory model files to segment in one batch. Every file the user adds is first checked by
// the caller's test (which tells the user why it refuses one); a file is listed once, checked, and
// only the checked files take part.
class TeethSegmentationBatchDialog : public QDialog {
    Q_OBJECT
public:
    using FileCheck = std::function<bool(const std::wstring& path)>;

    TeethSegmentationBatchDialog(QWidget* parent, FileCheck check);

    // Checks every path not listed yet, then lists the ones that passed; returns how many were added.
    int AddFiles(const QStringList& paths);
    // Every listed path, checked or not, in list order.
    QStringList GetFiles() const;
    // The paths that take part in the batch, in list order.
    QStringList GetCheckedFiles() const;
    QListWidget* GetList() const { return m_list; }
    QPushButton* GetAddButton() const { return m_addButton; }
    QPushButton* GetRemoveUncheckedButton() const { return m_removeUncheckedButton; }
    QPushButton* GetSelectButton() const { return m_selectButton; }
    QPushButton* GetOkButton() const { return m_okButton; }
    QPushButton* GetCancelButton() const { return m_cancelButton; }

public slots:
    void AddFilesToBatchListButtonClickedSlot();
    void RemoveFilesFromBatchListButtonClickedSlot();
    void SelectAllNoneButtonClickedSlot();
    void OkButtonClickedSlot();
    void CancelButtonClickedSlot();

private:
    FileCheck m_check;
    QListWidget* m_list;
    QPushButton* m_addButton;
    QPushButton* m_removeUncheckedButton;
    QPushButton* m_selectButton;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    // The next click on the toggle checks every entry when true, unchecks them when false.
    bool m_selectAll = false;
};

} // namespace Zelk::Components
