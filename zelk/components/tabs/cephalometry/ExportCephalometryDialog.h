#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace Zelk::Components {

// The list of the cephalometric analysis definitions in the program's folder, from which the main
// window exports or deletes one. The dialog itself changes no file; it hands back the chosen path.
class ExportCephalometryDialog : public QDialog {
    Q_OBJECT
public:
    ExportCephalometryDialog(QWidget* parent, bool deleteVariant);

    // Lists the folder again; no row is current afterwards.
    void LoadFileList();
    // The full path of the current row; empty without one.
    QString GetSelectedFile() const;
    QListWidget* GetList() const { return m_list; }
    QPushButton* GetOkButton() const { return m_ok; }

public slots:
    void OkClickSlot();
    void CancelClickSlot();
    // Only a valid row can be accepted: a refilled list reports -1.
    void SelectOnClick(int row);

private:
    QStringList m_paths;
    QListWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace Zelk::Components
