#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

#include <array>
#include <initializer_list>
#include <vector>

class QEvent;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMouseEvent;
class QToolBar;
class QToolBox;

namespace Zelk::Geometry {
class Geometry;
enum class PickTool : int;
}

namespace Zelk::Components {

class ListWidget;

// The right-panel tab of the measurements (type id 12): the current scene's custom planes,
// measurements and guide lines as check-box lists, the buttons that start the scene's plane and
// measurement tools, sections by the current plane, and the macro programs. The tab keeps no
// measurement data: every change is a scene operation with its own undo step, and the refresh
// (SetStudy) rebuilds the tab from the scene. While it is on show the study's scenes take the picks
// of the measurement tools (page 0) or of the macro tool (page 1).
class MeasurementsTabWidget : public TabVisibility {
    Q_OBJECT
public:
    enum class Command {
        HorizontalPlane,
        SagittalPlane,
        FrontalPlane,
        SectionByPlane,
        InverseSection,
        ResetSection,
        AddGridPlanes,
        ShowBrackets,
        PointToPoint,
        Segment,
        PointToPlane,
        Angle,
        PlaneToPlane,
        Overbite,
        Overjet,
        Occlusion,
        ReferencePoint,
        SegmentArea,
        AddGuide,
        ChangePlaneName,
        RemovePlane,
        RemoveVisiblePlanes,
        ViewOnPlane,
        ChangeMeasurementName,
        RemoveMeasurement,
        EnableAddingPoints,
        DisableAddingPoints,
        ShowSection,
        RemoveVisibleMeasurements,
        ProjectSelected,
        ProjectAll,
        ProjectNone,
        ChangeGuideName,
        RemoveGuide,
        RemoveVisibleGuides,
        AddMacro,
        ImportMacro,
        AddMacroItem,
        ChangeMacroName,
        RemoveMacro,
        ExportMacro,
        DoMacroItem,
        ChangeMacroItem,
        UpdateMacroItemPosition,
        ClearMacroItemPoints,
        RemoveMacroItem,
        Count
    };
    enum Page { MeasurementsPage = 0, MacroPage = 1, GuidesPage = 2 };

    MeasurementsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    // The refresh: keeps the study and rebuilds lists, enabled and checked states from its current
    // scene. It reads the scene only, so it adds no undo step.
    void SetStudy(Studies::Study* study) override;
    // Reloads the icons that follow the skin.
    void UpdateIcons();
    QSize sizeHint() const override;

    QAction* GetAction(Command command) const { return m_actions[static_cast<std::size_t>(command)]; }
    QToolBox* GetToolBox() const { return m_toolBox; }
    QListWidget* GetPlanesList() const;
    QListWidget* GetMeasurementsList() const;
    QListWidget* GetGuidesList() const;
    QListWidget* GetProgramsList() const;
    QListWidget* GetItemsList() const;
    // The tool bar that shows the action; null for the actions no tool bar holds.
    QToolBar* GetToolBarOf(Command command) const;
    bool IsUpdating() const { return m_updating; }
    int GetRememberedPage() const { return m_measuringPage; }

public slots:
    void visibilityChangedSlot(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void MeasurementsWidgetCurrentChanged(int page);
    void SectionByPlaneClickedSlot();
    void InverseSectionClickedSlot();
    void ResetSectionClickedSlot();
    void GridPlaneButtonClickedSlot();
    void ShowBracketsActionTriggered();
    void PlaneToPlaneMeasurementButtonClickedSlot();
    void ChangePlaneNameActionTriggered();
    void RemovePlaneActionTriggered();
    void RemoveVisiblePlanesActionTriggered();
    void SetViewOnPlaneActionTriggered();
    void ChangeMeasurementNameActionTriggered();
    void RemoveMeasurementActionTriggered();
    void ContinueSelectionSegmentMeasurementActionTriggered();
    void FinishSelectionSegmentMeasurementActionTriggered();
    void ShowMeasurementSectionActionTriggered();
    void RemoveVisibleMeasurementActionTriggered();
    void ProjectSelectedMeasurementToPlane();
    void ProjectAllMeasurementToPlane();
    void ProjectNoneMeasurementToPlane();
    void ChangeGuideNameActionTriggered();
    void RemoveGuideActionTriggered();
    void RemoveVisibleGuidesActionTriggered();
    void PlanesItemChanged(QListWidgetItem* item);
    void PlanesCurrentRowChanged(int row);
    void PlanesCustomContextMenuRequestedSlot(const QPoint& pos);
    void MeasurementsItemChanged(QListWidgetItem* item);
    void MeasurementsCurrentRowChanged(int row);
    void MeasurementsCustomContextMenuRequestedSlot(const QPoint& pos);
    void GuidesItemChanged(QListWidgetItem* item);
    void GuidesCustomContextMenuRequestedSlot(const QPoint& pos);

    // Macro programs (MeasurementsTabMacro.cpp).
    void AddMacroProgramActionTriggered();
    void ImportMacroProgramActionTriggered();
    void ExportMacroProgramActionTriggered();
    void ChangeMacroProgramNameActionTriggered();
    void RemoveMacroProgramActionTriggered();
    void AddMacroProgramItemActionTriggered();
    void UpdateMacroProgramItemNameAndTypeActionTriggered();
    void UpdateMacroProgramItemPositionActionTriggered();
    void ClearMacroProgramItemMeasurementPointsActionTriggered();
    void DoMacroProgramItemActionTriggered();
    void RemoveMacroProgramItemActionTriggered();
    void MacroProgramCurrentRowChanged(int row);
    void MacroProgramItemClicked(QListWidgetItem* item);
    void MacroProgramContextMenuRequestedSlot(const QPoint& pos);
    void MacroProgramItemCurrentRowChanged(int row);
    void MacroItemsListChanged(QListWidgetItem* item);
    void MacroProgramItemContextMenuRequestedSlot(const QPoint& pos);

private:
    enum List { Planes, Measurements, Guides, Programs, Items, ListCount };

    Geometry::Geometry* Scene() const;
    void CreateActions();
    QWidget* CreateMeasurementsPage();
    QWidget* CreateMacroPage();
    QWidget* CreateGuidesPage();
    QToolBar* CreateToolBar(QWidget* parent, std::initializer_list<Command> commands);
    ListWidget* CreateList(List list, QWidget* parent);
    void RetranslateUi();
    void StartTool(Geometry::PickTool tool);
    void RefreshActions(Geometry::Geometry* scene);
    void RefreshLists(Geometry::Geometry& scene);
    void RefreshMacro(Geometry::Geometry* scene);
    // Row i of the list takes texts[i] and, when checks is not null, checks[i]; a count change
    // rebuilds the list. Sets the updating flag while it runs.
    void FillList(QListWidget* list, const QStringList& texts, const std::vector<bool>* checks);
    void ShowMenu(QListWidget* list, const QPoint& pos, std::initializer_list<QAction*> actions);
    // The scene's notifications after an edit that records none of its own.
    void NotifyStudy();
    void SetAllProjected(bool projected);
    void DoubleClickedRow(QListWidget* list, QMouseEvent* event);

    std::array<QAction*, static_cast<std::size_t>(Command::Count)> m_actions {};
    std::array<ListWidget*, ListCount> m_lists {};
    QToolBox* m_toolBox = nullptr;
    std::vector<QToolBar*> m_toolBars;
    // 0 measurements and planes, 1 macro: the page whose tools the scene takes while the tab shows.
    int m_measuringPage = MeasurementsPage;
    // Set while the refresh fills the lists, so the row and check slots ignore what it causes.
    bool m_updating = false;
};

} // namespace Zelk::Components
