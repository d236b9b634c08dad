#include "zelk/components/window/MainActionsGenerator.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

namespace Zelk::ApplicationSettings {

namespace {

enum class State { None, Off, On };

struct Row {
    int group;
    const char* name;
    const char* text; // null: the name is the source text
    const wchar_t* icon; // null: none
    State state;
    const char* slot;
};

// In creation order; the group is the operation that makes the row.
const Row kRows[] = {
    { 1, QT_TRANSLATE_NOOP("MainActionsGenerator", "Import DICOM files"), nullptr, L"toolbar/open.png", State::None, SLOT(ImportDICOMFilesActionTriggered()) },
    { 1, QT_TRANSLATE_NOOP("MainActionsGenerator", "Import XRay file"), nullptr, L"toolbar/open.png", State::None, SLOT(ImportXRayFileActionTriggered()) },
    { 2, QT_TRANSLATE_NOOP("MainActionsGenerator", "Save study"), nullptr, L"toolbar/save.png", State::None, SLOT(SaveStudyActionTriggered()) },
    { 2, QT_TRANSLATE_NOOP("MainActionsGenerator", "Save study as"), nullptr, L"toolbar/save.png", State::None, SLOT(SaveStudyAsActionTriggered()) },
    { 3, QT_TRANSLATE_NOOP("MainActionsGenerator", "Import maxilla 3D model file"), nullptr, nullptr, State::None, SLOT(ImportMaxilla3DModelFileActionTriggered()) },
    { 3, QT_TRANSLATE_NOOP("MainActionsGenerator", "Import mandible 3D model file"), nullptr, nullptr, State::None, SLOT(ImportMandible3DModelFileActionTriggered()) },
    { 4, QT_TRANSLATE_NOOP("MainActionsGenerator", "Import 3D model file"), nullptr, nullptr, State::None, SLOT(Import3DModelFileActionTriggered()) },
    { 5, QT_TRANSLATE_NOOP("MainActionsGenerator", "Create ISO file"), nullptr, nullptr, State::None, SLOT(CreateCDContainerActionTriggered()) },
    { 6, QT_TRANSLATE_NOOP("MainActionsGenerator", "Export"), nullptr, nullptr, State::None, SLOT(ExportActionTriggered()) },
    { 7, QT_TRANSLATE_NOOP("MainActionsGenerator", "Upload as Zelk model file"), nullptr, nullptr, State::None, SLOT(UploadZELKActionTriggered()) },
    { 8, QT_TRANSLATE_NOOP("MainActionsGenerator", "Open study"), nullptr, L"toolbar/open.png", State::None, SLOT(OpenStudyActionTriggered()) },
    { 8, QT_TRANSLATE_NOOP("MainActionsGenerator", "Open study for comparison"), nullptr, L"toolbar/open.png", State::None, SLOT(OpenStudyForComparisonActionTriggered()) },
    { 9, QT_TRANSLATE_NOOP("MainActionsGenerator", "Undo"), nullptr, L"toolbar/undo.png", State::None, SLOT(UndoActionTriggered()) },
    { 9, QT_TRANSLATE_NOOP("MainActionsGenerator", "Redo"), nullptr, L"toolbar/redo.png", State::None, SLOT(RedoActionTriggered()) },
    { 9, QT_TRANSLATE_NOOP("MainActionsGenerator", "Clear history"), nullptr, nullptr, State::None, SLOT(ClearHistoryActionTriggered()) },
    { 10, QT_TRANSLATE_NOOP("MainActionsGenerator", "Show volume"), nullptr, L"toolbar/volume.png", State::Off, SLOT(ShowVolumeActionTriggered()) },
    { 10, QT_TRANSLATE_NOOP("MainActionsGenerator", "Show outline"), nullptr, L"toolbar/outline.png", State::Off, SLOT(ShowOutlineActionTriggered()) },
    { 10, QT_TRANSLATE_NOOP("MainActionsGenerator", "Show planes"), nullptr, L"toolbar/planes.png", State::On, SLOT(ShowPlanesActionTriggered()) },
    { 10, QT_TRANSLATE_NOOP("MainActionsGenerator", "Show MPI"), nullptr, L"toolbar/mip.png", State::Off, SLOT(ShowMIPVolumeQualityActionTriggered()) },
    { 10, QT_TRANSLATE_NOOP("MainActionsGenerator", "Show good volume quality"), nullptr, L"toolbar/quality.png", State::Off, SLOT(ShowGoodVolumeQualityActionTriggered()) },
    { 10, QT_TRANSLATE_NOOP("MainActionsGenerator", "Show 3D objects"), nullptr, L"toolbar/model.png", State::On, SLOT(Show3DObjectsActionTriggered()) },
    { 10, QT_TRANSLATE_NOOP("MainActionsGenerator", "Show occlusion"), nullptr, nullptr, State::Off, SLOT(ShowOclussionActionTriggered()) },
    { 10, QT_TRANSLATE_NOOP("MainActionsGenerator", "Update occlusion"), nullptr, nullptr, State::None, SLOT(UpdateOclussionActionTriggered()) },
    { 10, QT_TRANSLATE_NOOP("MainActionsGenerator", "Show occlusion contact"), nullptr, nullptr, State::Off, SLOT(ShowOclussionOnlyContactActionTriggered()) },
    { 10, QT_TRANSLATE_NOOP("MainActionsGenerator", "Show collisions"), nullptr, L"toolbar/collision.png", State::Off, SLOT(ShowCollisionActionTriggered()) },
    { 11, QT_TRANSLATE_NOOP("MainActionsGenerator", "DICOM view"), nullptr, L"toolbar/dicomview.png", State::On, SLOT(DicomViewActionTriggered()) },
    { 11, QT_TRANSLATE_NOOP("MainActionsGenerator", "Panoramic view"), nullptr, L"toolbar/panoramicview.png", State::On, SLOT(PanoramicViewActionTriggered()) },
    { 11, QT_TRANSLATE_NOOP("MainActionsGenerator", "Superimposition view"), nullptr, L"toolbar/superimpositionview.png", State::Off, SLOT(SuperimpositionViewActionTriggered()) },
    { 11, QT_TRANSLATE_NOOP("MainActionsGenerator", "One view"), nullptr, nullptr, State::Off, SLOT(OneViewActionTriggered()) },
    { 11, QT_TRANSLATE_NOOP("MainActionsGenerator", "Four views"), nullptr, nullptr, State::Off, SLOT(FourViewActionTriggered()) },
    { 11, QT_TRANSLATE_NOOP("MainActionsGenerator", "Two views"), nullptr, nullptr, State::Off, SLOT(DoubleViewActionTriggered()) },
    { 11, QT_TRANSLATE_NOOP("MainActionsGenerator", "Occlusion view"), nullptr, nullptr, State::Off, SLOT(OcclusionViewActionTriggered()) },
    { 12, QT_TRANSLATE_NOOP("MainActionsGenerator", "Rotate"), nullptr, L"toolbar/rotateview.png", State::On, SLOT(RotateViewActionTriggered()) },
    { 12, QT_TRANSLATE_NOOP("MainActionsGenerator", "Pan"), nullptr, L"toolbar/translateview.png", State::Off, SLOT(TranslateViewActionTriggered()) },
    { 12, QT_TRANSLATE_NOOP("MainActionsGenerator", "Zoom"), nullptr, L"toolbar/scaleview.png", State::Off, SLOT(ScaleViewActionTriggered()) },
    { 12, "Scale Single", QT_TRANSLATE_NOOP("MainActionsGenerator", "Single"), nullptr, State::None, SLOT(ScaleSingleViewActionTriggered()) },
    { 12, "Scale All", QT_TRANSLATE_NOOP("MainActionsGenerator", "All"), nullptr, State::None, SLOT(ScaleAllViewsActionTriggered()) },
    { 12, "Translate Single", QT_TRANSLATE_NOOP("MainActionsGenerator", "Single"), nullptr, State::None, SLOT(TranslateSingleViewActionTriggered()) },
    { 12, "Translate All", QT_TRANSLATE_NOOP("MainActionsGenerator", "All"), nullptr, State::None, SLOT(TranslateAllViewsActionTriggered()) },
    { 13, QT_TRANSLATE_NOOP("MainActionsGenerator", "Rotate object"), nullptr, L"toolbar/rotateobject.png", State::Off, SLOT(RotateObjectActionTriggered()) },
    { 13, QT_TRANSLATE_NOOP("MainActionsGenerator", "Pan object"), nullptr, L"toolbar/translateobject.png", State::Off, SLOT(TranslateObjectActionTriggered()) },
    { 13, QT_TRANSLATE_NOOP("MainActionsGenerator", "Scale object"), nullptr, L"toolbar/scaleobject.png", State::Off, SLOT(ScaleObjectActionTriggered()) },
    { 13, QT_TRANSLATE_NOOP("MainActionsGenerator", "Pan pivot"), nullptr, L"toolbar/translatepivot.png", State::Off, SLOT(TranslatePivotActionTriggered()) },
    { 13, QT_TRANSLATE_NOOP("MainActionsGenerator", "Pick point"), nullptr, L"toolbar/pickpoint.png", State::Off, SLOT(PickPointActionTriggered()) },
    { 14, QT_TRANSLATE_NOOP("MainActionsGenerator", "Front view"), nullptr, L"toolbar/frontview.png", State::None, SLOT(FrontViewActionTriggered()) },
    { 14, QT_TRANSLATE_NOOP("MainActionsGenerator", "Back view"), nullptr, L"toolbar/backview.png", State::None, SLOT(BackViewActionTriggered()) },
    { 14, QT_TRANSLATE_NOOP("MainActionsGenerator", "Left view"), nullptr, L"toolbar/leftview.png", State::None, SLOT(LeftViewActionTriggered()) },
    { 14, QT_TRANSLATE_NOOP("MainActionsGenerator", "Right view"), nullptr, L"toolbar/rightview.png", State::None, SLOT(RightViewActionTriggered()) },
    { 14, QT_TRANSLATE_NOOP("MainActionsGenerator", "Top view"), nullptr, L"toolbar/topview.png", State::None, SLOT(TopViewActionTriggered()) },
    { 14, QT_TRANSLATE_NOOP("MainActionsGenerator", "Bottom view"), nullptr, L"toolbar/bottomview.png", State::None, SLOT(BottomViewActionTriggered()) },
    { 14, QT_TRANSLATE_NOOP("MainActionsGenerator", "Reset view"), nullptr, nullptr, State::None, SLOT(ResetViewActionTriggered()) },
    { 14, "Show/Hide all tabs", QT_TRANSLATE_NOOP("MainActionsGenerator", "Show / Hide all tabs"), L"toolbar/hidepanels.png", State::None, SLOT(HideShowActionTriggered()) },
    { 14, QT_TRANSLATE_NOOP("MainActionsGenerator", "Help"), nullptr, nullptr, State::None, SLOT(HelpActionTriggered()) },
    { 14, QT_TRANSLATE_NOOP("MainActionsGenerator", "Send feedback"), nullptr, nullptr, State::None, SLOT(SendFeedbackActionTriggered()) },
    { 15, QT_TRANSLATE_NOOP("MainActionsGenerator", "Swap DICOMs right with left"), nullptr, nullptr, State::None, SLOT(SwapRightLeftDICOMPixelsActionTriggered()) },
    { 15, QT_TRANSLATE_NOOP("MainActionsGenerator", "Swap DICOMs head with foot"), nullptr, nullptr, State::None, SLOT(SwapTopWithBottomLayersActionTriggered()) },
    { 15, QT_TRANSLATE_NOOP("MainActionsGenerator", "Swap DICOMs anterior with posterior"), nullptr, nullptr, State::None, SLOT(SwapFrontWithBackLayersActionTriggered()) },
    { 16, QT_TRANSLATE_NOOP("MainActionsGenerator", "Dark"), nullptr, nullptr, State::None, SLOT(SkinDarkActionTriggered()) },
    { 16, QT_TRANSLATE_NOOP("MainActionsGenerator", "Light"), nullptr, nullptr, State::None, SLOT(SkinLightActionTriggered()) },
    { 16, QT_TRANSLATE_NOOP("MainActionsGenerator", "Beige"), nullptr, nullptr, State::None, SLOT(SkinBeigeActionTriggered()) },
    { 16, QT_TRANSLATE_NOOP("MainActionsGenerator", "Grey"), nullptr, nullptr, State::None, SLOT(SkinGreyActionTriggered()) },
    { 16, QT_TRANSLATE_NOOP("MainActionsGenerator", "Moon"), nullptr, nullptr, State::None, SLOT(SkinMoonActionTriggered()) },
    { 17, QT_TRANSLATE_NOOP("MainActionsGenerator", "Open model file"), nullptr, L"toolbar/open.png", State::None, SLOT(LoadZELKFileActionTriggered()) },
    { 17, QT_TRANSLATE_NOOP("MainActionsGenerator", "Open articulator file"), nullptr, L"toolbar/open.png", State::None, SLOT(LoadArticulatorFileActionTriggered()) },
    { 17, "Replace model file", QT_TRANSLATE_NOOP("MainActionsGenerator", "Open model file"), L"toolbar/qvrt.png", State::None, SLOT(ReplaceZELKFileActionTriggered()) },
    { 17, QT_TRANSLATE_NOOP("MainActionsGenerator", "Open next model"), nullptr, L"toolbar/open.png", State::None, SLOT(OpenNextModelActionTriggered()) },
    { 17, QT_TRANSLATE_NOOP("MainActionsGenerator", "Manage models"), nullptr, L"toolbar/open.png", State::None, SLOT(MenageModelsActionTriggered()) },
    { 17, QT_TRANSLATE_NOOP("MainActionsGenerator", "Save model file"), nullptr, L"toolbar/save.png", State::None, SLOT(SaveStudyActionTriggered()) },
    { 17, QT_TRANSLATE_NOOP("MainActionsGenerator", "Save model file as"), nullptr, L"toolbar/save.png", State::None, SLOT(SaveStudyAsActionTriggered()) },
    { 17, QT_TRANSLATE_NOOP("MainActionsGenerator", "Open model file for comparison"), nullptr, L"toolbar/compare.png", State::None, SLOT(LoadZELKFileForComparisonActionTriggered()) },
    { 18, QT_TRANSLATE_NOOP("MainActionsGenerator", "Show Grid"), nullptr, L"toolbar/showgrid.png", State::On, SLOT(ShowGridActionTriggered()) },
    { 18, QT_TRANSLATE_NOOP("MainActionsGenerator", "Hide bases"), nullptr, nullptr, State::On, SLOT(HideBasesActionTriggered()) },
    { 18, QT_TRANSLATE_NOOP("MainActionsGenerator", "Perspective view"), nullptr, nullptr, State::On, SLOT(PerspectiveOrIsometricViewActionTriggered()) },
    { 18, QT_TRANSLATE_NOOP("MainActionsGenerator", "Stereo view"), nullptr, nullptr, State::On, SLOT(StereoViewActionTriggered()) },
    { 18, QT_TRANSLATE_NOOP("MainActionsGenerator", "Show Maxilla"), nullptr, nullptr, State::On, SLOT(UpperJawActionTriggered()) },
    { 18, QT_TRANSLATE_NOOP("MainActionsGenerator", "Show Mandible"), nullptr, nullptr, State::On, SLOT(LowerJawActionTriggered()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Horizontal plane"), nullptr, L"toolbar/horizontalplane.png", State::Off, SLOT(HorizontalPlaneButtonClickedSlot()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Sagittal plane"), nullptr, L"toolbar/sagittalplane.png", State::Off, SLOT(SagittalPlaneButtonClickedSlot()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Frontal plane"), nullptr, L"toolbar/frontalplane.png", State::Off, SLOT(FrontalPlaneButtonClickedSlot()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Move current plane anteriorly (+1)"), nullptr, nullptr, State::None, SLOT(MovePlaneAnteriorlyActionTriggered()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Move current plane anteriorly (+0.1)"), nullptr, nullptr, State::None, SLOT(MovePlaneAnteriorlySmallActionTriggered()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Move current plane posteriorly (+1)"), nullptr, nullptr, State::None, SLOT(MovePlanePosteriorlyActionTriggered()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Move current plane posteriorly (+0.1)"), nullptr, nullptr, State::None, SLOT(MovePlanePosteriorlySmallActionTriggered()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Section by current plane"), nullptr, L"toolbar/planesection.png", State::None, SLOT(SectionByPlaneClickedSlot()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Inverse section"), nullptr, L"toolbar/planesectioninverse.png", State::None, SLOT(InverseSectionClickedSlot()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Reset section"), nullptr, L"toolbar/planesectionreset.png", State::None, SLOT(ResetSectionClickedSlot()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Point to point measurement"), nullptr, L"toolbar/pointtopoint.png", State::Off, SLOT(PointToPointMeasurementButtonClickedSlot()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Point to plane measurement"), nullptr, L"toolbar/pointtoplane.png", State::Off, SLOT(PointToPlaneMeasurementButtonClickedSlot()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Angle measurement"), nullptr, L"toolbar/angle.png", State::Off, SLOT(AngleMeasurementButtonButtonClickedSlot()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Segment measurement"), nullptr, L"toolbar/segment.png", State::Off, SLOT(SegmentMeasurementButtonButtonClickedSlot()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Reference point measurement"), nullptr, L"toolbar/referencepoint.png", State::Off, SLOT(ReferencePointMeasurementButtonButtonClickedSlot()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Plane to plane measurement"), nullptr, L"toolbar/planetoplane.png", State::None, SLOT(PlaneToPlaneMeasurementButtonClickedSlot()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Overjet"), nullptr, L"toolbar/overjet.png", State::Off, SLOT(OverjetMeasurementButtonClickedSlot()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Overbite"), nullptr, L"toolbar/overbite.png", State::Off, SLOT(OverbiteMeasurementButtonClickedSlot()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Project on plane"), nullptr, nullptr, State::None, SLOT(ProjectOnPlaneActionTriggered()) },
    { 19, QT_TRANSLATE_NOOP("MainActionsGenerator", "Print measurements"), nullptr, nullptr, State::None, SLOT(PrintMeasurementsActionTriggered()) },
    { 20, QT_TRANSLATE_NOOP("MainActionsGenerator", "Print view"), nullptr, nullptr, State::None, SLOT(PrintViewActionTriggered()) },
    { 20, QT_TRANSLATE_NOOP("MainActionsGenerator", "Print view (white background)"), nullptr, nullptr, State::None, SLOT(PrintViewWhiteActionTriggered()) },
    { 20, QT_TRANSLATE_NOOP("MainActionsGenerator", "Print model front view 1:1"), nullptr, nullptr, State::None, SLOT(Print1To1FrontActionTriggered()) },
    { 20, QT_TRANSLATE_NOOP("MainActionsGenerator", "Print model left view 1:1"), nullptr, nullptr, State::None, SLOT(Print1To1LeftActionTriggered()) },
    { 20, QT_TRANSLATE_NOOP("MainActionsGenerator", "Print model right view 1:1"), nullptr, nullptr, State::None, SLOT(Print1To1RightActionTriggered()) },
    { 20, QT_TRANSLATE_NOOP("MainActionsGenerator", "Print model top view 1:1"), nullptr, nullptr, State::None, SLOT(Print1To1TopActionTriggered()) },
    { 20, QT_TRANSLATE_NOOP("MainActionsGenerator", "Print model bottom view 1:1"), nullptr, nullptr, State::None, SLOT(Print1To1BottomActionTriggered()) },
    { 20, QT_TRANSLATE_NOOP("MainActionsGenerator", "Print occlusion"), nullptr, nullptr, State::None, SLOT(PrintOcclusionActionTriggered()) },
    { 20, QT_TRANSLATE_NOOP("MainActionsGenerator", "Print report"), nullptr, nullptr, State::None, SLOT(PrintReportActionTriggered()) },
    { 20, "Print wafer report", QT_TRANSLATE_NOOP("MainActionsGenerator", "Print surgical guide report"), nullptr, State::None, SLOT(PrintSurgicalGuideActionTriggered()) },
    { 20, QT_TRANSLATE_NOOP("MainActionsGenerator", "Print drill guide report"), nullptr, nullptr, State::None, SLOT(PrintDrillGuideActionTriggered()) },
    { 21, QT_TRANSLATE_NOOP("MainActionsGenerator", "Import cephalometry"), nullptr, nullptr, State::None, SLOT(ImportCephalometryActionTiggered()) },
    { 21, QT_TRANSLATE_NOOP("MainActionsGenerator", "Export cephalometry"), nullptr, nullptr, State::None, SLOT(ExportCephalometryActionTiggered()) },
    { 21, QT_TRANSLATE_NOOP("MainActionsGenerator", "Delete cephalometry"), nullptr, nullptr, State::None, SLOT(DeleteCephalometryActionTiggered()) },
    { 23, QT_TRANSLATE_NOOP("MainActionsGenerator", "Close application"), nullptr, nullptr, State::None, SLOT(ExitActionTriggered()) },
    { 23, QT_TRANSLATE_NOOP("MainActionsGenerator", "Close study"), nullptr, nullptr, State::None, SLOT(CloseStudyActionTriggered()) },
    { 23, QT_TRANSLATE_NOOP("MainActionsGenerator", "Superimpose models"), nullptr, L"toolbar/superimpose.png", State::None, SLOT(SuperImposeModelsActionTriggered()) },
    { 23, QT_TRANSLATE_NOOP("MainActionsGenerator", "Cancel superimposition"), nullptr, L"toolbar/cancel.png", State::None, SLOT(CancelSuperImposeModelsActionTriggered()) },
    { 23, QT_TRANSLATE_NOOP("MainActionsGenerator", "Take picture"), nullptr, L"toolbar/screenshot.png", State::None, SLOT(TakePictureActionTriggered()) },
    { 23, QT_TRANSLATE_NOOP("MainActionsGenerator", "Application settings"), nullptr, nullptr, State::None, SLOT(ApplicationSettingsActionTriggered()) },
    { 23, QT_TRANSLATE_NOOP("MainActionsGenerator", "Keyboard shortcuts"), nullptr, nullptr, State::None, SLOT(ShortcutsSettingsActionTriggered()) },
    { 23, QT_TRANSLATE_NOOP("MainActionsGenerator", "Change language"), nullptr, nullptr, State::None, SLOT(LanguageChangingActionTriggered()) },
    { 23, QT_TRANSLATE_NOOP("MainActionsGenerator", "Model information"), nullptr, nullptr, State::None, SLOT(ModelPropertiesActionTriggered()) },
    { 23, QT_TRANSLATE_NOOP("MainActionsGenerator", "Lock study"), nullptr, nullptr, State::None, SLOT(LockStudyActionTriggered()) },
    { 23, QT_TRANSLATE_NOOP("MainActionsGenerator", "About"), nullptr, nullptr, State::None, SLOT(AboutActionTriggered()) },
    { 23, QT_TRANSLATE_NOOP("MainActionsGenerator", "Version history"), nullptr, nullptr, State::None, SLOT(VersionHistoryActionTriggered()) },
    { 23, QT_TRANSLATE_NOOP("MainActionsGenerator", "Show default tabs"), nullptr, nullptr, State::None, SLOT(ShowAllTabsActionTriggered()) },
    { 23, QT_TRANSLATE_NOOP("MainActionsGenerator", "Reset software GUI"), nullptr, nullptr, State::None, SLOT(ResetSoftwareGUIActionTriggered()) },
    { 23, QT_TRANSLATE_NOOP("MainActionsGenerator", "Generate PDF with six views"), nullptr, nullptr, State::None, SLOT(GeneratePDFwithSixViews()) },
};

constexpr int kCDContainerGroup = 5;
constexpr int kApplicationGroup = 23;

MainActionsGenerator::RunningFromCDQuery g_runningFromCD = nullptr;

} // namespace

void MainActionsGenerator::SetRunningFromCDQuery(RunningFromCDQuery query) { g_runningFromCD = query; }

void MainActionsGenerator::GenerateGroup(int group)
{
    for (const Row& row : kRows) {
        if (row.group != group)
            continue;
        const char* source = row.text ? row.text : row.name;
        // "Close application" is shared with the rest of the program.
        const QString text = std::string(row.name) == "Close application"
            ? QCoreApplication::translate("QObject", source)
            : QCoreApplication::translate("MainActionsGenerator", source);
        const bool checkable = row.state != State::None;
        const bool checked = row.state == State::On;
        QAction* action = nullptr;
        if (row.icon && checkable)
            action = AddConnectedCheckableIconAction(row.name, text, row.icon, checked, row.slot);
        else if (row.icon)
            action = AddConnectedIconAction(row.name, text, row.icon, row.slot);
        else if (checkable)
            action = AddConnectedCheckableAction(row.name, text, checked, row.slot);
        else
            action = AddConnectedAction(row.name, text, row.slot);
        if (std::string(row.name) == "Update occlusion")
            action->setShortcut(QKeySequence(QStringLiteral("o"), QKeySequence::NativeText));
    }
}

void MainActionsGenerator::GenerateActions()
{
    GenerateImportImageActions();
    GenerateSaveStudyActions();
    GenerateImportJawActions();
    GenerateImportModelActions();
    GenerateCDContainerActions();
    GenerateExportActions();
    GenerateUploadActions();
    GenerateOpenStudyActions();
    GenerateHistoryActions();
    GenerateVisibilityActions();
    GenerateLayoutActions();
    GenerateViewMouseActions();
    GenerateObjectMouseActions();
    GenerateViewDirectionActions();
    GenerateDICOMSwapActions();
    GenerateSkinActions();
    GenerateModelFileActions();
    GenerateViewOptionActions();
    GenerateMeasurementActions();
    GeneratePrintActions();
    GenerateCephalometryActions();
    GenerateApplicationActions();
}

void MainActionsGenerator::GenerateImportImageActions() { GenerateGroup(1); }
void MainActionsGenerator::GenerateSaveStudyActions() { GenerateGroup(2); }
void MainActionsGenerator::GenerateImportJawActions() { GenerateGroup(3); }
void MainActionsGenerator::GenerateImportModelActions() { GenerateGroup(4); }

void MainActionsGenerator::GenerateCDContainerActions()
{
    // The edition is asked first: without CD images the disc is not looked at.
    if (!ApplicationSettings::Instance().IsCDContainerEnabled())
        return;
    if (g_runningFromCD && g_runningFromCD())
        return;
    GenerateGroup(kCDContainerGroup);
}

void MainActionsGenerator::GenerateExportActions() { GenerateGroup(6); }
void MainActionsGenerator::GenerateUploadActions() { GenerateGroup(7); }
void MainActionsGenerator::GenerateOpenStudyActions() { GenerateGroup(8); }
void MainActionsGenerator::GenerateHistoryActions() { GenerateGroup(9); }
void MainActionsGenerator::GenerateVisibilityActions() { GenerateGroup(10); }
void MainActionsGenerator::GenerateLayoutActions() { GenerateGroup(11); }
void MainActionsGenerator::GenerateViewMouseActions() { GenerateGroup(12); }
void MainActionsGenerator::GenerateObjectMouseActions() { GenerateGroup(13); }
void MainActionsGenerator::GenerateViewDirectionActions() { GenerateGroup(14); }
void MainActionsGenerator::GenerateDICOMSwapActions() { GenerateGroup(15); }
void MainActionsGenerator::GenerateSkinActions() { GenerateGroup(16); }
void MainActionsGenerator::GenerateModelFileActions() { GenerateGroup(17); }
void MainActionsGenerator::GenerateViewOptionActions() { GenerateGroup(18); }
void MainActionsGenerator::GenerateMeasurementActions() { GenerateGroup(19); }
void MainActionsGenerator::GeneratePrintActions() { GenerateGroup(20); }
void MainActionsGenerator::GenerateCephalometryActions() { GenerateGroup(21); }
void MainActionsGenerator::GenerateApplicationActions() { GenerateGroup(kApplicationGroup); }

} // namespace Zelk::ApplicationSettings
