#pragma once

#include "zelk/components/tabframe/TabVisibility.h"
#include "zelk/geometry/SceneModes.h"

#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QImage;
class QPrinter;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QToolBox;

namespace Zelk::Cephalometry {
class Cephalometry;
}
namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Images {
class ExternalImageList;
class InternalImage;
}

namespace Zelk::Components {

class CephalometryLiveTable;
class CustomCephalometryHelp;
class GroupBox;
class ListWidget;
class PictureListView;
class PushButtonWithModifier;
class Slider;
class ViewPictureWidget;

// The right-panel tab "Cephalometry" (type id 4): choosing an analysis definition, tracing it on the
// study's X-ray picture point by point, the picture adjustments, the comparison switches and the
// soft-tissue and help-line tools. It owns no model data: every action asks the study for its
// current scene and that scene for the analysis on its X-ray picture. It owns the floating help
// picture, results table and calibration windows.
class CephalometryTabWidget : public TabVisibility {
    Q_OBJECT
public:
    CephalometryTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~CephalometryTabWidget() override;

    // Keeps the study and sets every control from it, its current scene and the analysis.
    void SetStudy(Studies::Study* study) override;
    void TabsChanged() override { }
    // The scene's cephalometry notifications, passed on by the main window.
    void UpdateHelpPicture(bool show);
    void UpdateResultsTable(bool show);
    void HideFloatingWindows();

    // Controls, for the main window's shortcuts and the tests.
    QToolBox* GetToolBox() const { return m_toolBox; }
    QComboBox* GetDefinitionsBox() const { return m_definitions; }
    QListWidget* GetPointList() const { return m_pointList; }
    ListWidget* GetHelpLineList() const { return m_helpLineList; }
    const std::vector<std::wstring>& GetDefinitionPaths() const { return m_definitionPaths; }
    const std::wstring& GetCurrentDefinitionPath() const { return m_currentDefinitionPath; }
    CustomCephalometryHelp* GetHelpWindow() const { return m_helpWindow; }
    CephalometryLiveTable* GetResultsTableWindow() const { return m_resultsTableWindow; }
    ViewPictureWidget* GetPictureViewer() const { return m_pictureViewer; }
    QScrollArea* GetPictureWindow() const { return m_pictureWindow; }
    bool IsUpdating() const { return m_updating; }
    QPushButton* GetResultsButton() const { return m_resultsButton; }
    QPushButton* GetPrintButton() const;
    QPushButton* GetCompareButton() const { return m_compareButton; }
    QAction* GetCompareValuesAction() const { return m_compareValues; }
    QAction* GetPrintReportAction() const { return m_printReport; }
    QAction* GetAddAction() const { return m_addAction; }
    QAction* GetEditAction() const { return m_editAction; }
    PictureListView* GetCompareToList() const { return m_compareTo; }
    PictureListView* GetCompareWithList() const { return m_compareWith; }
    // The results picture of the last finish or "Compare values".
    const QImage& GetResultsPicture() const;

public slots:
    void visibilityChangedSlot(bool visible) override;

    void CreateCephalometryClickedSlot();
    void EditCephalometryClickedSlot();
    void CephalometriesIndexChange(int index);
    void ValueSliderChanged(int value);
    void ResetAdjustmentsClickedSLot();
    void ShowCephalometryNamesChangedSlot(int state);
    void ShowHelpPictureChangedSlot(int state);
    void ShowPointsActionTriggered();
    void ShowLinesActionTriggered();
    void ShowSoftTisuesActionTriggered();
    void CephalometryWidgetCurrentChanged(int page);
    void DrawSoftTisueActionTriggered();
    void EraseSoftTisueActionTriggered();
    void CepehalometryHelpLineActionClickedSlot();
    void LinesListRowChangedSlot(int row);
    void customContextMenuRequestedLinesListSlot(const QPoint& pos);
    void RenameHelpLineActionTriggered();
    void RemoveHelpLineActionTriggered();
    void CephalometryMoveAlongLine(int state);

    void StartCephalometryClickedSlot();
    void CalibratePictureActionTriggered();
    void CalibrationDoneSlot();
    void NextStepClickedSlot();
    void PrevStepClickedSlot();
    void ResetAllClickedSlot();
    void TryFocusMainWindow();
    // Over the view, clear of its hint line and of the place of the point to pick.
    void PlaceHelpWindow(const QSize& helpPicture);

    // Results of a finished tracing (CephalometryTabResults.cpp).
    void FinshCephalometryClickedSlot();
    void CompareActionTriggered();
    void CompareValuesActionTriggered();
    // Ctrl exports the results as text, anything else as PDF.
    void OnPrintResultTableToFilePushButtonClicked(Qt::KeyboardModifier mod);
    void OnPrintResultTableToFilePushButtonClicked();
    void PrintSurgeryReportActionClickedSlot();
    void paintRequestedPrintSurgeryReport(QPrinter* printer);

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateActions();
    void CreateBasePage();
    void CreateTracingPage();
    void CreateComparePage();
    void CreateSurgeryPage();
    void RetranslateUi();
    void ListDefinitions();
    // After the wizard: the folder listed again with the file it wrote (empty: none) chosen.
    void ListSavedDefinition(const QString& saved);
    void RefreshTracingPage(Geometry::Geometry* scene);
    void SetSceneControlsEnabled(bool enabled);
    // The scene and, with analysis, its analysis; null when a piece is missing.
    Geometry::Geometry* GetScene() const;
    Cephalometry::Cephalometry* GetAnalysis() const;
    // The study picture at the scene's X-ray index; null for none or an index past the list.
    Images::InternalImage* GetXRayPicture(Geometry::Geometry* scene) const;
    void NotifyStudy(bool components, bool geometry);
    // The tracing tool buttons' switch: the scene's SetPickMode, one undo step.
    void StartTracingTool(Geometry::PickTool tool);
    void Step(bool next);
    void DeleteFloatingWindows();
    void PickCephalometryPicture(History::HistorySet* set);
    bool LoadCephalometry(Geometry::Geometry* scene, History::HistorySet* set);
    // False, with the message and the first unplaced point made current, while a point is unplaced.
    bool CheckAllPointsPlaced(Cephalometry::Cephalometry* analysis);
    bool IsXRayCalibrated(Geometry::Geometry* scene) const;
    void RenderResultsPicture();
    void OfferResultsPicture();
    // Puts a new, hidden picture window with an empty viewer in place of the old one.
    void NewPictureWindow();
    // Shows the picture window at its viewer's size, cut to the screen, over the tab's window.
    void ShowPictureWindow();
    // A calibration point of each analysis, by ID; false when the dialog is not accepted.
    bool ChooseCalibrationPoints(const QString& title, const Cephalometry::Cephalometry& current,
        const Cephalometry::Cephalometry& comparison, int& currentId, int& comparisonId);
    QString GetPatientText();
    QString GetModelText() const;
    bool WriteResultsText(const QString& path, const QString& header, Cephalometry::Cephalometry& analysis,
        Geometry::Geometry* scene);
    bool WriteResultsPdf(const QString& path, const QString& patient, const QString& model,
        Cephalometry::Cephalometry& analysis, Geometry::Geometry* scene);

    Studies::Study* m_currentStudy = nullptr;
    bool m_updating = false;
    std::vector<std::wstring> m_definitionPaths;
    std::wstring m_currentDefinitionPath;
    QScrollArea* m_pictureWindow = nullptr;
    ViewPictureWidget* m_pictureViewer = nullptr;
    CustomCephalometryHelp* m_helpWindow = nullptr;
    CephalometryLiveTable* m_resultsTableWindow = nullptr;
    std::unique_ptr<QImage> m_resultsPicture;

    QToolBox* m_toolBox = nullptr;
    QComboBox* m_definitions = nullptr;
    QPushButton* m_startButton = nullptr;
    QLabel* m_nameLabel = nullptr;
    QCheckBox* m_showNames = nullptr;
    QCheckBox* m_showHelpPicture = nullptr;
    GroupBox* m_adjustments = nullptr;
    QPushButton* m_resetAdjustments = nullptr;
    QLabel* m_sliderLabels[5] = {};
    // gamma, brightness, contrast, point size, label size
    Slider* m_sliders[5] = {};
    QListWidget* m_pointList = nullptr;
    QPushButton* m_prevButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_resetAllButton = nullptr;
    QPushButton* m_resultsButton = nullptr;
    PushButtonWithModifier* m_printButton = nullptr;
    QLabel* m_compareToLabel = nullptr;
    QLabel* m_compareWithLabel = nullptr;
    PictureListView* m_compareTo = nullptr;
    PictureListView* m_compareWith = nullptr;
    // The compare lists' picture files: none, since only the case's pictures carry tracings.
    std::unique_ptr<Images::ExternalImageList> m_noPictureFiles;
    QPushButton* m_compareButton = nullptr;
    QCheckBox* m_moveAlongLine = nullptr;
    ListWidget* m_helpLineList = nullptr;

    QAction* m_addAction = nullptr;
    bool m_recolourPending = false;
    QAction* m_editAction = nullptr;
    QAction* m_drawSoftTissue = nullptr;
    QAction* m_eraseSoftTissue = nullptr;
    QAction* m_showPoints = nullptr;
    QAction* m_showLines = nullptr;
    QAction* m_showSoftTissue = nullptr;
    QAction* m_compareValues = nullptr;
    QAction* m_addHelpLine = nullptr;
    QAction* m_printReport = nullptr;
    QAction* m_renameHelpLine = nullptr;
    QAction* m_removeHelpLine = nullptr;
};

} // namespace Zelk::Components
