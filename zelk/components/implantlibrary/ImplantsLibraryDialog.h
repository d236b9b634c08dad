#pragma once

#include <QDialog>

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QItemSelection;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QShowEvent;
class QSortFilterProxyModel;
class QStandardItemModel;
class QToolBar;
class QTreeView;

namespace Zelk::Implants {
class ImplantDefinition;
}

namespace Zelk::Components {

// The implants library: one row per implant model with a search box. In choose mode an implant is
// picked with "Use implant" (or a double click) and the dialog accepts; in manage mode the library
// is maintained (remove, import, export) and Ok closes it. Creating and editing implants needs the
// implant creator, which this edition does not have, so those commands stay off.
class ImplantsCreatorDialog;

class ImplantsLibraryDialog : public QDialog {
    Q_OBJECT
public:
    enum Column { CheckColumn = 0, ProducerColumn, LineColumn, ModelColumn, LengthColumn, TopColumn, BottomColumn,
        ColorColumn, ImplantColumn, InsertColumn, AbutmentColumn, ColumnCount };

    ImplantsLibraryDialog(QWidget* parent, bool manageMode);
    ~ImplantsLibraryDialog() override;

    void SetManageMode(bool manage);
    bool IsManageMode() const { return m_manageMode; }
    void SetWaxUpEnabled(bool enabled);
    bool IsWaxUpEnabled() const { return m_waxUpEnabled; }
    bool IsAddWaxUpChecked() const;
    // Takes the reference implant that narrows the list (null: no filter); applied by the next fill.
    void SetFilterDefinition(std::unique_ptr<Implants::ImplantDefinition> reference);
    // Whether the definition passes the filter: same producer and line when the reference names
    // them, and same bottom radius and body length when the reference gives them.
    static bool MatchesFilter(const Implants::ImplantDefinition* reference, const Implants::ImplantDefinition& definition);
    // The library index chosen by the last "Use implant".
    int GetSelectedImplantIndex() const { return m_selectedImplantIndex; }
    void RetranslateUi();
    void FillImplantsList();

    QTreeView* GetView() const { return m_view; }
    QStandardItemModel* GetModel() const { return m_model; }
    QSortFilterProxyModel* GetProxy() const { return m_proxy; }
    QPushButton* GetUseButton() const { return m_useButton; }
    QPushButton* GetOkButton() const { return m_okButton; }
    QPushButton* GetCancelButton() const { return m_cancelButton; }
    QLineEdit* GetSearchEdit() const { return m_searchEdit; }
    QAction* GetRemoveAction() const { return m_removeAction; }
    QAction* GetImportAction() const { return m_importAction; }
    QAction* GetExportAction() const { return m_exportAction; }
    QAction* GetCreateAction() const { return m_createAction; }
    QAction* GetEditAction() const { return m_editAction; }
    // Null until Create or Edit first opens it.
    ImplantsCreatorDialog* GetCreatorDialog() const { return m_creator; }

    // The jaw the inserter chose the implant for; the dialog does not read it.
    bool maxillary = false;

public slots:
    void open() override;
    void ListSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void UseImplantClickSlot();
    void RemoveImplantActionTriggered();
    void CreateNewImplantActionTriggered();
    void EditImplantActionTriggered();
    void SearchLineEditChanged(const QString& text);
    void ImportLibraryActionTriggered();
    void ExportLibraryActionTriggered();
    void ImplantsListDoubleClicked(const QModelIndex& index);
    // The creator was accepted: a new implant joins the library, an edited one replaces its entry.
    void ImplantsCreatorDialogTriggered();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Opens the creator, made on first use, on a definition this dialog keeps until it is handled.
    void OpenCreator(std::unique_ptr<Implants::ImplantDefinition> definition, bool creating);
    void ClearPendingDefinitions();

    // Files "*.eil" waiting in the data folder: offered for import, deleted once imported.
    void ImportWaitingImplants();
    // The library index of the one selected row, or -1 unless exactly one row is selected.
    int GetSelectedLibraryIndex() const;
    // Import mode chosen by the user, or -1 when refused.
    int AskImportMode();
    void ShowImportCounts(unsigned added, unsigned skipped, unsigned overwritten);
    // "Could not be saved", with the library's file and reason when it has them.
    QString NotSavedText() const;

    bool m_manageMode;
    bool m_waxUpEnabled = false;
    int m_selectedImplantIndex = 0;
    std::unique_ptr<Implants::ImplantDefinition> m_filterDefinition;
    QStandardItemModel* m_model;
    QSortFilterProxyModel* m_proxy;
    QTreeView* m_view;
    QToolBar* m_toolBar;
    QLineEdit* m_searchEdit;
    QGroupBox* m_searchBox;
    QGroupBox* m_libraryBox;
    QGroupBox* m_waxUpBox;
    QCheckBox* m_addWaxUp;
    QPushButton* m_okButton;
    QPushButton* m_useButton;
    QPushButton* m_cancelButton;
    QAction* m_createAction = nullptr;
    QAction* m_editAction = nullptr;
    QAction* m_removeAction = nullptr;
    QAction* m_importAction = nullptr;
    QAction* m_exportAction = nullptr;
    ImplantsCreatorDialog* m_creator = nullptr;
    bool m_creating = false;
    // What the creator edits; a copy for an edit, so a cancelled creator leaves the library as it was.
    std::vector<std::unique_ptr<Implants::ImplantDefinition>> m_pendingDefinitions;
};

} // namespace Zelk::Components
