#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

#include <QSize>

#include <cstdint>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPoint;
class QProgressDialog;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolBar;
class QToolBox;
class QVBoxLayout;

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
}

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Images {
class InternalImage;
}

namespace Zelk::Components {

class CutTeethFloatingWindow;
class DoubleSpinBox;
class ListWidget;
class MeasurementEdit;
class Slider;
class SpinBox;
class TipDialog;

// The right-panel tab of the teeth segmentation and the set-up made of the separated teeth (type id
// 5). Its first tool-box page holds both the wizard's controls and the set-up's; the refresh shows
// one set or the other (ContourTabWidgetRefresh.cpp). The controls are built in
// ContourTabWidgetLayout.cpp, the wizard's steps in ContourTabWidgetSteps.cpp.
class ContourTabWidget : public TabVisibility {
    Q_OBJECT
public:
    static constexpr int kMaximumNeighbourPoints = 10;
    static constexpr int kNextButtons = 7;
    static constexpr int kTeeth = 32;

    ContourTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~ContourTabWidget() override;

    QSize sizeHint() const override { return QSize(150, 0); }
    // At least 150 x 100, and as wide as the column of the shown page needs.
    QSize minimumSizeHint() const override;

    // The main window's refresh: keeps the study and brings the page in line with its scene.
    void SetStudy(Studies::Study* study) override;
    void UpdateComponents(Studies::Study* study);
    void UpdateSegmentationComponents(Studies::Study* study);
    void UpdateToolBarActions(bool setupMode, bool segmentationMode);
    // The next button of the step (the first for steps 0 and 1, "Finish" for 7), Previous (enabled
    // from step 2 on) and Cancel; none of them above 7, and the whole navigation hidden for a
    // negative step.
    void ShowStepButtons(int step);
    void UpdateStepList(int step, bool visible);
    void ColourStepList();
    void RetranslateStepLabel();
    void RetranslateUi();

    // The mode dialog runs once per arrival in step 0 of a model that is not segmented yet.
    void ShowSegmentationModeDialog(Studies::Study* study, History::HistorySet* set);
    void ResetSegmentationModeDialog() { m_modeDialogShown = false; }
    bool IsModeDialogShown() const { return m_modeDialogShown; }
    // The main window sets it while it re-orders its docks: visibility changes then offer nothing.
    void SetTabsReordering(bool reordering) { m_tabsReordering = reordering; }
    // The one progress dialog of the set-up distances, made on first use.
    static QProgressDialog* GetProgressDialog(QWidget* parent);
    // The tip window next to the anchor, when the ShowTips setting is on.
    void ShowTip(const QString& text, QWidget* anchor);
    // At model state 4: the teeth wait for their cones.
    void ShowToothAxisTip();
    void TabsChanged() override { ShowToothAxisTip(); }

    int GetNeighbourPoints() const { return m_neighbourPoints; }
    // The undo command's exchange: the tab's value becomes value, value the tab's old one.
    void SwapNeighbourPoints(int& value);
    SpinBox* GetNeighbourPointsBox() const { return m_neighbourBox; }
    QCheckBox* GetArchCollisionBox() const { return m_archCollisionBox; }
    CutTeethFloatingWindow* GetCutTeethWindow() const { return m_cutTeethWindow; }
    QPushButton* GetNewAttachmentButton() const { return m_newAttachmentButton; }
    const std::vector<MeasurementEdit*>& GetToothEdits() const { return m_toothEdits; }
    TipDialog* GetTipsDialog() const { return m_tipsDialog; }

signals:
    void claerAligners();

public slots:
    void visibilityChangedSlot(bool visible) override;
    void ToolboxChanged(int tab);
    // Clamps n to 0 to 10 and stores it; with addHistory the old value is one undo step of its own.
    void valueChangedSpinBoxSlot(int n);
    void Check3DArchCollisionCheckBoxClicked(bool checked);
    // On the study's set-up model, which is made when the study has none.
    void CopyFromBracketsButtonClickedSlot();
    // These two on the current model.
    void CopyFrom3DArchButtonClickedSlot();
    void CopyFromArchButtonClickedSlot();
    // The step sliders and biomechanic switches (ContourTabWidgetSetupSteps.cpp): one drag of a
    // slider is one undo step, its release cuts the teeth once.
    void SetupStepSliderValueChangedSlot(int value);
    void SetupToothSliderValueChangedSlot(int value);
    void SetupStepSliderReleasedSlot();
    void ScrewMovementSlot(int state);
    void BiomechnicPlaneSlot(int state);
    // The pivot switches and the bone restriction on the set-up model; the mouse then turns the
    // selected object or moves its pivot.
    void UseSecondPivotPointActionTriggered();
    void MoveAdditionalCORActionTriggered();
    void SetMovementRestriction(bool state);
    // Every view looks onto the plane of rotation of the selected object or group of the current
    // model; nothing without three plane points. No undo.
    void AlignViewToPlane();
    // The checks of the moved teeth (ContourTabWidgetSetupChecks.cpp).
    void DetectCollisionActionTriggered(bool state);
    void CalculatePenetrationActionTriggered(int state);
    void AutomaticallyUpdateOcclusionActionTriggered();
    void CalculateTeethDistancesButtonClickedSlot();
    void Recalculate3DArchCollisionButtonCliccked();
    void Move3DArchPointToPlaneButtonClicked();
    // The set-up page's refresh (ContourTabWidgetSetupRefresh.cpp).
    void UpdateSetupComponents(Studies::Study* study);
    void valueChangedSetupSpinBox(double value);
    // The layout lists (ContourTabWidgetLayouts.cpp): each change is one undo step.
    void AddIntermediateMatrix();
    void CurrentRowChanged(int currentRow, bool initial);
    void InitialMatrixListContextMenuRequestedSlot(const QPoint& pos);
    void FinalMatrixListContextMenuRequestedSlot(const QPoint& pos);
    // Stages the chosen jaws' teeth into aligner positions from the two step limits; one undo step.
    void CreateAlignersClickedSlot();
    // The preview follows the window's slider.
    void CutTeethSlot();
    // An attachment from the attachment libraries on the selected tooth, or on one the user names.
    void NewLoadAttachmentActionTriggered();
    // Attachments (points of pressure when negative) read from a model file onto the selected tooth,
    // or one the user names, as one undo step. No tool bar or menu reaches it.
    void LoadAttachmentActionTriggered(bool negativeAttachment);
    // One step forward on the set-up model; past the cone steps the teeth are clipped and closed with
    // cones, and "Finish" binds the measurements and measures the set-up distances.
    void NextStep();
    void PreviousClickedSlot();
    // Back to the model of the moment the mode dialog last ran, which then comes back.
    void CancelClickedSlot();
    void ThreadError(QString error);
    void ThreadFinished();
    // View aids on the set-up model (made when missing); the curves and filters on the current one.
    void ShowBracketsActionTriggered();
    void ShowArchesActionTriggered();
    void ShowBracketsOnWiresActionTriggered();
    void ShowGingivaAction();
    void ShowPlaneActionTriggered();
    void ShowOnlySelectedToothActionTriggered();
    void ShowToothContoursActionTriggered();
    void ShowCurvesSlot(int state);
    void ShowCurvesInGlobalScopeSlot(int state);
    void DisableAttachmentsActionTriggered(bool state);
    void DisableNegativeAttachmentsActionTriggered(bool state);
    void DisableOtherAttachmentsActionTriggered(bool state);
    // Contour editing: the tooth edit that took the focus becomes the contour tooth.
    void EditFocusInSlot(MeasurementEdit* edit);
    void CreateContourButtonClickedSlot();
    void RemoveContourButtonClickedSlot();
    // The one-shot point tools and their cancel.
    void AddPointToContourButtonClickedSlot();
    void RemovePointFromContourClickedSlot();
    void CanceLastActionClickedSlot();
    void AcceptAllContoursButtonClickedSlot();
    void FindContoursButtonClickedSlot();
    // The scene's cone size, one undo step per use of the box; the setting stays.
    void valueChangedConeSpinBoxSlot(int n);
    void valueChangedConeRotationSlot(int n);
    void CutTeethActionTriggered(bool state);
    void UpdateCutFloatingWindow(bool show);
    void ToothPositionFromClickedSlot();
    // The selected tooth back to its untransformed place; the soft tissue follows in any case.
    void ResetToothPositionClicked();
    // The overlay of another model of the study (ContourTabWidgetSuperimposition.cpp): the models
    // offered, the one chosen, and the overlay rebuilt at the sliders' aligner positions, outside
    // undo.
    void SuperimpositionChecked(bool on);
    void SuperimpositionModelChanged(int model);
    void PrepareSuperimpositionModel();
    // The set-up picture (ContourTabWidgetSetupPicture.cpp): index 0 of the picture box is none,
    // index i the study's picture i - 1. Every place press and rotation value is one undo step;
    // fading records nothing.
    void SetupPictureCurrentIndexChangedSlot(int index);
    void SetupPictureControlClicked();
    // A move, zoom or tilt press of the set-up picture controls, recorded into set as one change.
    void PressSetupPictureControl(Geometry::Geometry& scene, int function, QWidget* control, History::HistorySet* set);
    void SetupPictureRotationControlValue(int value);
    void SetupPictureAlphaControlValue(int value);
    void RunSmileSimulationActionTriggered(bool state);
    void SimulateSoftTissueMovement(int state);
    // The four soft-tissue sliders into the selected tooth's values (slider / 100), then the gum
    // moved again; no undo step. Nothing without a selected tooth.
    void SoftTissueSliderValueChanged(int value);

protected:
    void changeEvent(QEvent* event) override;

private:
    // ContourTabWidgetLayout.cpp
    void CreateColumn(QVBoxLayout* column);
    QWidget* CreateToothChart();
    QWidget* CreateStepList();
    QWidget* CreateStepNavigation();
    QGroupBox* CreateSetupGroup();
    QGroupBox* CreateAlignerGroup();
    QGroupBox* CreateSmileSimulationGroup();
    QWidget* CreateSuperimpositionPage();
    void CreateActions();
    void CreateToolBars();
    // ContourTabWidgetViewAids.cpp
    void ConnectViewAids();
    // ContourTabWidgetSetupSteps.cpp
    void ConnectSetupSteps();
    void ChooseMouseMode(bool movePivot);
    // ContourTabWidgetSetupChecks.cpp
    void ConnectSetupChecks();
    // ContourTabWidgetSetupPicture.cpp
    void ConnectSetupPicture();
    Geometry::Geometry* PictureScene() const;
    std::vector<Images::InternalImage*> SetupPictures() const;
    // The mask outline of picture index, edited in a dialog; cancelled when the picture is not
    // calibrated or the dialog was not accepted. The points are kept either way.
    void EditSetupPictureMask(int index, bool* cancelled);
    // Lays the marked ones of the model's pictures behind the set-up, the last one staying.
    void ChooseSmilePictures(const std::vector<Images::InternalImage*>& scenePictures);
    // ContourTabWidgetSuperimposition.cpp
    void ConnectSuperimposition();
    // Null when the study has no other model than the current one.
    Geometry::Geometry* SuperimposedScene() const;
    // The set-up model, or the current model when the study has none.
    Geometry::Geometry* SetupPageScene() const;
    // ContourTabWidgetLayouts.cpp
    void ConnectLayouts();
    Geometry::Geometry* LayoutScene() const;
    // Rebuilds the list from the scene's table unless every row and the chosen row already match;
    // sends nothing either way.
    void UpdateMatrixList(QListWidget* list, Geometry::Geometry* scene, std::uint32_t selectedId);
    void UpdateMatrixLists();
    // ContourTabWidgetSetupRefresh.cpp
    void ShowBiomechanics(const Geometry::GeometryObject& object);
    // The selected tooth's soft-tissue values on the four sliders, sending nothing.
    void ShowSoftTissueValues(const Geometry::GeometryObject& tooth);
    void ShowSetupActionStates(Geometry::Geometry& scene, bool onWires, bool toothSelected);
    void ShowLayoutMenu(QListWidget* list, const QPoint& pos, bool initial);
    void RenameLayout(bool initial);
    void CopyLayout(bool initial);
    void RemoveLayout(bool initial);
    void MoveLayout(bool initial, int direction);
    // Null while the tab writes its own controls or without a study.
    Geometry::Geometry* ViewAidScene(bool setup) const;

    // ContourTabWidgetRefresh.cpp
    void ShowContourEditControls(bool show);
    void ShowDefineContoursControls(bool show);
    void ShowTeethSegmentationControls(bool show);
    void ShowConeControls(bool show);
    void ShowSetupGroups(bool show);
    // The least of the set-up page: its groups instead of the wizard's.
    void ShowSetupPage();
    void EnableToothEdits(bool enable);
    void ColourToothEdits(const Geometry::Geometry& scene, int step);
    void RetranslateSelection();

    void SetControl(int n);
    // The owner main window's projection of every layout, and its view reset; nothing recorded.
    void SetMainWindowProjection(const char* method, bool perspective);
    void ResetMainWindowViews();
    // The study's set-up model if it has one; none is made here.
    Geometry::Geometry* SetupScene() const;
    void EnableToothEditsStyle();
    void SegmentTeeth(Geometry::Geometry& scene);
    void Finish(Geometry::Geometry& scene, History::HistorySet* set);
    // The selected tooth; otherwise the tooth the user picks by name, null when none is picked.
    Geometry::GeometryObject* ChooseParentTooth(Geometry::Geometry& scene);

    int m_neighbourPoints = 3;
    // True while the tab sets its own controls: their signals change nothing.
    bool m_filling = false;
    bool m_modeDialogShown = false;
    // The model state when the mode dialog last started a run, which Cancel gives back; -1: none
    // started here, and Cancel leaves the model not analysed.
    int m_modelStateBeforeRun = -1;
    bool m_tabsReordering = false;
    int m_lastSegmentationStep = -1;
    int m_stepListStep = 0;
    bool m_recolourPending = false;
    int m_focusedToothIndex = -1;
    QWidget* m_ownerMainWindow = nullptr;
    CutTeethFloatingWindow* m_cutTeethWindow;
    TipDialog* m_tipsDialog = nullptr;

    QToolBox* m_toolBox = nullptr;
    QScrollArea* m_superimpositionScrollArea = nullptr;
    QCheckBox* m_screwMovementBox = nullptr;
    QCheckBox* m_biomechanicPlaneBox = nullptr;
    QCheckBox* m_showCurvesBox = nullptr;
    QCheckBox* m_showCurvesGlobalBox = nullptr;
    QCheckBox* m_simulateSoftTissueBox = nullptr;
    QCheckBox* m_showStrippingBox = nullptr;
    QToolBar* m_viewToolBar = nullptr;
    QToolBar* m_setupToolBar = nullptr;

    QWidget* m_toothChart = nullptr;
    QLabel* m_toothChartPicture = nullptr;
    QLabel* m_currentToothLabel = nullptr;
    QLabel* m_toothChartMessage = nullptr;
    std::vector<MeasurementEdit*> m_toothEdits;
    QLabel* m_stepLabel = nullptr;
    QWidget* m_stepList = nullptr;
    QLabel* m_stepListLabels[kNextButtons] = {};
    QWidget* m_stepNavigation = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_nextButtons[kNextButtons] = {};
    QPushButton* m_cancelButton = nullptr;

    QGroupBox* m_defineContoursGroup = nullptr;
    QPushButton* m_defineCreateContourButton = nullptr;
    QPushButton* m_acceptAllContoursButton = nullptr;
    QGroupBox* m_changeContoursGroup = nullptr;
    QPushButton* m_removeContourButton = nullptr;
    QPushButton* m_changeCreateContourButton = nullptr;
    QLabel* m_neighbourLabel = nullptr;
    SpinBox* m_neighbourBox = nullptr;
    QGroupBox* m_teethSegmentationGroup = nullptr;
    QPushButton* m_clipTeethButton = nullptr;
    QPushButton* m_addConesButton = nullptr;
    QWidget* m_coneSizeWidget = nullptr;
    QLabel* m_coneSizeLabel = nullptr;
    SpinBox* m_coneSizeBox = nullptr;
    QLabel* m_coneRotationLabel = nullptr;
    SpinBox* m_coneRotationBox = nullptr;
    QPushButton* m_addPointButton = nullptr;
    QPushButton* m_removePointButton = nullptr;
    QPushButton* m_cancelLastActionButton = nullptr;

    QGroupBox* m_initialLayoutGroup = nullptr;
    ListWidget* m_initialMatrixList = nullptr;
    QGroupBox* m_finalLayoutGroup = nullptr;
    ListWidget* m_finalMatrixList = nullptr;
    QPushButton* m_addIntermediateMatrixButton = nullptr;
    QGroupBox* m_setupGroup = nullptr;
    Slider* m_setupStepSlider = nullptr;
    Slider* m_setupToothSlider = nullptr;
    QLabel* m_setupSelectedLabel = nullptr;
    QLabel* m_selectedObjectLabel = nullptr;
    QRadioButton* m_toothPositionFromMeasurements = nullptr;
    QGroupBox* m_alignerGroup = nullptr;
    DoubleSpinBox* m_maxMovePerStepBox = nullptr;
    DoubleSpinBox* m_maxRotationPerStepBox = nullptr;
    QLabel* m_selectToothLabel = nullptr;
    QGroupBox* m_smileSimulationGroup = nullptr;
    QComboBox* m_setupPictureComboBox = nullptr;
    QGroupBox* m_uploadSetupGroup = nullptr;
    QPushButton* m_uploadModelButton = nullptr;
    QCheckBox* m_archCollisionBox = nullptr;
    QPushButton* m_newAttachmentButton = nullptr;
    QGroupBox* m_superimposeModelGroup = nullptr;
    QGroupBox* m_superimpositionUpperGroup = nullptr;
    QGroupBox* m_superimpositionLowerGroup = nullptr;
    Slider* m_superimpositionUpperSlider = nullptr;
    Slider* m_superimpositionLowerSlider = nullptr;

    QAction* m_showBracketsAction = nullptr;
    QAction* m_hideGingivaeAction = nullptr;
    QAction* m_showArchesAction = nullptr;
    QAction* m_showBracketsOnWiresAction = nullptr;
    QAction* m_showPlaneAction = nullptr;
    QAction* m_showOnlySelectedToothAction = nullptr;
    QAction* m_showToothContoursAction = nullptr;
    QAction* m_automaticallyUpdateOcclusionAction = nullptr;
    QAction* m_useSecondPivotPointAction = nullptr;
    QAction* m_moveAdditionalCORAction = nullptr;
    QAction* m_restrictMovementAction = nullptr;
    QAction* m_disableAttachmentsAction = nullptr;
    QAction* m_disableNegativeAttachmentsAction = nullptr;
    QAction* m_disableOtherAttachmentsAction = nullptr;
    QAction* m_detectCollisionAction = nullptr;
    QAction* m_runSmileSimulationAction = nullptr;
    QAction* m_cutTeethAction = nullptr;
    std::vector<QAction*> m_layoutActions;
};

} // namespace Zelk::Components
