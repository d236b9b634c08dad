#pragma once

#include "zelk/components/tabframe/TabToolBarActions.h"
#include "zelk/components/tabframe/TabVisibility.h"

#include <QToolBar>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QDateTime;
class QGroupBox;
class QListWidgetItem;
class QMenu;
class QMouseEvent;
class QPushButton;

namespace Zelk::ApplicationSettings {
class Objects3DTabActionsGenerator;
}

namespace Zelk::Geometry {
class Geometry;
class GeometryGroup;
class GeometryObject;
class Moveable;
}
namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Components {

class DoubleSpinBox;
class ListWidget;
class Slider;

// The right-panel tab of the 3D objects of the scene (type id 14): the upper-jaw objects in one
// list and all others in a second, one row per group in place of its members, and the commands of
// the lists' context menus. Every command works on the scene's selection, never on a cached row.
class Objects3DTabWidget : public TabVisibility {
    Q_OBJECT
public:
    // The list roles of a row: the object's type code or the group's id; whether the row is an object
    // outside every group; whether the object belongs to the temporary group.
    enum Role { IdRole = Qt::UserRole + 1, FreeObjectRole = Qt::UserRole + 2, TemporaryMemberRole = Qt::UserRole + 3 };

    Objects3DTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags, bool exportAction = true,
        bool uploadAction = false, bool implantTools = true, bool editingControls = true);
    ~Objects3DTabWidget() override;

    QToolBar* GetToolBar() const { return m_toolBar; }
    void AddToolBarActions(const std::vector<QAction*>& actions) { AddTabToolBarActions(m_toolBar, actions); }
    // The tab's action under its English name ("Cut holes by implants"), or null.
    QAction* GetAction(const char* name) const;

    ListWidget* GetMaxillaList() const { return m_maxillaList; }
    ListWidget* GetMandibleList() const { return m_mandibleList; }
    Slider* GetTransparencySlider() const { return m_transparencySlider; }
    // Axis 0 x, 1 y, 2 z, as the user reads them; null without editing controls.
    DoubleSpinBox* GetPanningSpinBox(int axis) const { return m_panning[axis]; }
    DoubleSpinBox* GetRotationSpinBox(int axis) const { return m_rotation[axis]; }
    QCheckBox* GetUsePivotPointCheckBox() const { return m_usePivotPointCheckBox; }
    QPushButton* GetResetTransformationButton() const { return m_resetTransformationButton; }
    QCheckBox* GetRootsAdjustmentsCheckBox() const { return m_rootsAdjustmentsCheckBox; }

    void SetStudy(Studies::Study* study) override;
    // Upload folder + workstation identifier + "_yyyyMMdd_HHmmss_" + the name made safe + ".stl".
    static QString MakeUploadPath(const QString& name, const QDateTime& when);
    // Where the phantom models "<tooth number>.stl" and "cuboid.stl" are read; the program's
    // resources unless set.
    static void SetPhantomModelFolder(const QString& folder);
    // Refills the two lists from the study's current scene; null clears and disables them.
    void UpdateComponents(Studies::Study* study);
    void RetranslateUi();
    // The slider, the six boxes and the lock actions from the selection; the boxes are open only
    // for a movable selection while the movements lock is not in force.
    void UpdateTransformControls();

public slots:
    void visibilityChangedSlot(bool visible) override;

    void ItemChanged(QListWidgetItem* item, ListWidget* list);
    void CurrentRowChanged(int row, ListWidget* list);
    void CustomListContextMenuRequestedSlot(QPoint pos, ListWidget* list);
    void ItemDoubleClicked(QMouseEvent* event, ListWidget* list);

    void ChangeObjectNameActionTriggered();
    void ChangeObjectColorActionTriggered();
    void ChangeGroupNameActionTriggered();
    void ChangeGroupColorActionTriggered();
    void CreateGroupClicked(bool upper = true, bool lower = true);
    void CreateGroupFromAllVisibleObjectsActionTriggered() { CreateGroupClicked(true, true); }
    // The items picked together in a view become a named group of their own; one undo step.
    void CreateGroupFromSelectedObjects();
    void DuplicateObjectActionTriggered();
    void DuplicateGroupActionTriggered();
    void ReverseObjectActionTriggered();
    void ReverseGroupActionTriggered();
    void RemoveObjectActionTriggered();
    void RemoveHiddenObjectsActionTriggered();
    void RemoveGroupActionTriggered();
    void ShowAllActionTriggered();
    void HideAllActionTriggered();
    void ShowMaxillaWithTeethOnlyActionTriggered();
    void ShowMandibleWithTeethOnlyActionTriggered();
    void ToggleSelectedObjectMovementLock();
    // The properties window of the selected object, modal.
    void ShowObjectPropertiesActionTriggered();
    void TranslationValueChangedSlot(double value);
    void RotationValueChangedSlot(double value);
    void TransparencySliderValueChangedSlot(int value);
    void UsePivotPointTranslationStateChangedSlot(int state);
    void ResetTransformationsButtonTriggered();
    void ObjectMovementsLockActionTriggered();
    void ObjectGroupingLockActionTriggered();
    void RootsAdjustmentsChangedSlot(int state);
    // A free code of the further upper (lower) objects; the object keeps its code when all are taken.
    void SetAsUpperObject();
    void SetAsLowerObject();
    // The selected object becomes the jaw or tooth chosen in a dialog; one undo step. A code another
    // object holds is refused with a message.
    void AsignObjectAsToothActionTriggered();

    // Mesh tools on the selected object (Objects3DTabWidgetMeshTools.cpp); each replacement of
    // the object is one undo step.
    void RemoveSmallObjectsActionTriggered();
    void OptimizationActionTriggered();
    // Flat-shades the large flat regions of the selected object's mesh; no undo.
    void SetInitialPosition();
    void SetNerveObjectDiameterActionTriggered();
    void SetNerveObjectPointsActionTriggered();
    void FinishSetNerveObjectPointsActionTriggered();
    void MoveUpToFirstContact();
    void SplitObjectClicked();
    void CancelSplitObjectClicked();
    void ApplyTransformationsButtonTriggered();
    void ApplyTransformationsOnAllButtonTriggered();
    void FindBestOcclusionButtonClicked();
    // Intraoral hole filling, reached by name only: the pick tool for the three rim faces, the
    // exchange of the two rim points and the closed copy of the selected object; one step each.
    void IntraoralSetPointsButtonTriggered();
    void IntraoralInversePointsButtonTriggered();
    void IntraoralCreateButtonTriggered();
    // The merged tooth-and-attachments object goes; its tooth and attachments come back, one step.
    void UnattachAttachments();

    // The selected object as STL with a PLY beside it, or every visible object for a selected
    // group; a failed file shows "Export error" (Objects3DTabWidgetExport.cpp).
    void ExportActionTriggered();
    // The same into the upload folder, after a confirmation, under MakeUploadPath's name.
    void UploadActionTriggered();
    // The selected object with the scan bodies of the visible implants, all in scene coordinates,
    // into the upload folder without a question; the scene and its history stay as they were.
    void UploadWithScanBodiesActionTriggered();

    // A phantom for a missing tooth from its stored model, a cuboid or the other side's tooth
    // mirrored; replacing a present tooth asks first. One undo step (Objects3DTabWidgetPhantom.cpp).
    void AddPhantomTeeth();
    // An empty nerve, selected and taking points; one undo step.
    void CreateNerveObjectActionTriggered();
    void ResetAssignToothDialog();

    // Each works on the selected object of the current scene; without one nothing happens. A
    // failure is told in a message box and leaves the object as it was.
    void AddInsertsToObjectTriggered();
    void AddAbutmentsToObjectTriggered();
    void CutObjectByInsertsTriggered();
    void CutObjectByImplantsTriggered();

protected:
    void changeEvent(QEvent* event) override;
    // The axis labels in their colours made readable on the skin's ground.
    void ColourAxisLabels();
    // Keys that reach the tab stay here.
    void keyPressEvent(QKeyEvent*) override { }

private:
    // An implant tool's job on the selected object; false when it failed.
    using ImplantJob = std::function<bool(Geometry::Geometry&, Geometry::GeometryObject*, Utils::Progress*)>;
    // Runs the job and reports its failure as a cut or an add error.
    void RunImplantTool(bool cuts, const ImplantJob& job);
    void ReportUpload(bool written);
    void MoveSelectedByBoxes();
    enum class Lock { Movements, Grouping };
    void RunLockCommand(Lock lock);

    void BuildLayout(bool editingControls);
    void CreateContextMenuActions(bool exportAction, bool uploadAction, bool implantTools, bool groupFromAllVisible);
    QAction* MakeOwnAction(const char* text, const char* slot);
    static void AddActionsToMenu(QMenu& menu, const std::vector<QAction*>& actions);

    Geometry::Geometry* Scene() const;
    Geometry::GeometryObject* SelectedObject() const;
    Geometry::GeometryGroup* SelectedGroup() const;
    // The objects that get rows, by absolute type code, and the groups that get rows, in scene order.
    std::vector<Geometry::GeometryObject*> ListedObjects() const;
    std::vector<Geometry::GeometryGroup*> ListedGroups() const;
    bool IsUpperGroup(const Geometry::GeometryGroup& group) const;
    bool ListsMatchScene(const std::vector<Geometry::GeometryObject*>& objects) const;
    void FillLists(const std::vector<Geometry::GeometryObject*>& objects);
    void ShowSelectionInLists();
    // The study learns of a change the scene made without telling it.
    void NotifyStudy();

    QToolBar* m_toolBar;
    std::unique_ptr<ApplicationSettings::Objects3DTabActionsGenerator> m_actions;
    ListWidget* m_maxillaList = nullptr;
    ListWidget* m_mandibleList = nullptr;
    bool m_updatingLists = false;
    QGroupBox* m_transparencyGroupBox = nullptr;
    Slider* m_transparencySlider = nullptr;
    QCheckBox* m_rootsAdjustmentsCheckBox = nullptr;
    QCheckBox* m_usePivotPointCheckBox = nullptr;
    QGroupBox* m_rotationGroupBox = nullptr;
    QGroupBox* m_panningGroupBox = nullptr;
    QPushButton* m_resetTransformationButton = nullptr;
    DoubleSpinBox* m_panning[3] = { nullptr, nullptr, nullptr };
    DoubleSpinBox* m_rotation[3] = { nullptr, nullptr, nullptr };
    bool m_updatingTransparency = false;
    bool m_updatingTransformControls = false;
    QAction* m_objectMovementsLockAction = nullptr;
    QAction* m_objectGroupingLockAction = nullptr;

    // Own actions (the generator keeps its own).
    QAction* m_moveUpToFirstContactAction = nullptr;
    QAction* m_removeHiddenObjectsAction = nullptr;
    QAction* m_showMaxillaWithTeethOnlyAction = nullptr;
    QAction* m_showMandibleWithTeethOnlyAction = nullptr;
    QAction* m_createGroupFromAllVisibleAction = nullptr;
    QAction* m_createUpperGroupAction = nullptr;
    QAction* m_createLowerGroupAction = nullptr;
    std::vector<QAction*> m_ownActions;
    QAction* m_assignObjectAsToothAction = nullptr;
    QAction* m_unattachAttachmentsAction = nullptr;
    QAction* m_addPhantomToothAction = nullptr;
    QAction* m_createGroupFromSelectedAction = nullptr;
    QAction* m_smoothFacesAbovePlaneAction = nullptr;
    std::vector<int> m_assignToothOrder;
    bool m_exportAction;
    bool m_uploadAction;
    bool m_implantTools;
};

} // namespace Zelk::Components
