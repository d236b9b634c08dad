#pragma once

#include "zelk/components/tabframe/TabToolBarActions.h"
#include "zelk/components/tabframe/TabVisibility.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QDateTime;
class QCheckBox;
class QGroupBox;
class QListWidgetItem;
class QMouseEvent;
class QToolBar;

namespace Zelk::ApplicationSettings {
class ActionsGenerator;
class ImplantsTabActionsGenerator;
}
namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::Implants {
class Implant;
class ImplantDefinition;
class ImplantLayer;
}

namespace Zelk::Components {

class DoubleSpinBox;
class ImplantReplaceDialog;
class ImplantsCreatorDialog;
class ImplantsLibraryDialog;
class ListWidget;
class ScanBodiesLibraryDialog;
class Slider;
class SpinBox;

// The right-panel tab of the implants (type id 11): the current scene's implants as a list with
// their colour and lock, the display switches, the per-implant commands of the list's menu, the
// library and upload commands, and the editors of the selected implant's abutment and scan body.
// No window of the program shows it yet. Every change goes through the scene or the implant, one
// undo step each.
class ImplantsTabWidget : public TabVisibility {
    Q_OBJECT
public:
    ImplantsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags, bool scanBodies);
    ~ImplantsTabWidget() override;

    QSize sizeHint() const override { return QSize(150, 0); }

    // Refreshes every control from the study's current scene; the safety-zones box needs an image pane.
    void SetStudy(Studies::Study* study, bool imagePaneActive);
    void SetStudy(Studies::Study* study) override { SetStudy(study, false); }
    void UpdateIcons();
    void RetranslateUi();
    // The size steps from the registry ("Narrow implant", "Widen implant", "Shorten implant",
    // "Lengthen implant"), on a tool bar of their own below the editors; none without them.
    void CreateImplantSizeToolBar(const ApplicationSettings::ActionsGenerator& registry);

    // The mouse modes' tool bar, which the window generator fills.
    QToolBar* GetToolBar() const { return m_toolBar; }
    QToolBar* GetMainToolBar() const { return m_mainToolBar; }
    QToolBar* GetSizeToolBar() const { return m_sizeToolBar; }
    bool HasScanBodies() const { return m_scanBodies; }
    void AddToolBarActions(const std::vector<QAction*>& actions) { AddTabToolBarActions(m_toolBar, actions); }
    // By its text ("Add implant", "Lock implants", ...); null for an unknown one.
    QAction* GetAction(const char* name) const;
    // Null without the scan-body group.
    QAction* GetImportScanBodiesAction() const { return m_importScanBodies; }
    // The warranty disclaimer shown before scan-body data is imported.
    const QString& GetDisclaimer() const { return m_disclaimer; }

    ListWidget* GetList() const { return m_list; }
    enum Display { ShowImplants, ShowAbutments, ShowInserts, ShowSleeves, ShowSafetyZones, DisplayCount };
    QCheckBox* GetDisplayBox(Display display) const { return m_display[display]; }
    QGroupBox* GetAbutmentGroup() const { return m_abutmentGroup; }
    QGroupBox* GetScanBodyGroup() const { return m_scanBodyGroup; }
    enum Editor { Gingival, Crown, Angle, Rotation, ScanBodyRotation, EditorCount };
    Slider* GetSlider(Editor editor) const { return m_sliders[editor]; }
    // The spin box of the value: a DoubleSpinBox for the three lengths and the angle, else a SpinBox.
    QWidget* GetSpinBox(Editor editor) const { return m_spinBoxes[editor]; }
    ImplantsLibraryDialog* GetLibraryDialog() const { return m_libraryDialog; }
    ImplantsCreatorDialog* GetCreatorDialog() const { return m_creatorDialog; }
    ImplantReplaceDialog* GetReplaceDialog() const { return m_replaceDialog; }
    ScanBodiesLibraryDialog* GetScanBodiesDialog() const { return m_scanBodiesDialog; }

    // The list row's text: tooth, name with row, diameters and length, leading mark.
    static QString GetImplantItemText(const Implants::Implant& implant, int row);
    // The upload file name of the implant's parts at that time.
    static std::wstring GetUploadFileName(const Implants::Implant& implant, const QDateTime& when);

public slots:
    void LockImplantsActionTriggered();
    void AddImplantActionTriggered();
    // After the notice, the disclaimer and the mode, imports every "*.sbl" file of the application
    // data folder one by one: each imported file is deleted, a failed one is reported and stays.
    void ImportScanBodies();
    void RemoveImplantFromListActionTriggered();
    void ExportVisibleInsertToSTLActionTriggered();
    void ImportImplantToLibraryActionTriggered();
    void ChangeImplantNameFromListActionTriggered();
    void ChangeImplantColorActionTriggered();
    void ReplaceImplantFromListActionTriggered();
    // The short pick of a library name, for a user who knows the model by name.
    void ReplaceImplantByNameActionTriggered();
    void ImplantReplaceDialogAccepted();
    void EditImplantFromListActionTriggered();
    void OpenImplantsLibraryActionTriggered();
    void ImplantsItemChanged(QListWidgetItem* item);
    void ImplantsCurrentRowChanged(int row);
    void ImplantsItemDoubleClicked(QMouseEvent* event);
    void visibilityChangedSlot(bool visible) override;
    void ImplantsCustomContextMenuRequestedSlot(const QPoint& pos);
    void ShowImplantsCheckBoxStateChangedSlot(int value);
    void ShowAbutmentsCheckBoxStateChangedSlot(int value);
    void ShowInsertsCheckBoxStateChangedSlot(int value);
    void ShowSleevesCheckBoxStateChangedSlot(int value);
    void ShowImplantsSafetyZonesCheckBoxStateChangedSlot(int value);
    void ShowScanBodyCheckBoxStateChangedSlot(int value);
    void SetLeadingActionTriggered();
    void AlignToLeadingActionTriggered();
    void SetLeadingAbutmentActionTriggered();
    void AlignToLeadingAbutmentActionTriggered();
    void ImplantsLibraryDialogTriggered();
    void ImplantsCreatorDialogTriggered();
    void ScanBodiesLibraryDialogAccepted();
    void NarrowImplantActionTriggered();
    void WidenImplantActionTriggered();
    void ShortenImplantActionTriggered();
    void LengthenImplantActionTriggered();
    void SetAsMaxillaryActionTriggered();
    void SetAsMandibularActionTriggered();
    void ToggleSelectedImplantMovementLock();
    void AddScanBody();
    void RemoveScanBody();
    void UploadSleeveActionTriggered();
    void UploadInsertActionTriggered();
    void AbutmentAngleChanged(int newAngle);
    void AbutmentRotationChanged(int newAngle);
    void GingivalLengthChanged(int newLength);
    void CrownLengthChanged(int newLength);
    void ScanBodyRotationChanged(int newAngle);

protected:
    void changeEvent(QEvent* event) override;

private:
    Geometry::Geometry* Scene() const;
    Implants::Implant* SelectedImplant() const;
    void UpdateImplantsList();
    bool IsListItemOutdated(const Implants::Implant& implant, int row) const;
    void SetImplantLayer(int layer, bool value);
    // The selected implant steps to the library's neighbouring size, one undo step.
    void StepSize(const Implants::ImplantDefinition* (*next)(const Implants::ImplantDefinition&));
    void UploadImplantPart(unsigned layerKind);
    // One undo step that restores the selected implant's whole definition; parts found before are stale.
    void RecordSelectedImplantDefinition();
    // The selected implant's part, null without one.
    Implants::ImplantLayer* SelectedPart(unsigned kind) const;
    // The part an editor changes, its implant's definition recorded first (one undo step a gesture).
    Implants::ImplantLayer* EditedPart(unsigned kind);
    // Records and changes the abutment, rebuilds it and tells the study.
    void EditAbutment(const std::function<void(Implants::ImplantLayer&)>& change);
    void ShowAbutmentValues(const Implants::ImplantLayer* part, bool enabled);
    void ShowScanBodyValues(const Implants::ImplantLayer* part, bool enabled);
    void BuildAbutmentGroup();
    void BuildScanBodyGroup();
    void EnsureLibraryDialog();
    void NotifyChanged();

    QToolBar* m_mainToolBar;
    QToolBar* m_toolBar;
    QToolBar* m_sizeToolBar = nullptr;
    bool m_scanBodies;
    std::unique_ptr<ApplicationSettings::ImplantsTabActionsGenerator> m_actions;
    QAction* m_importScanBodies = nullptr;
    QAction* m_narrow = nullptr;
    QAction* m_widen = nullptr;
    QAction* m_shorten = nullptr;
    QAction* m_lengthen = nullptr;
    ListWidget* m_list = nullptr;
    QGroupBox* m_displayGroup = nullptr;
    QCheckBox* m_display[DisplayCount] = {};
    QGroupBox* m_abutmentGroup = nullptr;
    QCheckBox* m_showAbutments = nullptr;
    QGroupBox* m_scanBodyGroup = nullptr;
    QCheckBox* m_showScanBodies = nullptr;
    Slider* m_sliders[EditorCount] = {};
    QWidget* m_spinBoxes[EditorCount] = {};
    bool m_updating = false;
    ImplantsLibraryDialog* m_libraryDialog = nullptr;
    ScanBodiesLibraryDialog* m_scanBodiesDialog = nullptr;
    // Why the library dialog was opened: 0 browse, 1 add, 2 replace.
    int m_libraryPurpose = 0;
    ImplantsCreatorDialog* m_creatorDialog = nullptr;
    ImplantReplaceDialog* m_replaceDialog = nullptr;
    std::unique_ptr<Implants::ImplantDefinition> m_editedDefinition;
    QString m_disclaimer;
};

} // namespace Zelk::Components
