#pragma once

#include "zelk/components/tabs/guide/GuideTabWidget.h"
#include "zelk/studies/StudyObserver.h"
#include "zelk/utils/Progress.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QDialog;
class QMenu;
class QDateTime;
class QPainter;
class QRect;
class QPrinter;
class QScrollArea;
class QProgressDialog;
class QSlider;
class QStackedLayout;
class QStackedWidget;
class QThread;
class QToolBar;
class QToolButton;
template <typename T>
class QFutureWatcher;

namespace Zelk::Components {
class BaseViewWidget;
class ViewPictureWidget;
class DICOMWidget;
class PanoramicViewWidget;
class ImplantViewWidget;
class ChooseModelForSuperimpositionDialog;
class MenageModelWidget;
class SendFeedbackDialog;
class STLImportDialog;
class GLWidget;
class ImplantPropertiesToolbar;
class MyDockWidget;
class TabVisibility;
}
namespace Zelk::Implants {
class Implant;
}

namespace Zelk::FTP {
class FtpHandler;
}
namespace Zelk::Geometry {
class Geometry;
enum class PickTool : int;
}
namespace Zelk::Measurements {
class ReferencePointMeasurement;
}
namespace Zelk::Studies {
class Study;
}

namespace Vexa {

class HelpTopics;
class MainWindowThreadCreateCDContainer;
class MainWindowThreadLoadStudy;
class MainWindowThreadProgressJob;

// The frame of the planning program: the seven view layouts in the central stack, the menus, the
// current study and the shared progress dialog. Receives the study's notifications and runs its
// long work. Owns its studies and layouts. GUI thread, except SetRange and SetValue.
class MainWindow : public QMainWindow,
                   public Zelk::Utils::Progress,
                   public Zelk::Studies::StudyObserver,
                   public Zelk::Components::GuideTabHost {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // Every command of the window, in the order the actions are made.
    enum class Action {
        Exit,
        CloseStudy,
        ReplaceZELKFile,
        OpenNextModel,
        MenageModels,
        UploadModel,
        SuperImposeModels,
        CancelSuperImposeModels,
        Export,
        RevertSoftTissueObjectType,
        ExportVisibleObjectsSeperately,
        OpenStudy,
        OpenStudyForComparison,
        Undo,
        Redo,
        ClearHistory,
        ShowVolume,
        ShowOutline,
        ShowPlanes,
        ShowMIPVolumeQuality,
        ShowGoodVolumeQuality,
        Show3DObjects,
        ShowOclussion,
        ShowColorWindow,
        UpdateOclussion,
        ShowOclussionOnlyContact,
        ShowCollision,
        DetectCollisions,
        DicomView,
        PanoramicView,
        ImplantView,
        SixView,
        CustomView,
        SuperimpositionView,
        OneView,
        FourView,
        DoubleView,
        OcclusionView,
        RotateView,
        TranslateView,
        ScaleView,
        ScaleSingleView,
        ScaleAllViews,
        TranslateSingleView,
        TranslateAllViews,
        RotateObject,
        TranslateObject,
        ScaleObject,
        TranslatePivot,
        PickPoint,
        FrontView,
        BackView,
        LeftView,
        RightView,
        TopView,
        BottomView,
        ResetView,
        ShowOrginalColors,
        HideNotOrginal,
        HideShow,
        ShowBracketsOnWires,
        ShowGingiva,
        OpenAccountWindow,
        Help,
        SendFeedback,
        SwapRightLeftDICOMPixels,
        SwapTopWithBottomLayers,
        SwapFrontWithBackLayers,
        SkinDark,
        SkinLight,
        SkinBeige,
        SkinGrey,
        SkinMoon,
        LoadZELKFile,
        LoadArticulatorFile,
        LoadZELKFileForComparison,
        LoadAttachment,
        LoadAttachementCube05,
        LoadAttachementCube10,
        LoadAttachementCube15,
        LoadAttachementCube20,
        LoadAttachementCube25,
        LoadAttachementCube30,
        LoadAttachementCube35,
        LoadAttachementCube40,
        LoadAttachementBall05,
        LoadAttachementBall10,
        LoadAttachementBall15,
        LoadAttachementBall20,
        LoadAttachementBall25,
        LoadAttachementBall30,
        LoadAttachementBall35,
        LoadAttachementBall40,
        LoadAttachmentOval20,
        LoadAttachmentTrapezoid30,
        LoadAttachmentTrapezoid40,
        LoadAttachmentTrapezoid50,
        MergeUpperObjects,
        MergeUpperObjectsFromView,
        MergeLowerObjectsFromView,
        MergeLowerObjects,
        ReplaceGeometryObject,
        SaveStudy,
        SaveStudyAs,
        ShowGrid,
        HideBases,
        ShowRTGGlobal,
        HideLeft,
        HideRight,
        PerspectiveOrIsometricView,
        StereoView,
        UpperJaw,
        BothJaw,
        LowerJaw,
        HorizontalPlane,
        SagittalPlane,
        FrontalPlane,
        MovePlaneAnteriorly,
        MovePlaneAnteriorlySmall,
        MovePlanePosteriorly,
        MovePlanePosteriorlySmall,
        SectionByPlane,
        InverseSection,
        ResetSection,
        PointToPointMeasurement,
        PointToPlaneMeasurement,
        AngleMeasurement,
        SegmentMeasurement,
        ReferencePointMeasurement,
        PlaneToPlaneMeasurement,
        OverjetMeasurement,
        OverbiteMeasurement,
        ProjectOnPlane,
        PrintMeasurements,
        SetupSuperimposition,
        TakePicture,
        ApplicationSettings,
        ShortcutsSettings,
        LanguageChanging,
        PrintView,
        PrintViewWhite,
        Print1To1Front,
        Print1To1Left,
        Print1To1Right,
        Print1To1Top,
        Print1To1Bottom,
        PrintOcclusion,
        TeethSegmentationBatch,
        LastOpenedModel0,
        LastOpenedModel1,
        LastOpenedModel2,
        LastOpenedModel3,
        ModelProperties,
        LockStudy,
        About,
        VersionHistory,
        ShowAllTabs,
        ResetSoftwareGUI,
        ImportCefalometry,
        ExportCefalometry,
        CopyAttachementSTL_MacOS,
        DeleteCefalometry,
        GeneratePDFwithSixViews,
        OpenFTPManagementDialog,
        OpenPersonalDialog,
        NewModelFile,
        OpenPDFWithInstructions,
        GenerateXML,
        ShowAllObjects,
        SemiautomaticSetup,
        PrintDrillGuide,
        PrintSurgicalGuide,
        Count
    };
    // Null for a command this build does not make.
    QAction* GetAction(Action action) const { return m_actions[static_cast<int>(action)]; }
    // Visibility for the printed guide reports, recorded into the report's set: groups and loose
    // objects faded, drill guides solid; items shown by their jaw and side (a tooth lies on its own
    // side, other objects on both, a group on its members' sides).
    void SetDrillGuidePrintTransparency(Zelk::History::HistorySet* set);
    void SetObjectsVisibilityByJawAndSide(Zelk::History::HistorySet* set, bool upper, bool lower, bool left, bool right);
    // The surgical guide report's items of a picture: every group and ungrouped object of the chosen
    // jaws, kept only when its treatment marks match the chosen states; unmarked items are hidden.
    void SetSurgicalGuideVisibility(
        Zelk::History::HistorySet* set, bool upperJaw, bool lowerJaw, bool beforeTreatment, bool afterTreatment);
    void SetObjectsVisibilityByJawSides(Zelk::History::HistorySet* set, bool upper, bool lower, bool upperLeft,
        bool upperRight, bool lowerLeft, bool lowerRight);
    // The model-management dialog; null before its first use.
    Zelk::Components::MenageModelWidget* GetMenageModelWidget() const { return m_menageModelWidget; }
    // The right-panel tabs in the order they are made; the tab stack shows them in list order.
    enum TabIndex { PicturesTab, Objects3DTab, VectorsTab, AutoSetupTab, ArticulatorTab, AnalysisTab, IPATab,
        MotionTab, CephalometryTab, SegmentationTab, AlignersTab, NotesTab, ArchesTab, MeasurementsTab, RusianTab, InterviewTab,
        GuideTab, FilterTab, SurgeryTab, WaferTab, ImplantsTab, TabCount };
    Zelk::Components::TabVisibility* GetTab(int index) const
    {
        return index >= 0 && index < TabCount ? m_tabs[index] : nullptr;
    }
    QStackedWidget* GetTabStack() const { return m_tabStack; }
    Zelk::Components::MyDockWidget* GetTabDock() const { return m_tabDock; }
    QToolBar* GetTabSelector() const { return m_tabSelector; }

    // Layouts in the order of the central stack.
    enum LayoutIndex { OneView, FourView, DoubleView, SixView, CustomView, OcclusionView, SuperimpositionView,
        DicomView, LayoutCount };
    Zelk::Components::BaseViewWidget* GetLayout(int index) const;
    Zelk::Components::BaseViewWidget* GetCurrentLayout() const;
    // The guide tab's hold on the window: the layout it sets up and the tab of its step.
    Zelk::Components::BaseViewWidget* GetGuideLayout() const override { return GetCurrentLayout(); }
    void RaiseGuideTab(int tabType) override;
    void SetCurrentView(Zelk::Components::BaseViewWidget* layout);
    QStackedLayout* GetCentralStack() const { return m_centralStack; }
    // The layout shown and the word kept with it, as undo saves and restores them.
    void GetCurrentLayoutState(QPointer<Zelk::Components::BaseViewWidget>& shown, int& second) const;
    void SetCurrentLayoutState(Zelk::Components::BaseViewWidget* shown, int second);

    // The process-wide progress dialog, built and wired on the first call.
    QProgressDialog* GetProgressDialog();
    Zelk::Components::GLWidget* GetActiveGLWidget() const;
    // The view the scene's texts go into: the one drawing its frame, else the active one.
    Zelk::Components::GLWidget* GetTextView() const;
    int GetCurrentViewWidth() const;
    int GetCurrentViewHeight() const;
    // The first reference point of the current scene with exactly this name (case counts); null
    // when there is none.
    Zelk::Measurements::ReferencePointMeasurement* FindReferencePointMeasurement(const std::wstring& name) const;

    // Opens a study file or a laboratory model file as the current case, on the load thread behind
    // the progress dialog. A failed open shows an error and keeps the previous study.
    void OpenStudyFile(std::wstring path);
    // Adds a file the user opened or imported to the desktop's recent files.
    void AddToRecentFiles(const QString& path);
    // The same with the save question first and the study's temporary and laboratory flags; true
    // when the file became the current study.
    bool OpenModelFileByPath(const std::wstring& path, bool temporary, bool fromLabServer);
    // Loads a chosen study file as the current study ("Open study").
    bool OpenStudyFileAsCurrent(const QString& path);
    // Opens the file named on the command line or handed over by the file manager: a mesh file the
    // importers read starts a new case through the model import, options box included; any other is
    // opened as a study file.
    void OpenCommandLineFile(const std::wstring& path);
    // Runs next once the boxes the window raises by itself as it first shows are answered, at once
    // when none is due: a box the start raises for a file would otherwise come up beside them.
    void AfterStartBoxes(std::function<void()> next);
    // The program runs from a written case image: its folder is "software" on a medium with no free
    // space (read-only). The study of such an image lies in "../study/study.qvs" beside that folder.
    static bool IsRunningFromCD();
    static std::wstring GetCDStudyPath();
    // Asks whether a modified study is saved first; false when the user keeps it (cancel, or a save
    // that did not happen).
    bool CanCloseStudy();
    void CloseStudy();
    // Saves to the study's own path on the save thread behind the progress dialog; true when saved.
    // A failed save says so and leaves the file on disk and the study's modified mark as they were.
    bool SaveCurrentStudy();
    bool SaveStudyAs(const std::wstring& path);
    void SetViewDirection(int direction);
    // Projection of every layout; with a set the steps join it, without one nothing is recorded.
    // The tabs reach these through the meta-object system.
    Q_INVOKABLE void SetPerspectiveView(bool perspective, Zelk::History::HistorySet* set = nullptr);
    Q_INVOKABLE void SetPerspectiveViewWithoutViewReset(bool perspective, Zelk::History::HistorySet* set);
    Q_INVOKABLE void ResetViews(Zelk::History::HistorySet* set);
    // The projection of the layout on screen; false without one.
    Q_INVOKABLE bool IsPerspectiveView() const;
    // Mouse modes and view directions of the active view of the layout on screen.
    void ApplyViewMouseMode(int mode);
    void ApplyObjectMouseMode(int mode);
    void ApplyViewDirection(int direction);
    void ApplyViewDirectionJawsHidden(int direction);
    // Set by a downloaded model; the save-as command is not offered for it.
    bool IsDownloadedModel() const { return m_downloadedModel; }
    // Opens a model file downloaded from the laboratory as the current study (after the save
    // question) and deletes the download; keeps the order's model number and text. False when the
    // file did not open or the user kept the current study.
    bool OpenDownloadedModelFile(int modelNumber, const QString& path, const std::wstring& orderText);
    int GetDownloadedModelNumber() const { return m_downloadedModelNumber; }
    const std::wstring& GetDownloadedOrderText() const { return m_downloadedOrderText; }
    Q_INVOKABLE void RebuildModelsMenu();
    // Reloads the skin's icons of the actions that follow the skin.
    void UpdateSkin();
    // "Reset software GUI" closed the window and wants the program started again.
    bool IsRestartRequested() const { return m_restartRequested; }
    // The one way a study (or none) becomes current: layouts and tabs let go of the previous one,
    // which is deleted with the undo history, then take the new one. Takes ownership; the second
    // argument is not used.
    void SetCurrentStudy(Zelk::Studies::Study* study, int unused);
    Zelk::Studies::Study* GetStudy() const { return m_study.get(); }
    void SetApplicationTitle();
    void ApplyShortcuts();
    // The interface's locale (numbers, dates) from the settings and the language as they stand,
    // made the program's default and the window's: at the start, after the settings dialog and
    // after a change of language.
    void ApplyLocale();
    // Language switch (MainWindowLanguage.cpp): every text of the frame applied again.
    void RetranslateUi();
    void RetranslateActions();
    void RetranslateMenus();
    void RetranslateToolBars();
    void RetranslateViews();
    // The bare product and version title.
    void UpdateWindowTitle();
    // The icons that follow the skin and the group boxes' hover style.
    void ApplySkinIcons();
    // "QGroupBox" and the block of the sheet's "QGroupBox#COLLAPSE_EXPAND" rule; empty without it.
    static QString GetGroupBoxHoverStyle(const QString& styleSheet);
    bool IsInCephalometryState() const { return m_cephalometryState; }
    // The action property that holds the settings index of an action's shortcut (-1: none).
    static constexpr const char* kShortcutEntryProperty = "shortcutEntry";
    // The freedesktop icon theme the installation brings (Debian's adwaita-icon-theme).
    static constexpr const char* kIconTheme = "Adwaita";
    // Makes that theme the one icons are looked up in when the desktop names none.
    static void ChooseIconTheme();
    // The application palette of the skin: the dark one for the dark skin, the style's own otherwise.
    static void ApplySkinPalette(int skin);
    // The text the shortcut dialog shows for a settings index; empty for an index it does not list.
    QString GetShortcutOperationText(int index) const;
    // The instructions for use beside the program.
    static QString GetInstructionsPath();
    // Helpers of the measurements report: a negative value is a missing count.
    static void AddIfNotNegative(int& sum, int value);
    static QString FormatCountOrDash(int value);
    // Sends one mail to the laboratory's inbox without waiting; false when the account is not set up.
    bool SendLaboratoryMail(const QString& title, const QString& message, const QStringList& attachments);
    // The model number of the order: the digits of the scene's laboratory text.
    static QString GetModelNumber(const std::wstring& laboratoryText);
    // The laboratory number of the current model; empty without one.
    QString GetCurrentModelNumber() const;

    QAction* GetLoadZELKFileAction() const { return GetAction(Action::LoadZELKFile); }
    // The File menu's model imports: a mesh file as one more object, as the upper or the lower jaw.
    enum ModelImportKind { ModelImport, MaxillaImport, MandibleImport, ModelImportKindCount };
    QAction* GetModelImportAction(ModelImportKind kind) const { return m_modelImports[kind].action; }
    Zelk::Components::STLImportDialog* GetModelImportOptionsDialog(ModelImportKind kind) const
    {
        return m_modelImports[kind].optionsDialog;
    }
    QAction* GetExitAction() const { return GetAction(Action::Exit); }
    QMenu* GetFileMenu() const { return m_fileMenu; }
    QMenu* GetToolbarsMenu() const { return m_toolbarsMenu; }

    // Progress: from any thread; worker threads reach the dialog through the two signals.
    void SetRange(int minimum, int maximum) override;
    void SetValue(int value) override;
    // Runs the stored job on a worker thread behind the dialog and returns when it has ended; from
    // another thread, or inside a running job, the job runs where it is called.
    void Run(const std::wstring& label) override;
    // The job worker's body.
    void RunPendingJob();
    // Painting stops while a worker runs and starts again afterwards; the OpenGL context never
    // leaves the GUI thread.
    void HandOverGLContext(QThread* worker);
    void ResumeRendering(QThread* worker);
    bool IsWorkerRunning() const { return m_workerRunning; }

    // Study notifications.
    void ComponentsChanged() override;
    void ViewsChanged() override;
    void ViewsHook2() override;
    void VolumeChanged() override;
    void GeometryChanged() override;
    void RepaintViews() override;
    void ViewsHook6() override;
    void ViewsHook7(int pane) override;
    void PicturesChanged() override;
    void SetCameraXYZ(const Zelk::Math::Vector& translation, const Zelk::Math::Vector& rotation, float zoom,
        Zelk::History::HistorySet* set) override;
    void SetCamera(const Zelk::Math::Vector& translation, const Zelk::Math::Vector& rotation, float zoom,
        Zelk::History::HistorySet* set) override;
    void SetCameraOfView(const Zelk::Math::Vector& translation, const Zelk::Math::Vector& rotation, float zoom,
        int view, Zelk::History::HistorySet* set) override;
    void SetJawsVisibilityOfView(bool upper, bool lower, int view, Zelk::History::HistorySet* set) override;
    void SetJawsVisibility(bool upper, bool lower, Zelk::History::HistorySet* set) override;
    void GetCamera(Zelk::Math::Vector& translation, Zelk::Math::Vector& rotation, float& zoom) override;
    void DrawOverlay(const QPointF& anchor, const QPointF& textPoint, const std::wstring& text, int colour,
        int fontSize, int flag) override;
    void DrawText(float x, float y, const std::wstring& text, int colour, float pointSize) override;
    void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize) override;
    int GetTextWidth(const std::wstring& text) override;
    void TabsChanged() override;
    void UpdateCephalometryHelp(bool value) override;
    void UpdateCephalometryLiveTable(bool value) override;
    void SelectedImplantChanged(int index) override;

signals:
    void SetProgressDialogValue(int value);
    void SetProgressDialogRange(int minimum, int maximum);
    // The window has decided to close.
    void CloseClicked();
    // Answers to a background transfer's questions.
    void UserYesNoResponse(bool yes);
    void UserTextRespone(QString text);

public slots:
    // The tabs are pages of one stack, never tabified docks: the order stays as it is.
    void MoveTabUp(QWidget* tab);
    void MoveTabDown(QWidget* tab);
    // The end of a worker object that runs on a thread of its own.
    void ThreadError(QString error);
    void ThreadFinished();
    void LoadZELKFileActionTriggered();
    // Each model import in three steps: the file, the options, the import on the load thread.
    void ImportSTLFileActionTriggered();
    void ImportSTLFileActionTriggeredStep2();
    void ImportSTLFileActionTriggeredStep3();
    void ImportMaxillaSTLFileActionTriggered();
    void ImportMaxillaSTLFileActionTriggeredStep2();
    void ImportMaxillaSTLFileActionTriggeredStep3();
    void ImportMandibleSTLFileActionTriggered();
    void ImportMandibleSTLFileActionTriggeredStep2();
    void ImportMandibleSTLFileActionTriggeredStep3();
    void ExitActionTriggered();
    void CloseStudyActionTriggered();
    void UndoActionTriggered();
    void RedoActionTriggered();
    void ClearHistoryActionTriggered();
    void SixViewActionTriggered();
    void CustomViewActionTriggered();
    void SuperimpositionViewActionTriggered();
    void OneViewActionTriggered();
    void FourViewActionTriggered();
    void DoubleViewActionTriggered();
    void OcclusionViewActionTriggered();
    void FrontViewActionTriggered();
    void BackViewActionTriggered();
    void LeftViewActionTriggered();
    void RightViewActionTriggered();
    void TopViewActionTriggered();
    void BottomViewActionTriggered();
    void ResetViewActionTriggered();
    void HideShowActionTriggered();
    void SkinDarkActionTriggered();
    void SkinLightActionTriggered();
    void SaveStudyActionTriggered();
    void SaveStudyAsActionTriggered();
    void PerspectiveOrIsometricViewActionTriggered();
    void LastOpenedModel0ActionTriggered();
    void LastOpenedModel1ActionTriggered();
    void LastOpenedModel2ActionTriggered();
    void LastOpenedModel3ActionTriggered();
    void AboutActionTriggered();
    void VersionHistoryActionTriggered();
    void NewModelFileActionTrigered();
    void OpenStudyActionTriggered();
    void OpenStudyForComparisonActionTriggered();
    void LoadZELKFileForComparisonActionTriggered();
    void StereoViewActionTriggered();
    void RotateViewActionTriggered();
    void TranslateViewActionTriggered();
    void TranslateSingleViewActionTriggered();
    void TranslateAllViewsActionTriggered();
    void ScaleViewActionTriggered();
    void ScaleSingleViewActionTriggered();
    void ScaleAllViewsActionTriggered();
    void PickPointActionTriggered();
    void RotateObjectActionTriggered();
    void TranslateObjectActionTriggered();
    void TranslatePivotActionTriggered();
    void ScaleObjectActionTriggered();
    void UpperJawActionTriggered();
    void LowerJawActionTriggered();
    void BothJawActionTriggered();
    void PanoramicViewActionTriggered();
    void ImplantViewActionTriggered();
    void DicomViewActionTriggered();
    void ShortcutsSettingsActionTriggered();
    // Help documents and the questions of background transfers (MainWindowQuestions.cpp).
    void OpenPDFWithInstructions();
    void OnUserAskYesNoQuestion(QString question);
    void OnUserAskTextQuestion(QString question);
    // Mail to the laboratory's order inbox; a failure is shown when the mailer reports it.
    void SendMailToHalvec_AlignerRelated(QString title, QString message);
    // The feedback form, made on first use and kept; opened empty each time, without waiting.
    void SendFeedbackActionTriggered();
    Zelk::Components::SendFeedbackDialog* GetSendFeedbackDialog() const;
    // Uploads of the current study to the laboratory's order server (MainWindowUploads.cpp).
    void UploadModel();
    void UploadIPAModel();
    void UploadModelForClientToCheck();
    void UploadModelError(QString message);
    void UploadModelInfo(QString message);
    void UploadModelSuccessful();
    // The order service's account window, shown without waiting (MainWindowAccount.cpp).
    void OpenAccountWindowActionTriggered();
    // The one FTP management window of the process, shown without waiting.
    void OpenFTPManagementDialog();
    // Whether the laboratory's FTP order server account is set up in the settings.
    static bool IsOrderServerSetUp();
    void ShowTabObject3DActionTriggered();
    void ShowTabVectorsActionTriggered();
    void ShowTabAutoSetupActionTriggered();
    void ShowTabAnalysisActionTriggered();
    void ShowTabNotesActionTriggered();
    void ShowTabMeasurementActionTriggered();
    void ShowTabArchesActionTriggered();
    void ShowTabArticulatorActionTriggered();
    void ShowTabPicturesActionTriggered();
    void ShowTabSetupActionTriggered();
    // The semi-automatic set-up dialog, then the set-up of the current model with the libraries
    // chosen there (MainWindowSemiautomaticSetup.cpp).
    void SemiautomaticSetupActionTrigered();
    void ShowTabAlignersActionTriggered();
    void ShowTabCefalometryActionTriggered();
    void ShowTabIPAActionTriggered();
    void ShowTabMotionActionTriggered();
    void ShowTabRusActionTriggered();
    void ShowInterviewActionTriggered();
    void ShowTabGuideActionTriggered();
    void ResetSoftwareGUIActionTriggered();
    void LanguageChangingActionTriggered();
    void CancelSuperImposeModelsActionTriggered();
    void ShowColorWindowActionTriggered();
    void ShowAllTabsActionTriggered();
    void ColorSliderChanged();
    void GeometryIndexChanged(QAction* action);
    // A command whose work this build does not have yet: said in the status bar and the log.
    void NotAvailableActionTriggered();
    void ShowTabActionTriggered();
    void UpdateComponentsSlot();
    void ViewDoubleClickSlot(Zelk::Components::GLWidget* view);
    void FocusChangedSlot(QWidget* oldWidget, QWidget* newWidget);
    // View, visibility and scene-tool commands (MainWindowVisibilityCommands.cpp,
    // MainWindowSceneToolCommands.cpp).
    void HideBasesActionTriggered();
    void HideLeftActionTriggered();
    void HideRightActionTriggered();
    void HideNotOrginalActionTriggered();
    void ImageRangeChangedSlot(int wRangeStart, int wRangeEnd);
    void AngleMeasurementButtonButtonClickedSlot();
    void FrontalPlaneButtonClickedSlot();
    void HorizontalPlaneButtonClickedSlot();
    void BooleanActionTriggered();
    void CutToothWithAttachmentsActionTriggered();
    void ClearAligners();
    // Model file commands (MainWindowModelFileCommands.cpp).
    void ReplaceZELKFileActionTriggered();
    void OpenNextModelActionTriggered();
    void LoadArticulatorFileActionTriggered();
    // Display toggles (MainWindowDisplayCommands.cpp); each reads its own action's checked state.
    void ShowVolumeActionTriggered();
    void ShowOutlineActionTriggered();
    void ShowPlanesActionTriggered();
    void Show3DObjectsActionTriggered();
    void ShowOclussionActionTriggered();
    void ShowGoodVolumeQualityActionTriggered();
    void ShowMIPVolumeQualityActionTriggered();
    void ShowOrginalColorsActionTriggered();
    void SetupSuperimpositionActionTriggered();
    // A picture of the view on screen into the case or the picture folder (MainWindowTakePicture.cpp).
    void TakePictureActionTriggered();
    // Loads every study file of the folder of the last chosen model file, to try them; nothing is
    // kept. No command leads here.
    void TestOpenActionTriggered();
    QDialog* GetColorWindow() const { return m_colorWindow.get(); }
    void UpdateOclussionActionTriggered();
    void ShowOclussionOnlyContactActionTriggered();
    void ShowCollisionActionTriggered();
    void DetectCollisionsActionTriggered();
    void ShowRTGGlobalActionTriggered();
    void ShowGingivaAction();
    void ShowAllObjectsAction();
    void ShowGridActionTriggered();
    void RevertSoftTissueObjectType();
    void ShowBracketsOnWiresActionTriggered();
    void SetupStepActionTriggered();
    void SwapFrontWithBackLayersActionTriggered();
    void SwapRightLeftDICOMPixelsActionTriggered();
    void SwapTopWithBottomLayersActionTriggered();
    void VolumeRangeChangedSlot(int start, int end);
    // Measurement, plane and section commands (MainWindowMeasurementCommands.cpp).
    void PointToPointMeasurementButtonClickedSlot();
    void PointToPlaneMeasurementButtonClickedSlot();
    void SegmentMeasurementButtonButtonClickedSlot();
    void ReferencePointMeasurementButtonButtonClickedSlot();
    void SagittalPlaneButtonClickedSlot();
    void OverbiteMeasurementButtonClickedSlot();
    void OverjetMeasurementButtonClickedSlot();
    void SectionByPlaneClickedSlot();
    void InverseSectionClickedSlot();
    void ResetSectionClickedSlot();
    void MovePlaneAnteriorlyActionTriggered();
    void MovePlaneAnteriorlySmallActionTriggered();
    void MovePlanePosteriorlyActionTriggered();
    void MovePlanePosteriorlySmallActionTriggered();
    void PlaneToPlaneMeasurementButtonClickedSlot();
    // Case models (MainWindowCaseModelCommands.cpp).
    void SuperImposeModelsActionTriggered();
    void SuperImposeModelsActionTriggeredStep2();
    void MenageModelsActionTriggered();
    void MenageModelsActionTriggeredStep2();
    void ModelPropertiesActionTriggered();
    void LockStudyActionTriggered();
    void OpenPersonalDialog();
    void ProjectOnPlaneActionTriggered();
    // Frame state (MainWindowFrameState.cpp): the argument says whether the tab is shown.
    void UpdateCefalometryActions(bool on);
    void UpdateContourActions(bool on);
    // Skins (MainWindowSkins.cpp).
    void SkinBeigeActionTriggered();
    void SkinMoonActionTriggered();
    void SkinGreyActionTriggered();
    // Model assembly (MainWindowModelAssemblyCommands.cpp).
    void MergeUpperAttachmentsActionTriggered();
    void MergeLowerAttachmentsActionTriggered();
    void ReplaceGeometryObjectActionTriggered();
    void LoadAttachmentActionTriggered();
    // The teeth of one jaw merged for the set-up, one model per aligner stage, on a worker thread
    // behind the progress dialog with the views paused.
    void MergeTeethForSetup(bool upper);
    void MergeUpperObjectsActionTriggered() { MergeTeethForSetup(true); }
    void MergeLowerObjectsActionTriggered() { MergeTeethForSetup(false); }
    // DICOM, X-ray and cephalometry imports (MainWindowImageImports.cpp): each step asks for its
    // file and goes on to the next step itself.
    void ImportDICOMFilesActionTriggered();
    void ImportDICOMFilesActionTriggeredStep2();
    void ImportXRayFileActionTriggered();
    void ImportXRayFileActionTriggeredStep2(const QImage& read);
    void ImportXRayFileCalibrationDoneSlot();
    void ImportCefalometryActionTiggered();
    void ImportCefalometryActionTiggeredStep2();
    // The aligner order: a copy without personal data to the laboratory (MainWindowOrderUpload.cpp).
    void AcceptAndUploadStrippedModel();
    void AcceptAndUploadStrippedModelError(QString message);
    void AcceptAndUploadStrippedModelSuccessful();
    // Exports (MainWindowExports.cpp).
    void ExportActionTriggered();
    void ExportVisibleObjectsSeperatelyTriggered();
    // Tools > "Generate XML": the study's XML export, with the occlusion statistics worked out.
    void GenerateXML();
    // Prints of the scene and the views (MainWindowPrints.cpp): each command opens the print preview,
    // which calls the painter whenever it needs the page.
    void Print1To1FrontActionTriggered();
    void Print1To1LeftActionTriggered();
    void Print1To1RightActionTriggered();
    void Print1To1TopActionTriggered();
    void Print1To1BottomActionTriggered();
    void PrintOcclusionActionTriggered();
    void PrintViewActionTriggered();
    void PrintViewWhiteActionTriggered();
    void paintRequestedPrint1To1Front(QPrinter* pPrinter);
    void paintRequestedPrint1To1Left(QPrinter* pPrinter);
    void paintRequestedPrint1To1Right(QPrinter* pPrinter);
    void paintRequestedPrint1To1Top(QPrinter* pPrinter);
    void paintRequestedPrint1To1Bottom(QPrinter* pPrinter);
    void paintRequestedPrintOcclusion(QPrinter* pPrinter);
    void paintRequestedPrintView(QPrinter* pPrinter);
    void paintRequestedPrintViewWhite(QPrinter* pPrinter);
    // File > "Print drill guide report" (MainWindowDrillGuideReport.cpp): the drill guide dialog, the
    // panoramic layout, then the preview of the report.
    void PrintDrillGuideActionTriggered();
    void paintRequestedPrintDrillGuide(QPrinter* pPrinter);
    // File > "Print surgical guide report" (MainWindowSurgicalGuideReport.cpp): the guide form's
    // marks as one undo step, then the preview of the report.
    void PrintSurgicalGuideActionTriggered();
    void paintRequestedPrintSurgicalGuide(QPrinter* pPrinter);
    // Measurements > "Print measurements" (MainWindowMeasurementsReport.cpp).
    void PrintMeasurementsActionTriggered();
    void paintRequestedPrintMeasurements(QPrinter* pPrinter);
    // "Generate PDF with six views" (MainWindowSixViewsPdf.cpp): asks for the case details and the
    // file, then writes the sheet.
    void GeneratePDFwithSixViews();
    void ExportCefalometryActionTiggered();
    void ExportCefalometryActionTiggeredStep2();
    void ExportCefalometryActionTiggeredStep3();
    void DeleteCefalometryActionTiggered();
    void DeleteCefalometryActionTiggeredStep2();
    void CopyAttachementSTL_MacOS();
    void CopyAttachementSTL_MacOS_Step2();
    // Help and settings (MainWindowHelpSettings.cpp).
    void HelpActionTriggered();
    void ApplicationSettingsActionTriggered();
    // The case with the program as an ISO image (MainWindowCDImage.cpp).
    void CreateCDContainerActionTriggered();
    void CreateCDContainerActionTriggeredStep2();
    // Laboratory model files segmented one after another into new study files
    // (MainWindowTeethSegmentationBatch.cpp).
    void TeethSegmentationBatchActionTriggered();

public:
    // Where the batch writes a source's result: "<name>_semi_pro" with the study file extension,
    // beside the source.
    static QString GetSemiProPath(const QString& source);
    // Loads the laboratory model file, traces its teeth contours and saves the result; false when
    // any of that fails. Touches no shared state: no window, no undo history, no GL.
    static bool SegmentModelFile(const QString& source);
    // Each source in turn on the calling thread; returns the sources that gave no result. A result
    // that would overwrite a listed source is refused. progress gets the count done after each.
    static QStringList SegmentModelFiles(const QStringList& sources, const std::function<void(int)>& progress = nullptr);
    // Whether the file may join the batch: it loads and its teeth are neither unsegmentable nor
    // segmented already; the user is told why when not.
    bool CheckModelForBatchSegmentation(const std::wstring& path);
    // The File menu's DICOM and X-ray imports.
    void CreateImageImportActions(QMenu* menu);
    // The handbook's start page for a language number: Polish has its own.
    static QString GetHelpFilePath(int language);
    // F1 opens the handbook's page of the tab, wizard or dialog that has the focus (HelpTopics).
    void InstallHelpKey();
    // Shows a page of the handbook in the chosen language ("tab-notes.html", "dialogs.html#language");
    // the Help command shows its contents.
    void OpenHelpPage(const QString& page);
    HelpTopics* GetHelpTopics() const { return m_helpTopics; }
    // The case sheet of the current scene with the seven patient and five case texts, and its
    // pictures in the folder named after it; false (told) when the PDF cannot be written.
    bool WriteSixViewsPdf(const QString& fileName, const QStringList& patient, const QStringList& caseData);
    // The report drawing pieces (MainWindowReportDrawing.cpp). A picture's rectangle in a box:
    // its aspect kept, scaled by factor, centred.
    static QRect FitImageRect(int x, int y, int boxWidth, int boxHeight, int imageWidth, int imageHeight, float factor);
    // A ruled table below a title and a subtitle band, 3 / (rows + 3) of the height together; the
    // rule under the second row thick, the first and last rows bold; columns from the first row.
    // The drill guide report's data lines of an implant: producer, line, name, the body's diameter
    // and height (with a body), the tool's diameter and height to stopper (the scene's insert
    // values without a tool layer of segments), each "label : value".
    static QStringList DrillGuideImplantLines(
        const Zelk::Implants::Implant& implant, float insertDiameter, float insertHeightToStopper);
    static void DrawReportTable(QPainter& painter, int x, int y, int width, int height,
        std::vector<std::vector<QString>> rows, const QString& title, const QString& subtitle);
    // "label: description\n" of the scene's complete tooth measurement, else empty; creates nothing.
    static QString ToothMeasurementLine(const Zelk::Geometry::Geometry* scene, unsigned measurementIndex,
        const QString& label);
    static void AddIfNonNegative(int& sum, int value);
    // "-" for a negative value, else the number.
    static QString FormatNonNegative(int value);
    // The text of "Print measurements" for a scene, its study's path and the time of the print.
    static QString BuildMeasurementsReport(Zelk::Geometry::Geometry& scene, const std::wstring& studyPath,
        const QDateTime& when);
    // A table of texts below a heading band of 3 / (rows + 3) of the height; the first row bold.
    static void DrawTable(QPainter& painter, int x, int y, int width, int height,
        const std::vector<std::vector<std::wstring>>& rows);
    // Whether a program folder is the "software" folder at the root of a read-only medium without
    // free space (a written case image); the rule of IsRunningFromCD.
    static bool IsCDProgramFolder(const QString& programFolder, const QString& mediumRoot, bool readOnly,
        qint64 bytesAvailable);
    // The folder the CD command builds its image in: the temporary folder + "ISO/".
    static std::wstring GetCDImageRoot();
    // The last image's worker; null before the first.
    MainWindowThreadCreateCDContainer* GetCDContainerThread() const { return m_cdThread; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<void (MainWindow::*)()> m_postedNotifications;
    std::mutex m_postedMutex;
    // The print preview frame the print commands share.
    void RunPrintPreview(const QString& documentName, void (MainWindow::*painter)(QPrinter*));
    // The views' shared context made current for an offscreen picture; false (logged) when no view has one.
    bool MakePrintContextCurrent();
    void PaintRealSize(QPrinter* pPrinter, int direction);
    void PaintView(QPrinter* pPrinter, bool white);
    // What a worker does to the views: nothing, stop their painting, or (for loads, saves and
    // jobs) what the context hand-over asks.
    enum class WorkerGL { Untouched, SuspendRendering, HandOverContext };
    // Starts the worker, shows the modal dialog with the label and keeps processing events until
    // the worker has finished; the dialog is closed however the work ended. False when another
    // worker still runs (nothing is started then). meanwhile, when given, runs on the GUI thread once
    // the worker has started: work that needs nothing the worker makes and touches nothing it uses.
    bool RunWorker(
        QThread* worker, const QString& label, WorkerGL gl, const std::function<void()>& meanwhile = {});
    // A notification sent by work on a worker thread is answered on the GUI thread, where the
    // widgets live: true when it was posted there (those of one kind sent meanwhile join it).
    bool PostedToGuiThread(void (MainWindow::*notification)());
    // The posted notifications, once no worker runs.
    void AnswerPostedNotifications();
    // The layout a study opens in, as the settings choose it.
    Zelk::Components::BaseViewWidget* GetOpeningLayout() const;
    // Builds the views of the layout a study opens in where they need no study: while a file loads,
    // their windows and contexts are made on the GUI thread, which waits anyway.
    void PrepareOpeningLayout();
    // The central stack's page when it is a view layout.
    Zelk::Components::BaseViewWidget* GetLayoutOnScreen() const;
    void ShowJaws(bool upper, bool lower);
    float CorrectZoomForPerspective(float zoom) const;
    std::vector<Zelk::Components::BaseViewWidget*> LayoutsInDetachOrder() const;
    void CreateTabs();
    void CreateFilterTab();
    void UpdateFilterTab();
    // The panoramic layout's bars follow the volume; with no such layout nothing happens.
    void UpdatePanoramicLayout();
    // A segmentation step turns and filters the active view only: every view of the layout on
    // screen shows the step's jaws and side once per step and layout (into set, when given).
    void ShowContourStepInEveryView(Zelk::Components::BaseViewWidget* layout, Zelk::Geometry::Geometry* scene,
        Zelk::History::HistorySet* set = nullptr);
    // The volume layouts made on first use; null while the case holds no volume.
    Zelk::Components::PanoramicViewWidget* EnsurePanoramicLayout();
    Zelk::Components::ImplantViewWidget* EnsureImplantLayout();
    void AddVolumeLayout(Zelk::Components::BaseViewWidget* layout);
    void SwitchToLayout(Zelk::Components::BaseViewWidget* layout);
    bool HasVolume() const;
    void CreateImplantsTab();
    void UpdateImplantsTab();
    // The drill guide report's layout: made when the study has a volume and none exists, then shown
    // with its switch recorded into set.
    void ShowPanoramicLayoutForReport(Zelk::History::HistorySet& set);
    // Shows the panoramic layout on the plane of the slice view, curve points removed, as one step.
    void CreatePanoramicViewSlot(Zelk::Components::DICOMWidget* view);
    // Brings the DICOM layout and the filter tab after an import that made a volume.
    void ShowVolumeLayout();
    // The volume's layout for a study just opened that holds a volume and no object.
    void ShowSlicesOfAVolumeAlone();
    void StartOrderUpload(bool ipa);
    // True once somebody is logged in to the order service, asking for the log-in when nobody is.
    bool LogInForUpload();
    Zelk::FTP::FtpHandler* CreateStudyUploadHandler(const QString& client);
    // Runs the handler's upload on a thread of its own; the results come back through the slots.
    void StartUploadThread(Zelk::FTP::FtpHandler* handler, void (Zelk::FTP::FtpHandler::*upload)(), bool mail,
        void (MainWindow::*onError)(QString) = &MainWindow::UploadModelError,
        void (MainWindow::*onFinished)() = &MainWindow::UploadModelSuccessful);
    void CreateActions();
    void CreateColorWindow();
    void CreateMenus();
    void CreateModelImportActions(QMenu* menu);
    void ChooseModelImportFile(ModelImportKind kind);
    void ChooseModelImportOptions(ModelImportKind kind);
    void RunModelImport(ModelImportKind kind);
    void CreateToolBars();
    void CreateLayouts();
    void ShowTab(Zelk::Components::TabVisibility* tab);
    void MarkShownTabButton();
    // Every view's zoom grows or shrinks until the shown objects fill it.
    void FitViewsToScene();
    // Brings one tab to front with the dock titled after it; the set-up step action is usable only
    // for the set-up and auto set-up tabs.
    void ShowTabWithTitle(int index, const char* title, bool setupStep);
    void MoveTab();
    // Records the switch as its own undo step; nothing when the layout is already shown or while
    // the window changes its study.
    void SwitchLayout(int index);
    // Loads a new study from a study file on the load thread; null (after the error box) when it
    // did not load.
    std::unique_ptr<Zelk::Studies::Study> LoadStudyForComparison(const QString& path, bool modelFile);
    // Builds a comparison study from the open study and one new file, or from two new files.
    void OpenForComparison(bool modelFiles);
    // Loaded cases are looked at in perspective, set without an undo step.
    void CheckSetupStripping(Zelk::Studies::Study* study);
    // Saves the current study to the path behind the progress dialog; a failure is told in a box.
    bool RunSave(const std::wstring& path, bool saveAs);
    // Asks for the file ("Save XML as") and writes the study's XML export; a failure is told in a
    // box. False when cancelled or failed.
    bool ExportStudyXml(bool occlusion);
    // The implant properties tool bar shows the selected implant of the current study.
    void UpdateImplantProperties();
    // Each part of the refresh in the order the refresh runs them.
    void UpdateTabsEnabled(bool study, bool comparison, bool zeroModel, bool objectsShown);
    void UpdateLayoutActions(const Zelk::Components::BaseViewWidget* layout, bool cephShown);
    void UpdateMouseModeActions(Zelk::Components::BaseViewWidget* layout, bool cephShown);
    void UpdateMeasurementActions(bool zeroModel);
    bool IsTabShown(int index) const;
    void OpenLastOpenedModel(unsigned position);
    void ApplySkin(int skin);
    void RestoreWindowState();
    // A layout restored at a size other than the shown one squeezes the tabs' panel: once the
    // window has room, the panel gets back the width its page needs, taken from the 3D views.
    void WidenTabDock();
    // The outdated-version box, over the window once it shows and its place and size have settled.
    void WarnIfOutdated();
    bool IsOutdatedWarningDue() const;
    void StartUpdater();
    // The current study's current scene; null without either.
    Zelk::Geometry::Geometry* GetCurrentModel() const;
    // Shows the measurements tab and switches the pick tool of the current model.
    void ToggleMeasurementTool(Zelk::Geometry::PickTool tool);
    // Loads the study's chosen source on the load thread; true when the study reports it loaded.
    bool RunStudyLoad(Zelk::Studies::Study* study, const QString& label, int mode, WorkerGL gl);
    void AddModelFile(const QString& path, bool addOnlyModel);
    void MoveCurrentPlane(float distance);
    // Gives focus to the layout on screen, so keys reach the views after a tool-bar click.
    void FocusLayoutOnScreen();
    // Disables the commands that would change the 3D view while tracing; with unlock, enables
    // them again outside it.
    void ApplyCephalometryLocks(bool unlock);
    // The current model's cephalogram in the study's picture list; -1 for none.
    int CephalogramIndex() const;
    // What follows every undo and redo: collisions of the selection tested again, the jaws opaque,
    // then the refresh.
    void AfterUndoOrRedo();

    std::unique_ptr<Zelk::Studies::Study> m_study;
    std::unique_ptr<Zelk::Studies::Study> m_comparisonStudy;
    std::unique_ptr<Zelk::Studies::Study> m_storedStudy;
    // Layouts have no parent until the stack takes them; the stack's widget then owns them.
    Zelk::Components::BaseViewWidget* m_layouts[LayoutCount] = {};
    // Made by the drill guide report for a study with a volume, then a page of the central stack for
    // the session; null until then.
    Zelk::Components::PanoramicViewWidget* m_panoramicLayout = nullptr;
    Zelk::Components::ImplantViewWidget* m_implantLayout = nullptr;
    // What the drill guide dialog gave last: the client lines and the implants of the upper jaw.
    QString m_drillGuideClientName;
    QString m_drillGuideClientReference;
    std::vector<unsigned> m_drillGuideUpperJawImplants;
    // What the surgical guide form gave last, for the page label and the tables pages.
    QString m_surgicalGuidePatientName;
    QString m_surgicalGuideJournalNumber;
    QStackedLayout* m_centralStack = nullptr;
    // The layout shown and a second word that undo of a layout change restores with it.
    struct CurrentLayout {
        Zelk::Components::BaseViewWidget* shown = nullptr;
        int second = 0;
    } m_currentLayout;
    // The layout and the segmentation step its views were last turned to (0: none), and the pane
    // of six views turned from its own side for a step, until it is given its side back.
    struct ContourStepShown {
        const Zelk::Components::BaseViewWidget* layout = nullptr;
        int step = 0;
        Zelk::Components::GLWidget* turnedPane = nullptr;
    } m_contourStepShown;

    QAction* m_actions[static_cast<int>(Action::Count)] = {};
    QActionGroup* m_layoutGroup = nullptr;
    // No parent: deleted with the window.
    std::unique_ptr<QMenu> m_scaleMenu;
    std::unique_ptr<QMenu> m_translateMenu;
    std::unique_ptr<QDialog> m_colorWindow;
    QSlider* m_gammaSlider = nullptr;
    QSlider* m_contrastSlider = nullptr;
    QSlider* m_brightnessSlider = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_toolbarsMenu = nullptr;
    QMenu* m_modelsMenu = nullptr;
    QToolBar* m_editToolBar = nullptr;
    QToolBar* m_viewsToolBar = nullptr;
    QToolBar* m_modelsToolBar = nullptr;
    QToolBar* m_tabSelector = nullptr;
    HelpTopics* m_helpTopics = nullptr;
    // The selected implant's model, abutment and guiding sleeve; its tool bar is the window's.
    std::unique_ptr<Zelk::Components::ImplantPropertiesToolbar> m_implantProperties;
    QToolButton* m_panButton = nullptr;
    QToolButton* m_zoomButton = nullptr;
    QAction* m_finalPositionAction = nullptr;
    // Tab-selection actions, one per tab of the table plus the clinical-card one without a tab.
    std::vector<QAction*> m_tabActions;
    QStackedWidget* m_tabStack = nullptr;
    Zelk::Components::MyDockWidget* m_tabDock = nullptr;
    Zelk::Components::TabVisibility* m_tabs[TabCount] = {};
    std::vector<Zelk::Components::TabVisibility*> m_tabList;
    // Set while the window ticks its own actions; slots that react to ticks return at once.
    bool m_updatingActions = false;
    // Set while SetCurrentStudy runs: the layout it opens with stands.
    bool m_switchingStudy = false;
    bool m_restartRequested = false;
    bool m_outdatedChecked = false;
    QRect m_outdatedWindowGeometry;
    int m_outdatedWaits = 0;
    bool m_outdatedAnswered = false;
    std::vector<std::function<void()>> m_afterStartBoxes;
    QFutureWatcher<void>* m_futureWatcher = nullptr;
    QFutureWatcher<void>* m_batchFutureWatcher = nullptr;
    MainWindowThreadLoadStudy* m_loadThread = nullptr;
    MainWindowThreadProgressJob* m_jobThread = nullptr;
    bool m_workerRunning = false;
    bool m_downloadedModel = false;
    int m_downloadedModelNumber = 0;
    std::wstring m_downloadedOrderText;
    // The last file chosen by "Open model file"; the folder trial load starts from it.
    QString m_lastModelFileChoice;
    // Starts set: the first refresh after the set-up tab came to front shows the one-view layout.
    bool m_contourSwitchPending = true;
    // Per model import: its File-menu action, the options dialog it keeps between uses (a child of
    // the window, made on first use) and the file chosen in its first step.
    struct ModelImportState {
        QAction* action = nullptr;
        Zelk::Components::STLImportDialog* optionsDialog = nullptr;
        QString path;
    } m_modelImports[ModelImportKindCount];
    std::wstring m_title;
    bool m_cephalometryState = false;
    // The cephalogram the one view was fitted to while tracing.
    int m_cephalogramInView = -1;
    // Made on first use with the window as parent, kept for the window's life.
    Zelk::Components::ChooseModelForSuperimpositionDialog* m_superimpositionChooser = nullptr;
    Zelk::Components::MenageModelWidget* m_menageModelWidget = nullptr;
    // The imports' and exports' files between their steps, and the X-ray viewer with its window
    // (replaced by each X-ray import, deleted with the window).
    QString m_dicomImportPath;
    QString m_xrayImportPath;
    QString m_cephalometryImportPath;
    QString m_cephalometryExportSource;
    QString m_cephalometryExportTarget;
    QString m_cephalometryDeletePath;
    QString m_cdImagePath;
    QPointer<QScrollArea> m_xrayFrame;
    QPointer<Zelk::Components::ViewPictureWidget> m_xrayViewer;
    QPointer<Zelk::Components::SendFeedbackDialog> m_sendFeedbackDialog;
    // The last account window opened; it deletes itself when it finishes.
    QPointer<QDialog> m_accountDialog;
    MainWindowThreadCreateCDContainer* m_cdThread = nullptr;
};

} // namespace Vexa
