// The window's commands: every action with its text, skin icon, state, shortcut and slot.
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/IconWithDisabledState.h"
#include "zelk/geometry/ApplyColorSliders.h"
#include "zelk/images/ColorAdjustment.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/MenuMnemonics.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QVBoxLayout>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Action = MainWindow::Action;

// The flag column of kActionRows. Each value is one separate bit, so a row can join several with
// "|": SixView carries kCheckable|kChecked|kLayoutGroup, which is 1 + 2 + 16 = 19. CreateActions
// tests the bits one by one, except kSkippedForCaller, which ApplyShortcuts reads. A new flag
// needs the next free bit, 1u << 8.
enum Flag : unsigned {
    // The action holds an on/off state. Its slot is connected without the checked argument, so it
    // has to read the state from the action itself.
    kCheckable = 1u << 0,
    // Read only when kCheckable is set too; on its own this bit has no effect.
    kChecked = 1u << 1,
    // A starting state, applied once when the action is made. Nothing in CreateActions or
    // ApplyShortcuts enables the action again, so that is left to whoever knows when the command
    // makes sense.
    kDisabled = 1u << 2,
    // Also a starting state: the action exists, has its slot connected and can be found in
    // m_actions, but menus and tool bars leave it out until it is made visible.
    kHidden = 1u << 3,
    // Puts the action into m_layoutGroup, where choosing one view layout unticks the one that was
    // current before.
    kLayoutGroup = 1u << 4,
    // The text is used as written and no translation is looked up. ShowAllObjects is the one row
    // that sets it.
    kNotTranslated = 1u << 5,
    // No shortcut while a calling program handed a file over.
    kSkippedForCaller = 1u << 6,
    // Gives the action the key O directly from CreateActions. It goes with a shortcutEntry of -1,
    // because with a real entry ApplyShortcuts would replace the key by the configured one.
    kFixedShortcutO = 1u << 7,
};

// One line of the command table, and the single place where a command is described. The rows are
// plain aggregates, so the values are matched to the fields by position: moving a field here means
// moving the column in each row of kActionRows.
struct ActionRow {
    // Its integer value is the index of the action in m_actions, so two rows with the same id
    // would overwrite each other there. The place of the row in the table plays no part in that
    // index.
    Action id;
    // The source text, marked for the translators by QT_TRANSLATE_NOOP but not yet translated;
    // CreateActions looks it up at run time. The untranslated form also becomes the object name.
    // It may be empty, in which case kButtonTexts can supply a name for the button.
    const char* text;
    // Appended after the translation, so the eight cube sizes share one catalogue entry, "Load
    // cube". It starts with a space because nothing is put between the two parts. Null means no
    // suffix.
    const char* sizeSuffix; // not translated
    // An empty name skips the skin and goes straight to the theme icon in CommandIcon. Several
    // such rows, FourView for example, get their skin picture later from kSkinIcons.
    const char* icon; // a skin name unless it starts with ":"
    // Flag bits joined with "|"; 0 gives a plain command that is enabled, visible and not
    // checkable.
    unsigned flags;
    // The number under which the settings keep the command's keys, not a key code. Rows may share
    // an entry: OpenStudy and LoadZELKFile both read entry 0 and so are given the same configured
    // keys.
    int shortcutEntry; // -1: none
    // Takes no arguments, so the bool that QAction::triggered sends is dropped. With null,
    // CreateActions connects NotAvailableActionTriggered instead, so the command still answers
    // when chosen; the cube, ball, oval and trapezoid rows work this way.
    void (MainWindow::*slot)(); // null: a command this build does not have yet
};

// In the order the actions are made.
const ActionRow kActionRows[] = {
    { Action::Exit, QT_TRANSLATE_NOOP("MainWindow", "Exit"), nullptr, "toolbar/exit.png", 0, 12, &MainWindow::ExitActionTriggered },
    { Action::CloseStudy, QT_TRANSLATE_NOOP("MainWindow", "Close model file"), nullptr, "", kSkippedForCaller, 8, &MainWindow::CloseStudyActionTriggered },
    { Action::ReplaceZELKFile, QT_TRANSLATE_NOOP("MainWindow", "Open model file"), nullptr, "toolbar/qvrt.png", 0, 10, &MainWindow::ReplaceZELKFileActionTriggered },
    { Action::OpenNextModel, QT_TRANSLATE_NOOP("MainWindow", "Open next model"), nullptr, "toolbar/open.png", 0, -1, &MainWindow::OpenNextModelActionTriggered },
    { Action::MenageModels, QT_TRANSLATE_NOOP("MainWindow", "Manage models"), nullptr, "toolbar/open.png", 0, -1, &MainWindow::MenageModelsActionTriggered },
    { Action::UploadModel, QT_TRANSLATE_NOOP("MainWindow", "Upload model"), nullptr, "arrow_up.png", kHidden, -1, &MainWindow::UploadModel },
    { Action::SuperImposeModels, QT_TRANSLATE_NOOP("MainWindow", "Superimpose models"), nullptr, "toolbar/superimpose.png", 0, -1, &MainWindow::SuperImposeModelsActionTriggered },
    { Action::CancelSuperImposeModels, QT_TRANSLATE_NOOP("MainWindow", "Cancel superimposition"), nullptr, "toolbar/cancel.png", 0, -1, &MainWindow::CancelSuperImposeModelsActionTriggered },
    { Action::Export, QT_TRANSLATE_NOOP("MainWindow", "Export"), nullptr, "", 0, 9, &MainWindow::ExportActionTriggered },
    { Action::RevertSoftTissueObjectType, QT_TRANSLATE_NOOP("MainWindow", "Revert soft tissue object types"), nullptr, "", 0, -1, &MainWindow::RevertSoftTissueObjectType },
    { Action::ExportVisibleObjectsSeperately, QT_TRANSLATE_NOOP("MainWindow", "Export visible objects seperately"), nullptr, "", 0, -1, &MainWindow::ExportVisibleObjectsSeperatelyTriggered },
    { Action::OpenStudy, QT_TRANSLATE_NOOP("MainWindow", "Open study"), nullptr, "toolbar/open.png", 0, 0, &MainWindow::OpenStudyActionTriggered },
    { Action::OpenStudyForComparison, QT_TRANSLATE_NOOP("MainWindow", "Open study for comparison"), nullptr, "toolbar/open.png", 0, 1, &MainWindow::OpenStudyForComparisonActionTriggered },
    { Action::Undo, QT_TRANSLATE_NOOP("MainWindow", "Undo"), nullptr, "", 0, 23, &MainWindow::UndoActionTriggered },
    { Action::Redo, QT_TRANSLATE_NOOP("MainWindow", "Redo"), nullptr, "", 0, 24, &MainWindow::RedoActionTriggered },
    { Action::ClearHistory, QT_TRANSLATE_NOOP("MainWindow", "Clear history"), nullptr, "", 0, 25, &MainWindow::ClearHistoryActionTriggered },
    { Action::ShowVolume, QT_TRANSLATE_NOOP("MainWindow", "Show volume"), nullptr, "toolbar/volume.png", kCheckable, 87, &MainWindow::ShowVolumeActionTriggered },
    { Action::ShowOutline, QT_TRANSLATE_NOOP("MainWindow", "Show outline"), nullptr, "toolbar/outline.png", kCheckable, 88, &MainWindow::ShowOutlineActionTriggered },
    { Action::ShowPlanes, QT_TRANSLATE_NOOP("MainWindow", "Show planes"), nullptr, "toolbar/planes.png", kCheckable|kChecked, 89, &MainWindow::ShowPlanesActionTriggered },
    { Action::ShowMIPVolumeQuality, QT_TRANSLATE_NOOP("MainWindow", "Show MPI"), nullptr, "toolbar/mip.png", kCheckable, 108, &MainWindow::ShowMIPVolumeQualityActionTriggered },
    { Action::ShowGoodVolumeQuality, QT_TRANSLATE_NOOP("MainWindow", "Show good volume quality"), nullptr, "toolbar/quality.png", kCheckable, 90, &MainWindow::ShowGoodVolumeQualityActionTriggered },
    { Action::Show3DObjects, QT_TRANSLATE_NOOP("MainWindow", "Show 3D objects"), nullptr, "toolbar/model.png", kCheckable|kChecked, 91, &MainWindow::Show3DObjectsActionTriggered },
    { Action::ShowOclussion, QT_TRANSLATE_NOOP("MainWindow", "Show occlusion"), nullptr, "", kCheckable, 97, &MainWindow::ShowOclussionActionTriggered },
    { Action::ShowColorWindow, QT_TRANSLATE_NOOP("MainWindow", "Show original colors adjustments"), nullptr, ":/resources/pictures/occlusion.png", 0, -1, &MainWindow::ShowColorWindowActionTriggered },
    { Action::UpdateOclussion, QT_TRANSLATE_NOOP("MainWindow", "Update occlusion"), nullptr, "", kFixedShortcutO, -1, &MainWindow::UpdateOclussionActionTriggered },
    { Action::ShowOclussionOnlyContact, QT_TRANSLATE_NOOP("MainWindow", "Show occlusion contact"), nullptr, "", kCheckable, -1, &MainWindow::ShowOclussionOnlyContactActionTriggered },
    { Action::ShowCollision, QT_TRANSLATE_NOOP("MainWindow", "Show collisions"), nullptr, "toolbar/collision.png", kCheckable, 92, &MainWindow::ShowCollisionActionTriggered },
    { Action::DetectCollisions, QT_TRANSLATE_NOOP("MainWindow", "Detect collisions"), nullptr, "toolbar/detect.png", kCheckable|kChecked, -1, &MainWindow::DetectCollisionsActionTriggered },
    { Action::DicomView, QT_TRANSLATE_NOOP("MainWindow", "DICOM view"), nullptr, "toolbar/dicomview.png", kCheckable|kChecked, 34, &MainWindow::DicomViewActionTriggered },
    { Action::PanoramicView, QT_TRANSLATE_NOOP("MainWindow", "Panoramic view"), nullptr, "toolbar/panoramicview.png", kCheckable|kDisabled, -1, &MainWindow::PanoramicViewActionTriggered },
    { Action::ImplantView, QT_TRANSLATE_NOOP("MainWindow", "Implant view"), nullptr, "toolbar/implantview.png", kCheckable|kDisabled, -1, &MainWindow::ImplantViewActionTriggered },
    { Action::SixView, QT_TRANSLATE_NOOP("MainWindow", "Six views"), nullptr, "", kCheckable|kChecked|kLayoutGroup, 36, &MainWindow::SixViewActionTriggered },
    { Action::CustomView, QT_TRANSLATE_NOOP("MainWindow", "Custom views"), nullptr, "", kCheckable|kChecked|kLayoutGroup, 114, &MainWindow::CustomViewActionTriggered },
    { Action::SuperimpositionView, QT_TRANSLATE_NOOP("MainWindow", "Superimposition view"), nullptr, "toolbar/superimpositionviewqvrt.png", kCheckable|kLayoutGroup, 35, &MainWindow::SuperimpositionViewActionTriggered },
    { Action::OneView, QT_TRANSLATE_NOOP("MainWindow", "One view"), nullptr, "", kCheckable|kLayoutGroup, 38, &MainWindow::OneViewActionTriggered },
    { Action::FourView, QT_TRANSLATE_NOOP("MainWindow", "Four views"), nullptr, "", kCheckable|kLayoutGroup, 37, &MainWindow::FourViewActionTriggered },
    { Action::DoubleView, QT_TRANSLATE_NOOP("MainWindow", "Two views"), nullptr, "", kCheckable|kLayoutGroup, 113, &MainWindow::DoubleViewActionTriggered },
    { Action::OcclusionView, QT_TRANSLATE_NOOP("MainWindow", "Occlusion view"), nullptr, "", kCheckable|kLayoutGroup, 39, &MainWindow::OcclusionViewActionTriggered },
    { Action::RotateView, QT_TRANSLATE_NOOP("MainWindow", "Rotate"), nullptr, "toolbar/rotateview.png", kCheckable|kChecked, 28, &MainWindow::RotateViewActionTriggered },
    { Action::TranslateView, QT_TRANSLATE_NOOP("MainWindow", "Pan"), nullptr, "toolbar/translateview.png", kCheckable, 27, &MainWindow::TranslateViewActionTriggered },
    { Action::ScaleView, QT_TRANSLATE_NOOP("MainWindow", "Zoom"), nullptr, "toolbar/scaleview.png", kCheckable, 29, &MainWindow::ScaleViewActionTriggered },
    { Action::ScaleSingleView, QT_TRANSLATE_NOOP("MainWindow", "Single"), nullptr, "", 0, -1, &MainWindow::ScaleSingleViewActionTriggered },
    { Action::ScaleAllViews, QT_TRANSLATE_NOOP("MainWindow", "All"), nullptr, "", 0, -1, &MainWindow::ScaleAllViewsActionTriggered },
    { Action::TranslateSingleView, QT_TRANSLATE_NOOP("MainWindow", "Single"), nullptr, "", 0, -1, &MainWindow::TranslateSingleViewActionTriggered },
    { Action::TranslateAllViews, QT_TRANSLATE_NOOP("MainWindow", "All"), nullptr, "", 0, -1, &MainWindow::TranslateAllViewsActionTriggered },
    { Action::RotateObject, QT_TRANSLATE_NOOP("MainWindow", "Rotate object"), nullptr, "toolbar/rotateobject.png", kCheckable, 32, &MainWindow::RotateObjectActionTriggered },
    { Action::TranslateObject, QT_TRANSLATE_NOOP("MainWindow", "Pan object"), nullptr, "toolbar/translateobject.png", kCheckable, 31, &MainWindow::TranslateObjectActionTriggered },
    { Action::ScaleObject, QT_TRANSLATE_NOOP("MainWindow", "Scale object"), nullptr, "toolbar/scaleobject.png", kCheckable, -1, &MainWindow::ScaleObjectActionTriggered },
    { Action::TranslatePivot, QT_TRANSLATE_NOOP("MainWindow", "Pan pivot"), nullptr, "toolbar/translatepivot.png", kCheckable, 33, &MainWindow::TranslatePivotActionTriggered },
    { Action::PickPoint, QT_TRANSLATE_NOOP("MainWindow", "Pick point"), nullptr, "toolbar/pickpoint.png", kCheckable, 30, &MainWindow::PickPointActionTriggered },
    { Action::FrontView, QT_TRANSLATE_NOOP("MainWindow", "Front view"), nullptr, "toolbar/frontview.png", 0, 41, &MainWindow::FrontViewActionTriggered },
    { Action::BackView, QT_TRANSLATE_NOOP("MainWindow", "Back view"), nullptr, "toolbar/backview.png", 0, 42, &MainWindow::BackViewActionTriggered },
    { Action::LeftView, QT_TRANSLATE_NOOP("MainWindow", "Left view"), nullptr, "toolbar/leftview.png", 0, 43, &MainWindow::LeftViewActionTriggered },
    { Action::RightView, QT_TRANSLATE_NOOP("MainWindow", "Right view"), nullptr, "toolbar/rightview.png", 0, 44, &MainWindow::RightViewActionTriggered },
    { Action::TopView, QT_TRANSLATE_NOOP("MainWindow", "Top view"), nullptr, "toolbar/topview.png", 0, 45, &MainWindow::TopViewActionTriggered },
    { Action::BottomView, QT_TRANSLATE_NOOP("MainWindow", "Bottom view"), nullptr, "toolbar/bottomview.png", 0, 46, &MainWindow::BottomViewActionTriggered },
    { Action::ResetView, QT_TRANSLATE_NOOP("MainWindow", "Reset view"), nullptr, "", 0, 40, &MainWindow::ResetViewActionTriggered },
    { Action::ShowOrginalColors, QT_TRANSLATE_NOOP("MainWindow", "Show orginal colors"), nullptr, ":/resources/pictures/occlusion.png", 0, -1, &MainWindow::ShowOrginalColorsActionTriggered },
    { Action::HideNotOrginal, QT_TRANSLATE_NOOP("MainWindow", "Hide not orginal"), nullptr, ":/resources/pictures/show_real_part_only.png", 0, -1, &MainWindow::HideNotOrginalActionTriggered },
    { Action::HideShow, QT_TRANSLATE_NOOP("MainWindow", "Show/Hide all tabs"), nullptr, "toolbar/hidepanels.png", 0, 96, &MainWindow::HideShowActionTriggered },
    { Action::ShowBracketsOnWires, QT_TRANSLATE_NOOP("MainWindow", ""), nullptr, "toolbar/brackets_on_the_wire.png", kCheckable, -1, &MainWindow::ShowBracketsOnWiresActionTriggered },
    { Action::ShowGingiva, QT_TRANSLATE_NOOP("MainWindow", ""), nullptr, "/toolbar/show_gingiva.png", kCheckable, -1, &MainWindow::ShowGingivaAction },
    { Action::OpenAccountWindow, QT_TRANSLATE_NOOP("MainWindow", "&Account"), nullptr, "", 0, -1, &MainWindow::OpenAccountWindowActionTriggered },
    { Action::Help, QT_TRANSLATE_NOOP("MainWindow", "Help"), nullptr, "", 0, 95, &MainWindow::HelpActionTriggered },
    { Action::SendFeedback, QT_TRANSLATE_NOOP("MainWindow", "Send feedback"), nullptr, "", 0, -1, &MainWindow::SendFeedbackActionTriggered },
    { Action::SwapRightLeftDICOMPixels, QT_TRANSLATE_NOOP("MainWindow", "Swap DICOMs right with left"), nullptr, "", 0, 26, &MainWindow::SwapRightLeftDICOMPixelsActionTriggered },
    { Action::SwapTopWithBottomLayers, QT_TRANSLATE_NOOP("MainWindow", "Swap DICOMs head with foot"), nullptr, "", 0, 105, &MainWindow::SwapTopWithBottomLayersActionTriggered },
    { Action::SwapFrontWithBackLayers, QT_TRANSLATE_NOOP("MainWindow", "Swap DICOMs anterior with posterior"), nullptr, "", 0, 105, &MainWindow::SwapFrontWithBackLayersActionTriggered },
    { Action::SkinDark, QT_TRANSLATE_NOOP("MainWindow", "Dark"), nullptr, "", 0, 85, &MainWindow::SkinDarkActionTriggered },
    { Action::SkinLight, QT_TRANSLATE_NOOP("MainWindow", "Light"), nullptr, "", 0, 86, &MainWindow::SkinLightActionTriggered },
    { Action::SkinBeige, QT_TRANSLATE_NOOP("MainWindow", "Beige"), nullptr, "", 0, -1, &MainWindow::SkinBeigeActionTriggered },
    { Action::SkinGrey, QT_TRANSLATE_NOOP("MainWindow", "Grey"), nullptr, "", 0, -1, &MainWindow::SkinGreyActionTriggered },
    { Action::SkinMoon, QT_TRANSLATE_NOOP("MainWindow", "Moon"), nullptr, "", 0, -1, &MainWindow::SkinMoonActionTriggered },
    { Action::LoadZELKFile, QT_TRANSLATE_NOOP("MainWindow", "Open model file"), nullptr, "toolbar/open.png", kSkippedForCaller, 0, &MainWindow::LoadZELKFileActionTriggered },
    { Action::LoadArticulatorFile, QT_TRANSLATE_NOOP("MainWindow", "Open articulator file"), nullptr, "toolbar/open.png", 0, -1, &MainWindow::LoadArticulatorFileActionTriggered },
    { Action::LoadZELKFileForComparison, QT_TRANSLATE_NOOP("MainWindow", "Open model file for comparison"), nullptr, "toolbar/compare.png", 0, 1, &MainWindow::LoadZELKFileForComparisonActionTriggered },
    { Action::LoadAttachment, QT_TRANSLATE_NOOP("MainWindow", "Load attachement"), nullptr, "toolbar/attachment.png", 0, -1, &MainWindow::LoadAttachmentActionTriggered },
    { Action::LoadAttachementCube05, QT_TRANSLATE_NOOP("MainWindow", "Load cube"), " 0.5 mm", "", 0, -1, nullptr },
    { Action::LoadAttachementCube10, QT_TRANSLATE_NOOP("MainWindow", "Load cube"), " 1.0 mm", "", 0, -1, nullptr },
    { Action::LoadAttachementCube15, QT_TRANSLATE_NOOP("MainWindow", "Load cube"), " 1.5 mm", "", 0, -1, nullptr },
    { Action::LoadAttachementCube20, QT_TRANSLATE_NOOP("MainWindow", "Load cube"), " 2.0 mm", "", 0, -1, nullptr },
    { Action::LoadAttachementCube25, QT_TRANSLATE_NOOP("MainWindow", "Load cube"), " 2.5 mm", "", 0, -1, nullptr },
    { Action::LoadAttachementCube30, QT_TRANSLATE_NOOP("MainWindow", "Load cube"), " 3.0 mm", "", 0, -1, nullptr },
    { Action::LoadAttachementCube35, QT_TRANSLATE_NOOP("MainWindow", "Load cube"), " 3.5 mm", "", 0, -1, nullptr },
    { Action::LoadAttachementCube40, QT_TRANSLATE_NOOP("MainWindow", "Load cube"), " 4.0 mm", "", 0, -1, nullptr },
    { Action::LoadAttachementBall05, QT_TRANSLATE_NOOP("MainWindow", "Load ball"), " 0.5 mm", "", 0, -1, nullptr },
    { Action::LoadAttachementBall10, QT_TRANSLATE_NOOP("MainWindow", "Load ball"), " 1.0 mm", "", 0, -1, nullptr },
    { Action::LoadAttachementBall15, QT_TRANSLATE_NOOP("MainWindow", "Load ball"), " 1.5 mm", "", 0, -1, nullptr },
    { Action::LoadAttachementBall20, QT_TRANSLATE_NOOP("MainWindow", "Load ball"), " 2.0 mm", "", 0, -1, nullptr },
    { Action::LoadAttachementBall25, QT_TRANSLATE_NOOP("MainWindow", "Load ball"), " 2.5 mm", "", 0, -1, nullptr },
    { Action::LoadAttachementBall30, QT_TRANSLATE_NOOP("MainWindow", "Load ball"), " 3.0 mm", "", 0, -1, nullptr },
    { Action::LoadAttachementBall35, QT_TRANSLATE_NOOP("MainWindow", "Load ball"), " 3.5 mm", "", 0, -1, nullptr },
    { Action::LoadAttachementBall40, QT_TRANSLATE_NOOP("MainWindow", "Load ball"), " 4.0 mm", "", 0, -1, nullptr },
    { Action::LoadAttachmentOval20, QT_TRANSLATE_NOOP("MainWindow", "Load oval"), " 3.0 mm x 2.0 mm", "", 0, -1, nullptr },
    { Action::LoadAttachmentTrapezoid30, QT_TRANSLATE_NOOP("MainWindow", "Load trapezoid"), " 3.0 mm", "", 0, -1, nullptr },
    { Action::LoadAttachmentTrapezoid40, QT_TRANSLATE_NOOP("MainWindow", "Load trapezoid"), " 4.0 mm", "", 0, -1, nullptr },
    { Action::LoadAttachmentTrapezoid50, QT_TRANSLATE_NOOP("MainWindow", "Load trapezoid"), " 5.0 mm", "", 0, -1, nullptr },
    { Action::MergeUpperObjects, QT_TRANSLATE_NOOP("MainWindow", "Merge upper objects"), nullptr, "", 0, -1, &MainWindow::MergeUpperObjectsActionTriggered },
    { Action::MergeUpperObjectsFromView, QT_TRANSLATE_NOOP("MainWindow", "Merge upper objects from view"), nullptr, "", 0, -1, &MainWindow::MergeUpperAttachmentsActionTriggered },
    { Action::MergeLowerObjectsFromView, QT_TRANSLATE_NOOP("MainWindow", "Merge lower objects from view"), nullptr, "", 0, -1, &MainWindow::MergeLowerAttachmentsActionTriggered },
    { Action::MergeLowerObjects, QT_TRANSLATE_NOOP("MainWindow", "Merge lower objects"), nullptr, "", 0, -1, &MainWindow::MergeLowerObjectsActionTriggered },
    { Action::ReplaceGeometryObject, QT_TRANSLATE_NOOP("MainWindow", "Replace object"), nullptr, "", 0, -1, &MainWindow::ReplaceGeometryObjectActionTriggered },
    { Action::SaveStudy, QT_TRANSLATE_NOOP("MainWindow", "Save model file"), nullptr, "toolbar/save.png", 0, 6, &MainWindow::SaveStudyActionTriggered },
    { Action::SaveStudyAs, QT_TRANSLATE_NOOP("MainWindow", "Save model file as"), nullptr, "toolbar/save.png", 0, 7, &MainWindow::SaveStudyAsActionTriggered },
    { Action::ShowGrid, QT_TRANSLATE_NOOP("MainWindow", "Show Grid"), nullptr, "toolbar/showgrid.png", kCheckable|kDisabled, 47, &MainWindow::ShowGridActionTriggered },
    { Action::HideBases, QT_TRANSLATE_NOOP("MainWindow", "Hide bases"), nullptr, "", kCheckable|kChecked|kDisabled, 50, &MainWindow::HideBasesActionTriggered },
    { Action::ShowRTGGlobal, QT_TRANSLATE_NOOP("MainWindow", "Show RTG"), nullptr, "", kCheckable|kDisabled, -1, &MainWindow::ShowRTGGlobalActionTriggered },
    { Action::HideLeft, QT_TRANSLATE_NOOP("MainWindow", "Hide left side"), nullptr, "", kCheckable|kChecked|kDisabled|kHidden, -1, &MainWindow::HideLeftActionTriggered },
    { Action::HideRight, QT_TRANSLATE_NOOP("MainWindow", "Hide right side"), nullptr, "", kCheckable|kChecked|kDisabled|kHidden, -1, &MainWindow::HideRightActionTriggered },
    { Action::PerspectiveOrIsometricView, QT_TRANSLATE_NOOP("MainWindow", "Perspective view"), nullptr, "", kCheckable|kChecked|kDisabled, 100, &MainWindow::PerspectiveOrIsometricViewActionTriggered },
    { Action::StereoView, QT_TRANSLATE_NOOP("MainWindow", "Stereo view"), nullptr, "", kCheckable|kChecked|kDisabled, 106, &MainWindow::StereoViewActionTriggered },
    { Action::UpperJaw, QT_TRANSLATE_NOOP("MainWindow", "Show Maxilla"), nullptr, "", kCheckable|kDisabled, 48, &MainWindow::UpperJawActionTriggered },
    { Action::BothJaw, QT_TRANSLATE_NOOP("MainWindow", "Show both jaws"), nullptr, "", kCheckable|kChecked|kDisabled, -1, &MainWindow::BothJawActionTriggered },
    { Action::LowerJaw, QT_TRANSLATE_NOOP("MainWindow", "Show Mandible"), nullptr, "", kCheckable|kDisabled, 49, &MainWindow::LowerJawActionTriggered },
    { Action::HorizontalPlane, QT_TRANSLATE_NOOP("MainWindow", "Horizontal plane"), nullptr, "toolbar/horizontalplane.png", kCheckable, 69, &MainWindow::HorizontalPlaneButtonClickedSlot },
    { Action::SagittalPlane, QT_TRANSLATE_NOOP("MainWindow", "Sagittal plane"), nullptr, "toolbar/sagittalplane.png", kCheckable, 70, &MainWindow::SagittalPlaneButtonClickedSlot },
    { Action::FrontalPlane, QT_TRANSLATE_NOOP("MainWindow", "Frontal plane"), nullptr, "toolbar/frontalplane.png", kCheckable, 71, &MainWindow::FrontalPlaneButtonClickedSlot },
    { Action::MovePlaneAnteriorly, QT_TRANSLATE_NOOP("MainWindow", "Move current plane anteriorly (+1)"), nullptr, "", kDisabled, 101, &MainWindow::MovePlaneAnteriorlyActionTriggered },
    { Action::MovePlaneAnteriorlySmall, QT_TRANSLATE_NOOP("MainWindow", "Move current plane anteriorly (+0.1)"), nullptr, "", kDisabled, 102, &MainWindow::MovePlaneAnteriorlySmallActionTriggered },
    { Action::MovePlanePosteriorly, QT_TRANSLATE_NOOP("MainWindow", "Move current plane posteriorly (+1)"), nullptr, "", kDisabled, 103, &MainWindow::MovePlanePosteriorlyActionTriggered },
    { Action::MovePlanePosteriorlySmall, QT_TRANSLATE_NOOP("MainWindow", "Move current plane posteriorly (+0.1)"), nullptr, "", kDisabled, 104, &MainWindow::MovePlanePosteriorlySmallActionTriggered },
    { Action::SectionByPlane, QT_TRANSLATE_NOOP("MainWindow", "Section by current plane"), nullptr, "toolbar/planesection.png", 0, 72, &MainWindow::SectionByPlaneClickedSlot },
    { Action::InverseSection, QT_TRANSLATE_NOOP("MainWindow", "Inverse section"), nullptr, "toolbar/planesectioninverse.png", 0, 73, &MainWindow::InverseSectionClickedSlot },
    { Action::ResetSection, QT_TRANSLATE_NOOP("MainWindow", "Reset section"), nullptr, "toolbar/planesectionreset.png", 0, 74, &MainWindow::ResetSectionClickedSlot },
    { Action::PointToPointMeasurement, QT_TRANSLATE_NOOP("MainWindow", "Point to point measurement"), nullptr, "toolbar/pointtopoint.png", kCheckable, 75, &MainWindow::PointToPointMeasurementButtonClickedSlot },
    { Action::PointToPlaneMeasurement, QT_TRANSLATE_NOOP("MainWindow", "Point to plane measurement"), nullptr, "toolbar/pointtoplane.png", kCheckable, 76, &MainWindow::PointToPlaneMeasurementButtonClickedSlot },
    { Action::AngleMeasurement, QT_TRANSLATE_NOOP("MainWindow", "Angle measurement"), nullptr, "toolbar/angle.png", kCheckable, 77, &MainWindow::AngleMeasurementButtonButtonClickedSlot },
    { Action::SegmentMeasurement, QT_TRANSLATE_NOOP("MainWindow", "Segment measurement"), nullptr, "toolbar/segment.png", kCheckable, 109, &MainWindow::SegmentMeasurementButtonButtonClickedSlot },
    { Action::ReferencePointMeasurement, QT_TRANSLATE_NOOP("MainWindow", "Reference point measurement"), nullptr, "toolbar/referencepoint.png", kCheckable, 110, &MainWindow::ReferencePointMeasurementButtonButtonClickedSlot },
    { Action::PlaneToPlaneMeasurement, QT_TRANSLATE_NOOP("MainWindow", "Plane to plane measurement"), nullptr, "toolbar/planetoplane.png", 0, 78, &MainWindow::PlaneToPlaneMeasurementButtonClickedSlot },
    { Action::OverjetMeasurement, QT_TRANSLATE_NOOP("MainWindow", "Overjet"), nullptr, "toolbar/overjet.png", kCheckable, 80, &MainWindow::OverjetMeasurementButtonClickedSlot },
    { Action::OverbiteMeasurement, QT_TRANSLATE_NOOP("MainWindow", "Overbite"), nullptr, "toolbar/overbite.png", kCheckable, 79, &MainWindow::OverbiteMeasurementButtonClickedSlot },
    { Action::ProjectOnPlane, QT_TRANSLATE_NOOP("MainWindow", "Project on plane"), nullptr, "", 0, 94, &MainWindow::ProjectOnPlaneActionTriggered },
    { Action::PrintMeasurements, QT_TRANSLATE_NOOP("MainWindow", "Print measurements"), nullptr, "", kDisabled, 81, &MainWindow::PrintMeasurementsActionTriggered },
    { Action::SetupSuperimposition, QT_TRANSLATE_NOOP("MainWindow", "Setup superimposition"), nullptr, "", kDisabled, -1, &MainWindow::SetupSuperimpositionActionTriggered },
    { Action::TakePicture, QT_TRANSLATE_NOOP("MainWindow", "Take picture"), nullptr, "toolbar/screenshot.png", 0, 82, &MainWindow::TakePictureActionTriggered },
    { Action::ApplicationSettings, QT_TRANSLATE_NOOP("MainWindow", "Application settings"), nullptr, "", 0, 84, &MainWindow::ApplicationSettingsActionTriggered },
    { Action::ShortcutsSettings, QT_TRANSLATE_NOOP("MainWindow", "Keyboard shortcuts"), nullptr, "", 0, 83, &MainWindow::ShortcutsSettingsActionTriggered },
    { Action::LanguageChanging, QT_TRANSLATE_NOOP("MainWindow", "Change language"), nullptr, "toolbar/lang.png", 0, 98, &MainWindow::LanguageChangingActionTriggered },
    { Action::PrintView, QT_TRANSLATE_NOOP("MainWindow", "Print view"), nullptr, "", 0, 14, &MainWindow::PrintViewActionTriggered },
    { Action::PrintViewWhite, QT_TRANSLATE_NOOP("MainWindow", "Print view (white background)"), nullptr, "", 0, 15, &MainWindow::PrintViewWhiteActionTriggered },
    { Action::Print1To1Front, QT_TRANSLATE_NOOP("MainWindow", "Print model front view 1:1"), nullptr, "", kDisabled, 17, &MainWindow::Print1To1FrontActionTriggered },
    { Action::Print1To1Left, QT_TRANSLATE_NOOP("MainWindow", "Print model left view 1:1"), nullptr, "", kDisabled, 18, &MainWindow::Print1To1LeftActionTriggered },
    { Action::Print1To1Right, QT_TRANSLATE_NOOP("MainWindow", "Print model right view 1:1"), nullptr, "", kDisabled, 19, &MainWindow::Print1To1RightActionTriggered },
    { Action::Print1To1Top, QT_TRANSLATE_NOOP("MainWindow", "Print model top view 1:1"), nullptr, "", kDisabled, 20, &MainWindow::Print1To1TopActionTriggered },
    { Action::Print1To1Bottom, QT_TRANSLATE_NOOP("MainWindow", "Print model bottom view 1:1"), nullptr, "", kDisabled, 21, &MainWindow::Print1To1BottomActionTriggered },
    { Action::PrintOcclusion, QT_TRANSLATE_NOOP("MainWindow", "Print occlusion"), nullptr, "", kDisabled, 16, &MainWindow::PrintOcclusionActionTriggered },
    { Action::PrintDrillGuide, QT_TRANSLATE_NOOP("MainWindow", "Print drill guide report"), nullptr, "", kDisabled, -1, &MainWindow::PrintDrillGuideActionTriggered },
    { Action::PrintSurgicalGuide, QT_TRANSLATE_NOOP("MainWindow", "Print surgical guide report"), nullptr, "", kDisabled, -1, &MainWindow::PrintSurgicalGuideActionTriggered },
    { Action::TeethSegmentationBatch, QT_TRANSLATE_NOOP("MainWindow", "Teeth segmentation batch"), nullptr, "", 0, 22, &MainWindow::TeethSegmentationBatchActionTriggered },
    { Action::LastOpenedModel0, QT_TRANSLATE_NOOP("MainWindow", ""), nullptr, "", kSkippedForCaller, 2, &MainWindow::LastOpenedModel0ActionTriggered },
    { Action::LastOpenedModel1, QT_TRANSLATE_NOOP("MainWindow", ""), nullptr, "", kSkippedForCaller, 3, &MainWindow::LastOpenedModel1ActionTriggered },
    { Action::LastOpenedModel2, QT_TRANSLATE_NOOP("MainWindow", ""), nullptr, "", kSkippedForCaller, 4, &MainWindow::LastOpenedModel2ActionTriggered },
    { Action::LastOpenedModel3, QT_TRANSLATE_NOOP("MainWindow", ""), nullptr, "", kSkippedForCaller, 5, &MainWindow::LastOpenedModel3ActionTriggered },
    { Action::ModelProperties, QT_TRANSLATE_NOOP("MainWindow", "Model information"), nullptr, "", 0, 13, &MainWindow::ModelPropertiesActionTriggered },
    { Action::LockStudy, QT_TRANSLATE_NOOP("MainWindow", "Lock study"), nullptr, "", 0, -1, &MainWindow::LockStudyActionTriggered },
    { Action::About, QT_TRANSLATE_NOOP("MainWindow", "About"), nullptr, "toolbar/about.png", 0, 93, &MainWindow::AboutActionTriggered },
    { Action::VersionHistory, QT_TRANSLATE_NOOP("MainWindow", "Version history"), nullptr, "", 0, 99, &MainWindow::VersionHistoryActionTriggered },
    { Action::ShowAllTabs, QT_TRANSLATE_NOOP("MainWindow", "Show default tabs"), nullptr, "", kHidden, -1, &MainWindow::ShowAllTabsActionTriggered },
    { Action::ResetSoftwareGUI, QT_TRANSLATE_NOOP("MainWindow", "Reset software GUI"), nullptr, "", 0, -1, &MainWindow::ResetSoftwareGUIActionTriggered },
    { Action::ImportCefalometry, QT_TRANSLATE_NOOP("MainWindow", "Import cefalometry"), nullptr, "", 0, -1, &MainWindow::ImportCefalometryActionTiggered },
    { Action::ExportCefalometry, QT_TRANSLATE_NOOP("MainWindow", "Export cefalometry"), nullptr, "", 0, -1, &MainWindow::ExportCefalometryActionTiggered },
    { Action::CopyAttachementSTL_MacOS, QT_TRANSLATE_NOOP("MainWindow", "Export attachements"), nullptr, "", 0, -1, &MainWindow::CopyAttachementSTL_MacOS },
    { Action::DeleteCefalometry, QT_TRANSLATE_NOOP("MainWindow", "Delete cefalometry"), nullptr, "", 0, -1, &MainWindow::DeleteCefalometryActionTiggered },
    { Action::GeneratePDFwithSixViews, QT_TRANSLATE_NOOP("MainWindow", "Generate PDF with six views"), nullptr, "", 0, -1, &MainWindow::GeneratePDFwithSixViews },
    { Action::OpenFTPManagementDialog, QT_TRANSLATE_NOOP("MainWindow", "Open management dialog"), nullptr, "", 0, -1, &MainWindow::OpenFTPManagementDialog },
    { Action::OpenPersonalDialog, QT_TRANSLATE_NOOP("MainWindow", "Personal information"), nullptr, "", 0, 116, &MainWindow::OpenPersonalDialog },
    { Action::NewModelFile, QT_TRANSLATE_NOOP("MainWindow", "New file"), nullptr, "toolbar/new-file.png", kSkippedForCaller, 117, &MainWindow::NewModelFileActionTrigered },
    { Action::OpenPDFWithInstructions, QT_TRANSLATE_NOOP("MainWindow", "Instructions for use"), nullptr, "", 0, -1, &MainWindow::OpenPDFWithInstructions },
    { Action::GenerateXML, QT_TRANSLATE_NOOP("MainWindow", "Generate XML"), nullptr, "", 0, -1, &MainWindow::GenerateXML },
    { Action::ShowAllObjects, QT_TRANSLATE_NOOP("MainWindow", "Show all"), nullptr, "", kNotTranslated, -1, &MainWindow::ShowAllObjectsAction },
    { Action::SemiautomaticSetup, QT_TRANSLATE_NOOP("MainWindow", "Semi automatic setup"), nullptr, "", 0, -1, &MainWindow::SemiautomaticSetupActionTrigered },
};

// The actions whose skin icon UpdateSkin sets, with their icon names.
const std::pair<Action, const char*> kSkinIcons[] = {
    { Action::FourView, "toolbar/fourview.png" }, { Action::DoubleView, "toolbar/two_views.png" },
    { Action::LowerJaw, "toolbar/lowerjaw.png" }, { Action::BothJaw, "toolbar/bothjaw.png" },
    { Action::UpperJaw, "toolbar/upperjaw.png" }, { Action::Redo, "toolbar/redo.png" },
    { Action::Undo, "toolbar/undo.png" }, { Action::SixView, "toolbar/sixview.png" },
    { Action::CustomView, "toolbar/customview.png" }, { Action::OneView, "toolbar/oneview.png" },
    { Action::OcclusionView, "toolbar/occlusionview.png" }, { Action::ShowOclussion, "toolbar/occlusion.png" },
    { Action::ResetView, "toolbar/resetview.png" }, { Action::ShowGrid, "toolbar/showgrid.png" },
    { Action::HideBases, "toolbar/hidebases.png" }, { Action::HideLeft, "toolbar/leftside.png" },
    { Action::HideRight, "toolbar/rightside.png" }, { Action::PerspectiveOrIsometricView, "toolbar/perspective.png" },
    { Action::StereoView, "toolbar/stereo.png" },
};

// The desktop icon theme's standard names for the commands the skin has no picture of. A command
// that no standard name fits keeps its text on its button.
const std::pair<Action, const char*> kThemeIcons[] = {
    { Action::Exit, "application-exit" }, { Action::CloseStudy, "window-close" },
    { Action::LoadZELKFile, "document-open" }, { Action::ReplaceZELKFile, "document-open" },
    { Action::OpenStudy, "document-open" }, { Action::LoadZELKFileForComparison, "window-new" },
    { Action::OpenStudyForComparison, "window-new" }, { Action::NewModelFile, "document-new" },
    { Action::SaveStudy, "document-save" }, { Action::SaveStudyAs, "document-save-as" },
    { Action::ModelProperties, "document-properties" }, { Action::Export, "document-send" },
    { Action::PrintView, "document-print" }, { Action::PrintViewWhite, "document-print-preview" },
    { Action::Undo, "edit-undo" }, { Action::Redo, "edit-redo" }, { Action::ClearHistory, "edit-clear" },
    { Action::RotateView, "object-rotate-left" }, { Action::ScaleView, "zoom-in" },
    { Action::PickPoint, "edit-find" }, { Action::RotateObject, "object-rotate-right" },
    { Action::ResetView, "zoom-fit-best" }, { Action::HideShow, "view-fullscreen" },
    { Action::ShowCollision, "dialog-warning" }, { Action::TakePicture, "camera-photo" },
    { Action::ApplicationSettings, "preferences-system" },
    { Action::ShortcutsSettings, "preferences-desktop-keyboard-shortcuts" },
    { Action::LanguageChanging, "preferences-desktop-locale" }, { Action::LockStudy, "system-lock-screen" },
    { Action::OpenPersonalDialog, "user-info" }, { Action::Help, "help-contents" },
    { Action::SendFeedback, "mail-send" }, { Action::About, "help-about" },
};

// Names a button shows when it has neither picture nor text of its own.
const std::pair<Action, const char*> kButtonTexts[] = {
    { Action::ShowBracketsOnWires, QT_TRANSLATE_NOOP("MainWindow", "Show brackets on wires") },
    { Action::ShowGingiva, QT_TRANSLATE_NOOP("MainWindow", "Hide gingivae") },
};

// Turns an icon name from the tables into an icon with a disabled look. The file path is worked
// out anew on each call and not kept, which is what lets UpdateSkin call it again and pick up the
// path the settings give at that moment.
QIcon SkinIcon(const char* name)
{
    // The names in the tables are read as Latin-1, so a name with other characters would not come
    // through intact.
    const QString path = QLatin1String(name);
    // A leading ":" marks a path into Qt's compiled-in resources, which is complete already.
    // ":/resources/pictures/occlusion.png" is used unchanged, while "toolbar/exit.png" has to be
    // placed under the layout's resource path first.
    if (path.startsWith(QLatin1Char(':')))
        return Zelk::Components::CreateIconWithDisabledState(path);
    // The name is relative here, and the settings decide which folder it belongs to.
    return Zelk::Components::CreateIconWithDisabledState(Settings::Instance().GetLayoutResourcePath(path));
}

// The skin's picture, else the theme's icon of the command's standard name, else none.
QIcon CommandIcon(Action id, const char* skinName)
{
    // The null test has to come first, since the second half reads the first character. An empty
    // name must not reach SkinIcon, which would otherwise build a path without a file name.
    if (skinName && skinName[0] != '\0') {
        const QIcon skin = SkinIcon(skinName);
        // A null icon means that the skin gave no picture, and the search goes on with the theme.
        // Undo shows both ways: its row has an empty name, so CreateActions gets "edit-undo" from
        // the theme, while UpdateSkin passes "toolbar/undo.png" and prefers that picture when
        // there is one.
        if (!skin.isNull())
            return skin;
    }
    // A plain search through a short list; the first entry for the id decides. Its icon is
    // returned even if the theme does not know the name, and in that case it is empty, just as if
    // the command had no entry.
    for (const auto& entry : kThemeIcons)
        if (entry.first == id)
            return QIcon::fromTheme(QLatin1String(entry.second));
    // Reached by commands with neither a skin picture nor a theme entry. An empty icon is a normal
    // result here: it is set on the action like any other and leaves the text to identify the
    // command.
    return QIcon();
}

} // namespace

// Builds the QActions from kActionRows, then does the work that needs the finished set: the two
// small menus, the button names, the object names and the shortcuts. The tabs must exist before it
// runs, because the measurements tab decides which rows are made. It is meant for a single call: a
// second one would create another set of actions under the window and overwrite the pointers in
// m_actions.
void MainWindow::CreateActions()
{
    // Read once before the loop, so the same answer holds for the whole table.
    const bool withMeasurements = m_tabs[MeasurementsTab] != nullptr;
    // The window is the parent and deletes the group. The group has to exist before the loop,
    // which adds the layout actions to it as they are made.
    m_layoutGroup = new QActionGroup(this);
    // The order of the steps inside the loop matters in places: a checkable action gets its state
    // before it joins the layout group, and its slot is connected after that.
    for (const ActionRow& row : kActionRows) {
        // The plane, section and measurement commands need the measurements tab.
        const int index = static_cast<int>(row.id);
        // The range is taken over the values of the Action enum, not over the rows of the table.
        // An enumerator inserted between HorizontalPlane and SetupSuperimposition therefore
        // becomes dependent on the measurements tab as well. A skipped row writes nothing to
        // m_actions, so its pointer has to be null beforehand; the loops below and ApplyShortcuts
        // test for that.
        if (!withMeasurements && index >= static_cast<int>(Action::HorizontalPlane)
            && index <= static_cast<int>(Action::SetupSuperimposition))
            continue;
        // The context "MainWindow" has to match the one given to QT_TRANSLATE_NOOP in the table.
        // With a different context the lookup finds nothing, and the source text is shown in every
        // language.
        QString text = (row.flags & kNotTranslated) ? QString::fromLatin1(row.text)
                                                    : QCoreApplication::translate("MainWindow", row.text);
        // Added after the lookup, since a text with the size in it would not be found in the
        // catalogue. "Load cube" is translated first and " 0.5 mm" is then put behind the result.
        if (row.sizeSuffix)
            text += QLatin1String(row.sizeSuffix);
        // The window owns the action through the parent argument; m_actions merely points to it,
        // so nobody else may delete it.
        auto* action = new QAction(text, this);
        // The first icon of the action. For commands listed in kSkinIcons, UpdateSkin sets it
        // again with the name given there.
        action->setIcon(CommandIcon(row.id, row.icon));
        // From here on the action can be reached by its id, which the code after the loop relies
        // on.
        m_actions[index] = action;
        // Must come before setChecked, because a tick means nothing on an action that is not
        // checkable. Setting the state here does not run the command: setChecked emits toggled,
        // whereas the slots are connected to triggered.
        action->setCheckable(row.flags & kCheckable);
        if (row.flags & kCheckable)
            action->setChecked(row.flags & kChecked);
        // A new QAction is enabled and visible, so these two flags only ever switch something off.
        if (row.flags & kDisabled)
            action->setEnabled(false);
        if (row.flags & kHidden)
            action->setVisible(false);
        // The action joins with its tick already set. A QActionGroup is exclusive by default, so
        // if CustomView were ticked after joining, the group would untick SixView, which is in it
        // already. Both rows carry kChecked, and this order lets both keep their tick.
        if (row.flags & kLayoutGroup)
            m_layoutGroup->addAction(action);
        // UpdateOclussion has the entry -1, so ApplyShortcuts passes it over and this key stays,
        // whatever the user configures for other commands.
        if (row.flags & kFixedShortcutO)
            action->setShortcut(QKeySequence(QStringLiteral("o"), QKeySequence::NativeText));
        // The signal triggered is emitted when the user picks the action or presses its shortcut,
        // and on a call of trigger(), but not when code changes the tick. Slots can therefore
        // update other actions' ticks without setting off their commands.
        if (row.slot)
            connect(action, &QAction::triggered, this, row.slot);
        else
            connect(action, &QAction::triggered, this, &MainWindow::NotAvailableActionTriggered);
        // The colour dialog is made along with this row. Without the row there would be no dialog,
        // and ShowColorWindowActionTriggered would return without showing anything.
        if (row.id == Action::ShowOrginalColors)
            CreateColorWindow();
        // Both menus come into being with this row, and the loops further down use them without
        // testing the pointers. The ScaleView row must therefore stay in the table and outside the
        // range that is skipped without the measurements tab. The menus have no parent widget; the
        // unique_ptr members own them.
        if (row.id == Action::ScaleView) {
            m_scaleMenu = std::make_unique<QMenu>();
            m_translateMenu = std::make_unique<QMenu>();
        }
    }
    // No menu holds the version history: the window itself does, so a shortcut the user gives it works.
    addAction(GetAction(Action::VersionHistory));
    // Adding checked members does not untick the others: six views and custom views both start ticked.
    m_layoutGroup->setExclusive(true);
    // The menu shows the same QAction objects that m_actions points to and does not take ownership
    // of them, so a change of text or state shows up in the menu without further work. An action
    // that was not made is left out.
    for (const Action item : { Action::ScaleSingleView, Action::ScaleAllViews })
        if (QAction* action = GetAction(item))
            m_scaleMenu->addAction(action);
    // The entries here read "Single" and "All" exactly like those of the scale menu. The user
    // tells them apart by the menu they are in, and the code by their ids.
    for (const Action item : { Action::TranslateSingleView, Action::TranslateAllViews })
        if (QAction* action = GetAction(item))
            m_translateMenu->addAction(action);
    // Runs after the translation and looks at the resulting text, so a command that has a text of
    // its own keeps it and its entry in kButtonTexts is ignored.
    for (const auto& entry : kButtonTexts)
        if (QAction* action = GetAction(entry.first))
            if (action->text().isEmpty()) {
                // The icon text is the one a tool button displays. The source strings sit in
                // kButtonTexts under the same "MainWindow" context, so they are translated like
                // the texts in the table.
                action->setIconText(QCoreApplication::translate("MainWindow", entry.second));
                // Taken from the icon text just set, so the tip has the same translation as the
                // button. It keeps the command recognisable when the button shows its picture
                // alone.
                action->setToolTip(action->iconText());
            }
    // Keep each action's command name for tests and the log.
    for (const ActionRow& row : kActionRows)
        if (QAction* action = m_actions[static_cast<int>(row.id)]) {
            // The source text does not change with the language, which makes it fit for a lookup
            // or a log line. It is not unique, though: the eight cube commands are all named "Load
            // cube", and rows with an empty text get an empty name. Where one exact command is
            // needed, use its id.
            action->setObjectName(QLatin1String(row.text));
            // kActionRows is local to this source, so the property lets other code get from an
            // action to its settings entry. The value -1 is stored too and means that the command
            // has no configurable shortcut.
            action->setProperty(kShortcutEntryProperty, row.shortcutEntry);
        }
    // Comes last because it walks through m_actions and needs the actions in place.
    ApplyShortcuts();
}

// Copies the configured keys from the settings to the actions. It keeps no state of its own and
// replaces the list of keys on the actions it handles, so it can run again after the user has
// changed a shortcut. Rows with the entry -1 are not touched.
void MainWindow::ApplyShortcuts()
{
    const Settings& settings = Settings::Instance();
    // Redo answers both usual Redo keys (Ctrl+Shift+Z, Ctrl+Y) and the desktop's own beside the
    // configured one, where no command has them: Qt gives a desktop other than KDE Ctrl+Shift+Z alone.
    QList<QKeySequence> usualRedo { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) };
    // Adds what the platform lists for Redo and drops repeats. Where the platform names
    // Ctrl+Shift+Z alone, the list stays at its two starting keys.
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo))
        if (!usualRedo.contains(key))
            usualRedo << key;
    // Collects the keys configured for any command, before the first action is changed. Redo can
    // then give way to a command that comes later in the table than itself.
    QList<QKeySequence> taken;
    // Entries without keys are left out, as an empty sequence is not a key that could be taken.
    // The text is parsed in the same NativeText format as for the actions below; otherwise equal
    // keys might not compare equal.
    for (const auto& entry : settings.GetShortcuts())
        if (!entry.second.keys.isEmpty())
            taken << QKeySequence(entry.second.keys, QKeySequence::NativeText);
    // Uses the table rather than m_actions alone, because the entry number and the flags are
    // needed for each action.
    for (const ActionRow& row : kActionRows) {
        QAction* action = m_actions[static_cast<int>(row.id)];
        // The pointer is null for plane, section and measurement commands when there is no
        // measurements tab. The entry test keeps -1 away from GetShortcut.
        if (!action || row.shortcutEntry < 0)
            continue;
        // Leaves the action as it is: no key is assigned, but none is removed either. After
        // CreateActions that means no shortcut, while the command itself can still be chosen. This
        // concerns closing, opening and creating a model file and the four last opened models.
        if ((row.flags & kSkippedForCaller) && settings.StartedWithHandOverFile)
            continue;
        // The configured key goes first because Qt treats the first one in the list as the primary
        // shortcut, the one menus display. The extra Redo keys below work but are not shown there.
        QList<QKeySequence> keys { QKeySequence(settings.GetShortcut(row.shortcutEntry), QKeySequence::NativeText) };
        // Suppose Redo is configured as Ctrl+Y. That key is in "taken" through Redo's own entry
        // and in "keys" already, so it is not added again, and Ctrl+Shift+Z follows if it is free.
        // If the user gave Ctrl+Shift+Z to another command, Redo keeps just Ctrl+Y. Without the
        // test the same key would belong to two actions, and Qt runs neither when a shortcut is
        // ambiguous.
        if (row.id == Action::Redo)
            for (const QKeySequence& usual : usualRedo)
                if (!taken.contains(usual) && !keys.contains(usual))
                    keys << usual;
        // Replaces the former list as a whole, so keys from an earlier call do not linger.
        action->setShortcuts(keys);
    }
}

// Sets the icons again for the actions in kSkinIcons, using the resource path the settings give
// now. Other actions keep the icon they got in CreateActions, so a command whose picture has to
// follow the skin needs an entry in that list.
void MainWindow::UpdateSkin()
{
    // CommandIcon is used here as well, so a picture the skin does not have is replaced in the
    // same way: Undo falls back to "edit-undo", while FourView has no theme entry and ends up with
    // an empty icon. Actions that were not made are passed over.
    for (const auto& entry : kSkinIcons)
        if (QAction* action = GetAction(entry.first))
            action->setIcon(CommandIcon(entry.first, entry.second));
}

// The theme and the fallback are settings of QIcon for the whole program, not of this window. The
// names in kThemeIcons are looked up through them by QIcon::fromTheme.
void MainWindow::ChooseIconTheme()
{
    // Without a desktop theme of its own (a bare X session) the tool bars take the theme that the
    // program's installation brings; a desktop's own theme is kept and falls back to it.
    const QString theme = QIcon::themeName();
    // "hicolor" is the base theme that other icon themes fall back to, so it counts as no choice,
    // just like an empty name. With either one, kIconTheme becomes the theme; with "Adwaita", for
    // example, the theme stays and the next call alone applies.
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        QIcon::setThemeName(QLatin1String(kIconTheme));
    // Set in both cases, so a name missing from the desktop's theme can still be found in
    // kIconTheme.
    QIcon::setFallbackThemeName(QLatin1String(kIconTheme));
}

// Builds the dialog with its three sliders, loads their stored values and leaves it hidden. The
// sliders are reached later through the member pointers, which are filled in here, while the
// dialog owns the widgets.
void MainWindow::CreateColorWindow()
{
    // The dialog has no parent widget, so m_colorWindow is its sole owner. The window flag keeps
    // it above the views whose colours it changes.
    m_colorWindow = std::make_unique<QDialog>(nullptr, Qt::WindowStaysOnTopHint);
    m_colorWindow->setWindowTitle(tr("Colors adjustments"));
    // Giving the dialog to the constructor installs the layout on it and hands over ownership.
    auto* layout = new QVBoxLayout(m_colorWindow.get());
    // One line per slider: label, member to fill, range, settings key and the value used when the
    // key is not stored yet. The slider field points to the member pointer itself, so the loop can
    // write the new widget into the right member. The labels are only marked here and translated
    // inside the loop.
    const struct {
        const char* label;
        QSlider** slider;
        int minimum;
        int maximum;
        const char* key;
        int fallback;
    } sliders[] = {
        { QT_TR_NOOP("Gamma"), &m_gammaSlider, 0, 100, "m_pGammaColor", 50 },
        // The value stored as contrast shifts the brightness and the one stored as brightness
        // stretches the contrast; each slider is labelled by what it does.
        { QT_TR_NOOP("Brightness"), &m_contrastSlider, 0, 20, "m_pContrastColor", 10 },
        { QT_TR_NOOP("Contrast"), &m_brightnessSlider, 50, 150, "m_pBrightnesColor", 100 },
    };
    // Opened once and used for the three reads; it is closed again when the function returns.
    const std::unique_ptr<QSettings> store = Settings::Instance().OpenStore();
    // The range is set before the value because QSlider limits a value to its current range. A new
    // slider goes up to 99, so the Contrast default of 100 would otherwise arrive as 99. The same
    // limit tames odd settings: a stored 30 becomes 50 on the 50 to 150 slider, and text that is
    // no number reads as 0 and ends at the minimum.
    for (const auto& entry : sliders) {
        // Label and slider are added in turn, so each label stands right above its slider.
        layout->addWidget(new QLabel(tr(entry.label), m_colorWindow.get()));
        *entry.slider = new QSlider(Qt::Horizontal, m_colorWindow.get());
        // Uses the member just written, not a copy; from here on ColorSliderChanged could read
        // this slider.
        layout->addWidget(*entry.slider);
        (*entry.slider)->setRange(entry.minimum, entry.maximum);
        (*entry.slider)->setValue(store->value(QLatin1String(entry.key), entry.fallback).toInt());
    }
    // Not modal, so the views can be used and watched while the sliders are moved.
    m_colorWindow->setModal(false);
    m_colorWindow->hide();
    // The shift is |maximum - value|: right must brighten.
    m_contrastSlider->setInvertedAppearance(true);
    // Connected last on purpose: setValue emits valueChanged, and ColorSliderChanged would then
    // write the settings and repaint while the values are still being loaded. The three sliders
    // share one slot, which reads them together.
    for (const auto& entry : sliders)
        connect(*entry.slider, &QSlider::valueChanged, this, &MainWindow::ColorSliderChanged);
}

// Shows the dialog made by CreateColorWindow and puts it at its stored place. If it is open
// already, the call moves it back there.
void MainWindow::ShowColorWindowActionTriggered()
{
    // The dialog exists once CreateActions has reached the ShowOrginalColors row; before that
    // there is nothing to show.
    if (!m_colorWindow)
        return;
    const std::unique_ptr<QSettings> store = Settings::Instance().OpenStore();
    m_colorWindow->setMinimumSize(150, 100);
    // The move follows the show, so the stored position replaces the one the window was first
    // given. Without stored values it goes to 100, 100.
    m_colorWindow->show();
    m_colorWindow->move(store->value(QStringLiteral("m_pColorDialogX"), 100).toInt(),
        store->value(QStringLiteral("m_pColorDialogY"), 100).toInt());
}

// Slot for the three sliders. It does not ask which one moved but takes their values together,
// applies them to the current geometry, stores them and repaints.
void MainWindow::ColorSliderChanged()
{
    // The values are useful only as a set, so nothing happens until the three sliders exist.
    if (!m_gammaSlider || !m_contrastSlider || !m_brightnessSlider)
        return;
    Zelk::Images::ColorSliderValues sliders;
    // The names cross here: the slider in m_contrastSlider gives the shift, labelled Brightness,
    // and the one in m_brightnessSlider gives the stretch, labelled Contrast. With the default
    // settings the result is gamma 50, shift 10 and stretch 100.
    sliders.gamma = m_gammaSlider->value();
    sliders.shift = m_contrastSlider->value();
    sliders.stretch = m_brightnessSlider->value();
    // Without a study or a current geometry there is nothing to colour, but the values are still
    // stored and the views repainted below.
    if (m_study && m_study->GetCurrentGeometry())
        Zelk::Geometry::ApplyColorSliders(*m_study->GetCurrentGeometry(), sliders);
    // While m_updatingActions is set, a slider change still takes effect on the geometry but is
    // not saved, so the stored values stay as they were.
    if (!m_updatingActions) {
        // Opened for this one change and destroyed at the end of the block, at which point
        // QSettings writes what is pending. The new values are therefore handed over before the
        // repaint starts.
        const std::unique_ptr<QSettings> store = Settings::Instance().OpenStore();
        // The keys must pair with the values as they do in CreateColorWindow. If shift and stretch
        // were swapped here, a stretch of 100 would next be loaded into the 0 to 20 slider and cut
        // down to 20.
        store->setValue(QStringLiteral("m_pGammaColor"), sliders.gamma);
        store->setValue(QStringLiteral("m_pContrastColor"), sliders.shift);
        store->setValue(QStringLiteral("m_pBrightnesColor"), sliders.stretch);
    }
    // Comes after the geometry has its new colours, since the views would otherwise draw the old
    // ones.
    RepaintViews();
}

// Stands in for the slot of rows that have none. It finds out which command was chosen through
// sender(), so one function can serve them all; it changes no data and just reports.
void MainWindow::NotAvailableActionTriggered()
{
    // sender() is valid only while a signal is being delivered. On a direct call it is null, and
    // the lines below then work with an empty name.
    const auto* action = qobject_cast<QAction*>(sender());
    // The user sees the translated text with its size, for example "Load cube 0.5 mm", without the
    // menu's mnemonic marks.
    const QString name = action ? Zelk::Utils::MenuMnemonics::WithoutMarks(action->text()) : QString();
    // The log gets the object name, which is the source text and so the same in any language. It
    // lacks the size suffix: the example above is logged as "Load cube". The temporary byte array
    // lives until the end of the statement, so the pointer stays valid during the call.
    Zelk::Utils::Log("Command not available in this build: %s", action ? action->objectName().toUtf8().constData() : "");
    // The whole sentence is one translatable string with a placeholder, so translators can move
    // the name within it. The message disappears after 5000 milliseconds, that is five seconds.
    statusBar()->showMessage(tr("\"%1\" is not available in this version").arg(name), 5000);
}

} // namespace Vexa
