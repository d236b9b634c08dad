#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <string>

class QListWidget;
class QPushButton;

namespace Zelk::Components {

// The laboratory model files to segment in one batch. Every file the user adds is first checked by
// the caller's test (which tells the user why it refuses one); a file is listed once.
class TeethSegmentationBatchDialog : public QDialog {
    Q_OBJECT
public:
    using FileCheck = std::function<bool(const std::wstring& path)>;

    TeethSegmentationBatchDialog(QWidget* parent, FileCheck check);

    // Adds the files the check accepts; returns how many were added.
    int AddFiles(const QStringList& paths);
    QStringList GetFiles() const;
    QListWidget* GetList() const { return m_list; }

public slots:
    void AddClickedSlot();
    void RemoveClickedSlot();

private:
    FileCheck m_check;
    QListWidget* m_list;
    QPushButton* m_removeButton;
};

} // namespace Zelk::Components
