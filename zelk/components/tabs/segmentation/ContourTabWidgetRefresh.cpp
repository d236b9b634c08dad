// The segmentation tab's refresh: which page shows, the wizard's step on the segmentation page, the
// colours of the tooth chart, the tool-bar actions by page, and every text of the tab.
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"

#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/PaddedText.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/controls/SpinBox.h"
#include "zelk/components/tabs/segmentation/CutTeethFloatingWindow.h"
#include "zelk/contours/CutTeethGlobals.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneDisplaySettings.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SceneSegmentation.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolBox>

namespace Zelk::Components {

namespace {

// Teeth are counted from 0 through both jaws: indices 0 to 15 are upper and 16 onwards lower, so
// tooth 15 still belongs to the upper steps and tooth 16 to the lower ones.
constexpr int kFirstLowerTooth = 16;
// The highest step the wizard has a page for. A scene whose step lies above it counts as done with
// the wizard, and goes to the set-up page once its teeth are separate.
constexpr int kLastSegmentationStep = 7;
// The smallest number of points that turns a tooth's field green in steps 1 and 2: with 3 points
// it is still red, with 4 it is green.
constexpr std::size_t kEnoughPoints = 4;

// Blue marks the current tooth. The four styles share the same border and differ in the fill
// alone, which the outline style leaves out.
const QString kCurrentStyle = QStringLiteral(
    "background:none;background-color: rgb(64, 64, 255);border-width: 2px;border-color: rgb(255, 64, 64)");
const QString kEnoughStyle = QStringLiteral(
    "background:none;background-color: rgb(0, 255, 0);border-width: 2px;border-color: rgb(255, 64, 64)");
const QString kTooFewStyle = QStringLiteral(
    "background:none;background-color: rgb(255, 0, 0);border-width: 2px;border-color: rgb(255, 64, 64)");
const QString kOutlineStyle = QStringLiteral("background:none;border-width: 2px;border-color: rgb(255, 64, 64)");

} // namespace

// Entry of the refresh, also for a null study. It stores the study, fills the controls both pages
// share, then picks the page: the set-up page for separate teeth with no wizard step under way,
// otherwise the segmentation page, which copes with a missing study or scene itself.
void ContourTabWidget::UpdateComponents(Studies::Study* study)
{
    // Compared before SetStudy, because afterwards the stored study is the one passed in and a
    // change could no longer be told.
    const bool newStudy = study != GetStudy();
    TabVisibility::SetStudy(study);
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    // A new study's scene takes the tab's neighbour count, as the main window hands it over.
    if (newStudy && scene)
        Geometry::ParametersOf(*scene).GetTreatmentState().contourNeighbourCount = m_neighbourPoints;
    // The old value is kept and put back rather than set to false at the end:
    // UpdateSegmentationComponents raises and restores the same flag inside this call, and a plain
    // reset there would drop it too early.
    const bool filling = m_filling;
    // While the flag is up, slots such as SimulateSoftTissueMovement return at once, so filling a
    // box from the scene does not write the value back to the scene.
    m_filling = true;
    for (QWidget* box : std::initializer_list<QWidget*> { m_screwMovementBox, m_biomechanicPlaneBox, m_showCurvesBox,
             m_showCurvesGlobalBox, m_simulateSoftTissueBox })
        box->setEnabled(study != nullptr);
    m_cutTeethAction->setEnabled(study != nullptr);
    // This flag belongs to no study, so the box is filled even when there is none.
    m_archCollisionBox->setChecked(*Contours::GetArchCollisionCheckFlag());
    if (study && scene) {
        m_screwMovementBox->hide();
        m_biomechanicPlaneBox->hide();
        m_screwMovementBox->setChecked(false);
        m_biomechanicPlaneBox->setChecked(false);
        // On the set-up page ShowSetupPage makes these two actions visible again through
        // UpdateToolBarActions; on the segmentation page they stay hidden.
        m_useSecondPivotPointAction->setVisible(false);
        m_moveAdditionalCORAction->setVisible(false);
        const Geometry::GeometryParameters& parameters = Geometry::ParametersOf(*scene).GetParameters();
        m_showCurvesBox->setChecked(parameters.showCurves);
        m_showCurvesGlobalBox->setChecked(parameters.showCurvesInGlobalScope);
        // Global scope depends on the curves being shown at all, so this overrides the enabling by
        // study done above.
        m_showCurvesGlobalBox->setEnabled(parameters.showCurves);
        m_hideGingivaeAction->setChecked(Geometry::AreGingivaeHidden(*scene));
        m_simulateSoftTissueBox->setChecked(parameters.softTissueOn);
        QString suffix;
        // The letter appears only when the study has several geometries: index 0 gives " - A",
        // index 1 " - B", so the second one is titled "Setup - B".
        if (study->GetGeometryCount() > 1)
            suffix = QStringLiteral(" - ") + QChar('A' + static_cast<int>(study->GetCurrentGeometryIndex()));
        // The step of the current geometry decides the page, whereas the segmentation page reads
        // its own step from the study's set-up geometry.
        const int step = Geometry::SegmentationOf(*scene).GetContourStep();
        // Separate teeth alone are not enough: with step 3 the wizard is still running and keeps
        // its page, while step 0 or step 8 leads to the set-up page. Without separate teeth the
        // segmentation page shows whatever the step.
        if (Geometry::ObjectSceneOf(scene)->HasSeparateTeeth()
            && (step > kLastSegmentationStep || step <= 0)) {
            setWindowTitle(tr("Setup") + suffix);
            // ShowSetupPage switches whole groups on and off, so it has to run before
            // UpdateSetupComponents; the other way round it would overwrite any visibility set
            // there.
            ShowSetupPage();
            UpdateSetupComponents(study);
        } else {
            setWindowTitle(tr("Teeth Segmentation") + suffix);
            UpdateSegmentationComponents(study);
        }
    } else {
        UpdateSegmentationComponents(study);
    }
    m_filling = filling;
}

// Puts the page into its base state without reading the study, except for the name of the selected
// object. The wizard's counterpart is UpdateSegmentationComponents, and what one of them hides,
// the tooth chart for instance, the other has to show again.
void ContourTabWidget::ShowSetupPage()
{
    // The set-up page: the wizard's controls give way to the set-up groups.
    ShowTeethSegmentationControls(false);
    ShowContourEditControls(false);
    ShowDefineContoursControls(false);
    ShowConeControls(false);
    EnableToothEdits(false);
    // -1 takes away the whole navigation row, whereas 0 would leave the first Next button in
    // place.
    ShowStepButtons(-1);
    m_stepLabel->hide();
    // Hiding the list also resets the remembered step to 0, so a later ColourStepList marks none
    // as done or current.
    UpdateStepList(0, false);
    m_toothChart->hide();
    ShowSetupGroups(true);
    m_selectedObjectLabel->show();
    RetranslateSelection();
    // Set-up mode without segmentation mode is the one combination that shows the set-up actions.
    UpdateToolBarActions(true, false);
}

// Shows the wizard for the step the scene is in. Without a study or scene it hides the wizard and
// the set-up groups and leaves early; otherwise step 0 shows the start and steps 1 to 7 switch
// their own controls and tooth colours. The caller must have stored the study first, since the
// scene comes from GetStudy().
void ContourTabWidget::UpdateSegmentationComponents(Studies::Study* study)
{
    // The wizard works on the set-up geometry, which need not be the one currently shown, so the
    // step, the tooth and the contours below all come from this scene.
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->FindSetupGeometry() : nullptr;
    const bool filling = m_filling;
    m_filling = true;
    if (!study || !scene) {
        ShowTeethSegmentationControls(false);
        ShowContourEditControls(false);
        ShowDefineContoursControls(false);
        EnableToothEdits(false);
        // Step 0 keeps the navigation row with its first Next button, but without Cancel.
        ShowStepButtons(0);
        ShowConeControls(false);
        m_stepLabel->hide();
        UpdateStepList(0, false);
        // Of the steps below, 1 and 2 are the ones that show this picture again.
        m_toothChartPicture->hide();
        ShowSetupGroups(false);
        m_selectedObjectLabel->hide();
        UpdateToolBarActions(false, false);
    }
    // These are hidden with and without a scene. Steps 1 to 6 do not call ShowSetupGroups, so
    // without this the groups would stay on screen when the tab changes from the set-up page to
    // the wizard.
    for (QWidget* widget : std::initializer_list<QWidget*> { m_alignerGroup, m_uploadSetupGroup, m_smileSimulationGroup,
             m_setupGroup, m_initialLayoutGroup, m_finalLayoutGroup, m_addIntermediateMatrixButton })
        widget->hide();
    {
        // Clearing a filled box changes its current index to -1.
        // SetupPictureCurrentIndexChangedSlot does not test m_filling, so without the blocker it
        // would run in the middle of the refresh and switch the main window's projection.
        const QSignalBlocker blocker(m_setupPictureComboBox);
        m_setupPictureComboBox->clear();
    }
    // The rest reads the scene. The flag has to be restored on this way out too, or the slots that
    // test it would stay deaf after the refresh.
    if (!study || !scene) {
        m_filling = filling;
        return;
    }
    m_coneSizeBox->setValue(Geometry::ParametersOf(*scene).GetParameters().coneSize);
    // Here the count goes from the scene to the tab, so a value changed in the scene reaches the
    // control. UpdateComponents does the opposite once, for the current scene of a newly set
    // study.
    m_neighbourPoints = Geometry::ParametersOf(*scene).GetTreatmentState().contourNeighbourCount;
    SetControl(m_neighbourPoints);
    m_toothChart->show();
    m_selectedObjectLabel->hide();
    // Shows the contour action and hides the set-up ones, which the set-up page may have left
    // visible.
    UpdateToolBarActions(false, true);

    const int step = Geometry::SegmentationOf(*scene).GetContourStep();
    // The label names the step the scene is in, which undo and the steps change.
    RetranslateStepLabel();
    if (step == 0) {
        ShowStepButtons(0);
        // No run: no step is marked as going on, and no tooth keeps the colour of a contour that
        // went with a cancelled run.
        UpdateStepList(0, false);
        for (MeasurementEdit* edit : m_toothEdits)
            edit->setStyleSheet(QString());
        // A run that has ended is forgotten once, and not while the tab is hidden: the last step
        // then stays as it was, so the first refresh with the tab visible still sees the
        // difference and resets the dialog flag.
        if (step != m_lastSegmentationStep && IsTabVisible()) {
            m_lastSegmentationStep = 0;
            m_modeDialogShown = false;
        }
    } else if (step <= kLastSegmentationStep) {
        // Remembered so that a later return to step 0 is recognised as the end of a run.
        m_lastSegmentationStep = step;
        if (step <= 2)
            m_toothChartPicture->show();
        UpdateStepList(step, true);
        ShowStepButtons(step);
        // Contours can be edited in steps 1 to 4, cones are sized in steps 5 and 6, and step 7 has
        // neither set of controls.
        ShowContourEditControls(step <= 4);
        ShowDefineContoursControls(false);
        ShowConeControls(step == 5 || step == 6);
        if (step == 7)
            ShowSetupGroups(false);
        if (step <= 4) {
            // Hidden first and shown again only where it applies, so that the button of a
            // previously current tooth does not linger.
            m_changeCreateContourButton->hide();
            const int current = Geometry::ParametersOf(*scene).GetParameters().currentContourTooth;
            // Looked up from step 3 on, where contours are checked. In steps 1 and 2 the pointer
            // stays null and the button stays hidden.
            const Contours::ToothContour* contour
                = step >= 3 ? Geometry::SegmentationOf(*scene).GetToothContourOfIndex(current) : nullptr;
            // At step 3 a current tooth with a finished contour shows no button; one with an
            // unfinished contour, or with none, does.
            if (step >= 3 && (!contour || !contour->IsFinished()))
                m_changeCreateContourButton->show();
        }
        // Comes last because it needs the step's final state: it sets both the colour and the
        // enabled state of the tooth fields.
        ColourToothEdits(*scene, step);
    }
    m_filling = filling;
}

// Decides for each tooth whether its field can be used and how it is painted. The step picks the
// jaw, the current tooth takes precedence over the state of its contour, and the contour decides
// the rest. Called for steps 1 to 7.
void ContourTabWidget::ColourToothEdits(const Geometry::Geometry& scene, int step)
{
    const int current = Geometry::ParametersOf(scene).GetParameters().currentContourTooth;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        MeasurementEdit* edit = m_toothEdits[tooth];
        // Null for a tooth that has no contour, which is tested before each use.
        const Contours::ToothContour* contour = Geometry::SegmentationOf(scene).GetToothContourOfIndex(tooth);
        // The last step has no jaw of its own, so it is settled before the odd and even rule,
        // which would otherwise count 7 as an upper step and switch off the lower teeth. Fields
        // are usable where a contour exists.
        if (step == 7) {
            edit->setEnabled(contour != nullptr);
            if (tooth == current)
                edit->setStyleSheet(kCurrentStyle);
            continue;
        }
        // Odd steps work on the upper jaw, even ones on the lower.
        const bool upper = tooth < kFirstLowerTooth;
        // Skips the teeth of the other jaw. Tooth 20 at step 1 is lower while the step is upper,
        // so it is cleared and disabled; at step 2 both sides are false and it goes on to be
        // coloured.
        if (upper != (step % 2 == 1)) {
            edit->setStyleSheet(QString());
            edit->setEnabled(false);
            continue;
        }
        // In steps 1 and 2 each tooth of the jaw is usable, with or without a contour, because
        // this is where the points are placed.
        edit->setEnabled(true);
        if (step <= 2) {
            // The current tooth is tested first, so it stays blue even with enough points. Of the
            // others, 4 points give green, while 3 points or no contour give red.
            if (tooth == current)
                edit->setStyleSheet(kCurrentStyle);
            else if (contour && contour->GetPoints().size() >= kEnoughPoints)
                edit->setStyleSheet(kEnoughStyle);
            else
                edit->setStyleSheet(kTooFewStyle);
        } else if (tooth == current) {
            // While contours are checked the current tooth gets a border without a fill; in the
            // cone steps it is blue again. It stays enabled even without a contour, unlike its
            // neighbours below, so a contour can still be created for it.
            edit->setStyleSheet(step <= 4 ? kOutlineStyle : kCurrentStyle);
        } else {
            edit->setStyleSheet(QString());
            edit->setEnabled(contour != nullptr);
        }
    }
}

// Called with (true, false) for the set-up page, (false, true) for the wizard and (false, false)
// without a scene, which hides everything listed here.
void ContourTabWidget::UpdateToolBarActions(bool setupMode, bool segmentationMode)
{
    const bool setupPage = setupMode && !segmentationMode;
    for (QAction* action : { m_showBracketsAction, m_hideGingivaeAction, m_showArchesAction,
             m_showBracketsOnWiresAction, m_showOnlySelectedToothAction, m_automaticallyUpdateOcclusionAction,
             m_useSecondPivotPointAction, m_moveAdditionalCORAction, m_restrictMovementAction,
             m_detectCollisionAction, m_disableAttachmentsAction, m_disableNegativeAttachmentsAction,
             m_disableOtherAttachmentsAction, m_runSmileSimulationAction, m_cutTeethAction })
        action->setVisible(setupPage);
    m_showStrippingBox->setVisible(setupPage);
    // Hidden in every mode by this refresh, so it is kept out of the list above.
    m_showPlaneAction->setVisible(false);
    m_showToothContoursAction->setVisible(segmentationMode && !setupMode);
}

// Shows the one Next button that belongs to the step, with Cancel from step 1 and a usable
// Previous from step 2. A step below 0 hides the whole row. Keyboard focus is moved only if it
// sits on a button about to go.
void ContourTabWidget::ShowStepButtons(int step)
{
    // Each step has its own button, except that steps 0 and 1 share the first: step 3 uses
    // m_nextButtons[2]. Outside the range the pointer is null, and the tests against it below then
    // hide all of them.
    QPushButton* next = step >= 0 && step <= kNextButtons ? m_nextButtons[step == 0 ? 0 : step - 1] : nullptr;
    // Before the first step no run is under way for Cancel to end.
    const bool cancel = next && step > 0;
    const bool previous = next && step >= 2;
    // The button just clicked holds the focus: hidden or disabled with it, it would hand the focus
    // on along the tab order, and the panel's scroll area would scroll to wherever that lands,
    // moving what the user aims at. The step's own button takes it over in place; each button is
    // hidden or disabled only when it is to be.
    QWidget* focus = m_stepNavigation->window()->focusWidget();
    // Cancel and Previous keep the focus as long as they remain usable, so stepping back
    // repeatedly from the keyboard works until Previous is disabled at step 1.
    const bool stays = focus == next || (focus == m_cancelButton && cancel) || (focus == m_previousButton && previous);
    // A focus outside the row, in a tooth field for example, is left alone.
    const bool handOver = focus && m_stepNavigation->isAncestorOf(focus) && !stays;
    if (handOver)
        focus->clearFocus();
    // The row is switched before its buttons and the focus is given last, because a disabled
    // button does not accept the focus.
    m_stepNavigation->setVisible(step >= 0);
    m_stepNavigation->setEnabled(step >= 0);
    for (QPushButton* button : m_nextButtons) {
        button->setVisible(button == next);
        button->setEnabled(button == next);
    }
    m_cancelButton->setVisible(cancel);
    m_cancelButton->setEnabled(cancel);
    // Previous is shown beside any Next button, also at steps 0 and 1, where it is merely
    // disabled.
    m_previousButton->setVisible(next != nullptr);
    m_previousButton->setEnabled(previous);
    if (handOver && next)
        next->setFocus(Qt::OtherFocusReason);
}

// Remembers the step as well as showing the list, so that ColourStepList can recolour it later
// without being told the step. The labels need both a visible list and a step other than 0.
void ContourTabWidget::UpdateStepList(int step, bool visible)
{
    m_stepListStep = step;
    m_stepList->setVisible(visible);
    for (QLabel* label : m_stepListLabels)
        label->setVisible(visible && step != 0);
    ColourStepList();
}

// Needs only the remembered step and the list's palette, so it can be run again whenever the
// ground colour changes.
void ContourTabWidget::ColourStepList()
{
    // The steps done green, the current one red, the rest black, each made readable on the skin's
    // ground (on the dark skin's grey, black and red text would hardly show).
    const QColor ground = m_stepList->palette().color(m_stepList->backgroundRole());
    const auto style = [&ground](const QColor& wanted) {
        return QStringLiteral("color: %1;").arg(ReadableColour(wanted, ground).name());
    };
    // A step outside the list becomes 0, which no label matches, so all are black. With step 3,
    // labels 1 and 2 are green, 3 is red and the following ones black.
    const int step = m_stepListStep >= 1 && m_stepListStep <= kNextButtons ? m_stepListStep : 0;
    for (int k = 1; k <= kNextButtons; ++k)
        m_stepListLabels[k - 1]->setStyleSheet(k < step ? style(QColor(0, 128, 0))
                : k == step                      ? style(QColor(Qt::red))
                                                 : style(QColor(Qt::black)));
}

// On in steps 1 to 4, off in steps 5 to 7 and on the set-up page. m_changeCreateContourButton is
// not in the list, since it depends on the current tooth's contour as well as on the step.
void ContourTabWidget::ShowContourEditControls(bool show)
{
    for (QWidget* widget : std::initializer_list<QWidget*> { m_addPointButton, m_removePointButton,
             m_cancelLastActionButton, m_neighbourBox, m_changeContoursGroup, m_removeContourButton }) {
        widget->setVisible(show);
        widget->setEnabled(show);
    }
}

void ContourTabWidget::ShowDefineContoursControls(bool show)
{
    for (QWidget* widget : std::initializer_list<QWidget*> { m_acceptAllContoursButton, m_defineContoursGroup }) {
        widget->setVisible(show);
        widget->setEnabled(show);
    }
}

void ContourTabWidget::ShowTeethSegmentationControls(bool show)
{
    for (QWidget* widget : std::initializer_list<QWidget*> { m_clipTeethButton, m_addConesButton, m_teethSegmentationGroup }) {
        widget->setVisible(show);
        widget->setEnabled(show);
    }
}

// Used in steps 5 and 6. The refresh fills the size box from the scene before it shows it.
void ContourTabWidget::ShowConeControls(bool show)
{
    for (QWidget* widget : std::initializer_list<QWidget*> { m_coneSizeWidget, m_coneSizeLabel, m_coneSizeBox }) {
        widget->setVisible(show);
        widget->setEnabled(show);
    }
}

// Switches the set-up groups together. UpdateSegmentationComponents also hides them by itself, but
// without disabling them, so the page has to come through here with true to be sure they are
// usable.
void ContourTabWidget::ShowSetupGroups(bool show)
{
    // The aligner group too: its "Create" is the only way to stage the aligners.
    for (QWidget* widget : std::initializer_list<QWidget*> { m_uploadSetupGroup, m_smileSimulationGroup, m_setupGroup,
             m_alignerGroup, m_initialLayoutGroup, m_finalLayoutGroup }) {
        widget->setVisible(show);
        widget->setEnabled(show);
    }
    // Without a main window there is nowhere to upload to.
    if (!m_ownerMainWindow)
        m_uploadModelButton->hide();
    // Hidden for either value of show, so whoever needs this button or the slider has to show it
    // after this call.
    m_addIntermediateMatrixButton->hide();
    m_setupToothSlider->hide();
}

// Returns all tooth fields to a neutral state. Colours and message go even when the fields are
// being enabled.
void ContourTabWidget::EnableToothEdits(bool enable)
{
    for (MeasurementEdit* edit : m_toothEdits) {
        edit->setStyleSheet(QString());
        // The focus is dropped before the field is disabled; a disabled field that still held it
        // would pass it on along the tab order.
        edit->clearFocus();
        edit->setEnabled(enable);
    }
    m_toothChartMessage->clear();
}

// Builds the text from the present selection, so it serves both a change of page and a change of
// language. Both labels take the same text.
void ContourTabWidget::RetranslateSelection()
{
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->FindSetupGeometry() : nullptr;
    const Geometry::GeometryObject* selected
        = scene ? Geometry::ObjectSceneOf(scene)->GetSelectedGeometryObject() : nullptr;
    QString text = tr("Selected : NONE");
    // Only teeth are named: a selected object of another type reads as "NONE", just like an empty
    // selection.
    if (selected && Geometry::GeometryObjectTypes::IsToothType(selected->GetType()))
        text = tr("Selected : ") + QString::fromStdWString(selected->GetDisplayName());
    m_selectedObjectLabel->setText(text);
    m_setupSelectedLabel->setText(text);
}

// The table is indexed by the step itself, so its entries must stay in step order, starting at 0.
void ContourTabWidget::RetranslateStepLabel()
{
    // The literals are only marked for translation here and translated by tr() at each use, so the
    // static table stays valid when the language changes.
    static const char* const kStepTexts[] = {
        QT_TR_NOOP("Step 0: Choose segmentation method"),
        QT_TR_NOOP("Step 1: Select points on upper teeth"),
        QT_TR_NOOP("Step 2: Select points on lower teeth"),
        QT_TR_NOOP("Step 3: Check contours on upper teeth"),
        QT_TR_NOOP("Step 4: Check contours on lower teeth"),
        QT_TR_NOOP("Step 5: Check cones on upper teeth"),
        QT_TR_NOOP("Step 6: Check cones on lower teeth"),
        QT_TR_NOOP("Step 7: Finalize"),
    };
    // The range test protects the table. Without a scene, or with a step beyond 7, the label keeps
    // its previous text.
    if (const Geometry::Geometry* scene = GetStudy() ? GetStudy()->FindSetupGeometry() : nullptr)
        if (Geometry::SegmentationOf(*scene).GetContourStep() >= 0
            && Geometry::SegmentationOf(*scene).GetContourStep() <= kLastSegmentationStep)
            m_stepLabel->setText(tr(kStepTexts[Geometry::SegmentationOf(*scene).GetContourStep()]));
}

// Sets the texts again after a change of language. Texts that depend on state, such as the step,
// the selection and the slider values, are computed anew, so the scene and the controls must
// already exist.
void ContourTabWidget::RetranslateUi()
{
    RetranslateStepLabel();
    RetranslateSelection();

    // Begins with step 1, so entry i belongs to step i + 1, unlike the table in
    // RetranslateStepLabel, which has an entry for step 0.
    static const char* const kStepListTexts[] = {
        QT_TR_NOOP(" - Select points on upper teeth"),
        QT_TR_NOOP(" - Select points on lower teeth"),
        QT_TR_NOOP(" - Check contours on upper teeth"),
        QT_TR_NOOP(" - Check contours on lower teeth"),
        QT_TR_NOOP(" - Check cones on upper teeth"),
        QT_TR_NOOP(" - Check cones on lower teeth"),
        QT_TR_NOOP(" - Finalize"),
    };
    for (int i = 0; i < kNextButtons; ++i) {
        m_stepListLabels[i]->setText(tr(kStepListTexts[i]));
        // The last button ends the wizard and reads "Finish"; all before it read "Next".
        m_nextButtons[i]->setText(i + 1 == kNextButtons ? tr("Finish") : tr("Next"));
    }
    m_previousButton->setText(tr("Previous"));
    m_cancelButton->setText(tr("Cancel"));

    // Texts of the named children, looked up once per retranslation; (+) texts get a blank each side.
    const struct {
        // Must equal the child's object name letter for letter, including its odd spellings, since
        // findChild compares the whole name.
        const char* name;
        const char* text;
        bool padded;
    } texts[] = {
        { "SetupPictureEditButton", QT_TR_NOOP("Edit"), false },
        { "SmileSimulationGroupBox", QT_TR_NOOP("Smile simulation"), false },
        { "PictureRotationLabel", QT_TR_NOOP("Picture rotation"), false },
        { "PictureTransparencyLabel", QT_TR_NOOP("Picture transparency"), false },
        { "SetupPictureTiltCheckBox", QT_TR_NOOP("Tilt"), false },
        { "DefineContoursGroupBox", QT_TR_NOOP("Defining teeth contours"), false },
        { "ClipTeethButton", QT_TR_NOOP("Clip teeth"), true },
        { "AddConesButton", QT_TR_NOOP("Add cones"), true },
        { "TeethSegmentationGroupBox", QT_TR_NOOP("Teeth segmentation"), true },
        { "ChangeContoursGroupBox", QT_TR_NOOP("Change teeth contours"), true },
        { "AddPointToContourButton", QT_TR_NOOP("+"), true },
        { "RemovePointFromContourButton", QT_TR_NOOP("-"), true },
        { "CancelLastActionButton", QT_TR_NOOP("Cancel"), true },
        { "NeighbourPointsLabel", QT_TR_NOOP("Neighbor`s points to move"), false },
        { "ConeSizeLabel", QT_TR_NOOP("Cone size"), true },
        { "ConeRotationLabel", QT_TR_NOOP("Cone rotation"), true },
        { "SelectToothLabel", QT_TR_NOOP("Select tooth:"), false },
        { "CurrentToothLabel", QT_TR_NOOP("current tooth "), false },
        { "DefineCreateContourButton", QT_TR_NOOP("Create contour"), true },
        { "ChangeCreateContourButton", QT_TR_NOOP("Create contour"), true },
        { "RemoveContourButton", QT_TR_NOOP("Remove contour"), true },
        { "AcceptAllContoursButton", QT_TR_NOOP("Accept all contours"), true },
        { "AlignerGroupBox", QT_TR_NOOP("Aligner"), false },
        { "SetupGroupBox", QT_TR_NOOP("Setup"), false },
        { "InitialLayoutGroupBox", QT_TR_NOOP("Layout 1"), false },
        { "FinalLayoutGroupBox", QT_TR_NOOP("Layout 2"), false },
        { "SetupInitialLayoutLabel", QT_TR_NOOP("Layout 1"), false },
        { "SetupFinalLayoutLabel", QT_TR_NOOP("Layout 2"), false },
        { "CopyFromBracketsButton", QT_TR_NOOP("Create layout from brackets on wire"), false },
        { "AddIntermediateMatrixButton", QT_TR_NOOP("Add intermediate position"), false },
        { "DeviationToothHeaderLabel", QT_TR_NOOP("Tooth"), false },
        { "DeviationTeethHeaderLabel", QT_TR_NOOP("Teeth"), false },
        { "MinDeviationLabel", QT_TR_NOOP("Min deviation"), false },
        { "MaxDeviationLabel", QT_TR_NOOP("Max deviation"), false },
        { "RotationDeviationLabel", QT_TR_NOOP("Rotation"), false },
        { "CalculateTeethDistancesButton", QT_TR_NOOP("Calculate teeth distances"), false },
        { "MaxMovePerStepLabel", QT_TR_NOOP("Max move per step"), false },
        { "MaxRotationPerStepLabel", QT_TR_NOOP("Max rotation per step"), false },
        { "AlignerBothJawsRadioButton", QT_TR_NOOP("Both"), false },
        { "AlignerUpperJawRadioButton", QT_TR_NOOP("Only upper jaw"), false },
        { "AlignerLowerJawRadioButton", QT_TR_NOOP("Only lower jaw"), false },
        { "CreateAlignersButton", QT_TR_NOOP("Create"), false },
        { "UploadSetupGroupBox", QT_TR_NOOP("Upload setup"), false },
        { "UploadModelButton", QT_TR_NOOP("Upload model to server"), false },
        { "CopyFrom3DArchButton", QT_TR_NOOP("Create layout from 3D arch"), false },
        { "CopyFromArchButton", QT_TR_NOOP("Create layout from arch"), false },
        { "ToothPositionFromGroupBox", QT_TR_NOOP("Calculate tooth position from"), false },
        { "ToothPositionFromMeasurementsRadioButton", QT_TR_NOOP("measurements"), false },
        { "ToothPositionFromLongAxisRadioButton", QT_TR_NOOP("long axis"), false },
        { "NewLoadAttachmentButton", QT_TR_NOOP("Add attachment"), false },
        { "ScrewMovementCheckBox", QT_TR_NOOP("Screw movement"), false },
        { "BiomechnicPlaneCheckBox", QT_TR_NOOP("Show plane of rotatnion"), false },
        { "ShowCurvesCheckBox", QT_TR_NOOP("Show 3D arch"), false },
        { "ShowCurvesInGlobalScopeCheckBox", QT_TR_NOOP("Show 3D arch in global scope"), false },
        { "SimulateSoftTissueCheckBox", QT_TR_NOOP("Simulate soft tissue movement"), false },
        { "ShowStrippingForAllTeethCheckBox", QT_TR_NOOP("Show stripping for all teeth"), false },
        { "SuperimposeModelGroupBox", QT_TR_NOOP("Superimpose model"), false },
        { "SuperimpositionUpperInitialLabel", QT_TR_NOOP("Initial position"), false },
        { "SuperimpositionLowerInitialLabel", QT_TR_NOOP("Initial position"), false },
        { "SuperimpositionUpperFinalLabel", QT_TR_NOOP("Final position"), false },
        { "SuperimpositionLowerFinalLabel", QT_TR_NOOP("Final position"), false },
    };
    for (const auto& entry : texts) {
        const QString text = entry.padded ? Padded(tr(entry.text)) : tr(entry.text);
        // A name without a matching child gives null, all three casts then fail and the entry is
        // passed over without a message, so a mistyped name shows up only as an unchanged text.
        QObject* child = findChild<QObject*>(QLatin1String(entry.name));
        // The button cast covers push buttons, check boxes and radio buttons alike. Group boxes
        // carry a title instead of a text and need their own branch.
        if (auto* label = qobject_cast<QLabel*>(child))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            button->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(child))
            group->setTitle(text);
    }
    const struct {
        const char* name;
        const char* tip;
    } tips[] = {
        { "SetupPictureEditButton", QT_TR_NOOP("Edit picture") },
        { "SetupPictureUpButton", QT_TR_NOOP("Move up") },
        { "SetupPictureDownButton", QT_TR_NOOP("Move down") },
        { "SetupPictureLeftButton", QT_TR_NOOP("Move left") },
        { "SetupPictureRightButton", QT_TR_NOOP("Move right") },
        { "SetupPictureForwardButton", QT_TR_NOOP("Move forward") },
        { "SetupPictureBackwardButton", QT_TR_NOOP("Move backward") },
        { "SetupPictureZoomInButton", QT_TR_NOOP("Zoom in") },
        { "SetupPictureZoomOutButton", QT_TR_NOOP("Zoom out") },
        { "SetupPictureTiltCheckBox", QT_TR_NOOP("Tilt picture") },
    };
    for (const auto& entry : tips)
        if (auto* widget = findChild<QWidget*>(QLatin1String(entry.name)))
            widget->setToolTip(tr(entry.tip));
    // The field's own text goes into the name a screen reader gets: a field showing 11 becomes
    // "Tooth 11".
    for (int index = 0; index < kTeeth; ++index)
        m_toothEdits[index]->setAccessibleName(tr("Tooth %1").arg(m_toothEdits[index]->text()));

    // Actions are reached through their members rather than by name and are used without a test,
    // so all of them must be created before the first retranslation.
    const struct {
        QAction* action;
        const char* text;
    } actions[] = {
        { m_hideGingivaeAction, QT_TR_NOOP("Hide gingivae") },
        { m_showBracketsAction, QT_TR_NOOP("Show brackets") },
        { m_showArchesAction, QT_TR_NOOP("Show arches") },
        { m_showBracketsOnWiresAction, QT_TR_NOOP("Show brackets on wires") },
        { m_showOnlySelectedToothAction, QT_TR_NOOP("Show only selected tooth") },
        { m_showPlaneAction, QT_TR_NOOP("Show occlusal plane") },
        { m_showToothContoursAction, QT_TR_NOOP("Show tooth contours") },
        { m_automaticallyUpdateOcclusionAction, QT_TR_NOOP("Automatically update occlusion") },
        { m_useSecondPivotPointAction, QT_TR_NOOP("Set center of resistance") },
        { m_moveAdditionalCORAction, QT_TR_NOOP("Move COR vector") },
        { m_detectCollisionAction, QT_TR_NOOP("Detect collisions") },
        { m_runSmileSimulationAction, QT_TR_NOOP("Smile simulation") },
        { m_cutTeethAction, QT_TR_NOOP("Cut teeth") },
        { m_disableAttachmentsAction, QT_TR_NOOP("Disable attachments") },
        { m_disableNegativeAttachmentsAction, QT_TR_NOOP("Disable points of pressure") },
        { m_disableOtherAttachmentsAction, QT_TR_NOOP("Disable other elements") },
        { m_restrictMovementAction, QT_TR_NOOP("Restrict movement to bone") },
    };
    for (const auto& entry : actions)
        entry.action->setText(tr(entry.text));
    // Matched to m_layoutActions by position alone. The ten texts bound its size, and a new or
    // moved action needs its text at the same place here.
    static const char* const kLayoutActionTexts[] = { QT_TR_NOOP("Rename layout"), QT_TR_NOOP("Rename layout"),
        QT_TR_NOOP("Remove layout"), QT_TR_NOOP("Remove layout"), QT_TR_NOOP("Move up"), QT_TR_NOOP("Move down"),
        QT_TR_NOOP("Move up"), QT_TR_NOOP("Move down"), QT_TR_NOOP("Copy layout"), QT_TR_NOOP("Copy layout") };
    for (std::size_t i = 0; i < m_layoutActions.size(); ++i)
        m_layoutActions[i]->setText(tr(kLayoutActionTexts[i]));

    // The title contains the slider's value at this moment, 3 giving "Upper jaw - 3 step", so it
    // goes out of date when the slider moves unless it is set again.
    m_superimpositionUpperGroup->setTitle(
        tr("Upper jaw") + QStringLiteral(" - ") + QString::number(m_superimpositionUpperSlider->value()) + ' ' + tr("step"));
    m_superimpositionLowerGroup->setTitle(
        tr("Lower jaw") + QStringLiteral(" - ") + QString::number(m_superimpositionLowerSlider->value()) + ' ' + tr("step"));
    m_toolBox->setItemText(0, tr("Setup"));
    // This page is looked up by its widget because it may be absent, in which case indexOf gives
    // -1 and no title is set.
    const int superimposition = m_toolBox->indexOf(m_superimpositionScrollArea);
    if (superimposition >= 0)
        m_toolBox->setItemText(superimposition, tr("Setup superimposition"));
}

} // namespace Zelk::Components
