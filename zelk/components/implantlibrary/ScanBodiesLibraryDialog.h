#pragma once

#include <QDialog>

class QItemSelection;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTreeView;

namespace Zelk::Components {

// Lets the user pick one scan body of the scan-body library, searched over every column, and
// returns its place in the library's list. When it is made it offers to import the scan-body
// library files waiting in the application data folder.
class ScanBodiesLibraryDialog : public QDialog {
    Q_OBJECT
public:
    enum Column { CheckColumn, SupplierColumn, TypeColumn, NameColumn, DescriptionColumn, ColumnCount };

    explicit ScanBodiesLibraryDialog(QWidget* parent);

    // Refills the list from the library; the implants tab calls it after its own import.
    void RefreshScanBodiesList();
    // The library place of the scan body the last "Use Scan body" chose; 0 when none was.
    int GetSelectedScanBodyIndex() const { return m_selectedIndex; }

    QTreeView* GetView() const { return m_view; }
    QSortFilterProxyModel* GetProxy() const { return m_proxy; }
    QLineEdit* GetSearchEdit() const { return m_search; }
    QPushButton* GetUseButton() const { return m_use; }
    QPushButton* GetCancelButton() const { return m_cancel; }

public slots:
    void ListSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void UseScanBodyClickSlot();
    void SearchLineEditChanged(const QString& text);
    void ScanBodiesListDoubleClicked(const QModelIndex& index);

private:
    // Imports every "*.sbl" file of the application data folder after the user chose the mode;
    // each imported file is deleted, a failed one stays and is reported.
    void ImportWaitingScanBodies();

    QLineEdit* m_search;
    QTreeView* m_view;
    QPushButton* m_use;
    QPushButton* m_cancel;
    QStandardItemModel* m_model;
    QSortFilterProxyModel* m_proxy;
    int m_selectedIndex = 0;
};

} // namespace Zelk::Components
