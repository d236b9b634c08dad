// The IPA tab brings its controls in line with the study's current scene.
#include "zelk/components/tabs/brackets/BracketsTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/tabs/brackets/BracketPositionHelper.h"
#include "zelk/components/controls/ComboBox.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/ToothChart.h"
#include "zelk/components/controls/ToothChartColumn.h"
#include "zelk/components/controls/ToothEdit.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SetupSteps.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <cmath>

namespace Zelk::Components {

namespace {

// Held while the tab writes into its own controls; the value slots stay out meanwhile.
class UpdatingScope {
public:
    // The earlier value of the flag is kept so that scopes can nest: UpdateComponents holds one
    // while it calls FillBracketCombo, which opens a second. When the inner one ends it puts back
    // true, not false, and the slots stay quiet until the outer one ends.
    explicit UpdatingScope(bool& flag)
        : m_flag(flag)
        , m_before(flag)
    {
        m_flag = true;
    }
    ~UpdatingScope() { Release(); }
    // May be called before the end of the scope. The destructor then writes the same earlier value
    // once more, which changes nothing as long as the flag was left alone in between.
    void Release() { m_flag = m_before; }

private:
    bool& m_flag;
    bool m_before;
};

// The length is passed along, so a zero byte inside the text does not cut it short.
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.c_str(), static_cast<int>(text.size())); }

// Bracket numbers the bracket list offers; third molars never.
bool IsOfferedBracketNumber(int number) { return number >= 0 && number < 32 && number % 8 != 7; }

} // namespace

void BracketsTabWidget::SetStudy(Studies::Study* study)
{
    TabVisibility::SetStudy(study);
    // UpdateComponents stores the pointer in m_pStudy, null included, so it is not stored here.
    UpdateComponents(study);
}

// Combo rows and m_bracketNumbers run in parallel: both are cleared together and grow in the same
// pass, so row r stands for m_bracketNumbers[r]. Numbers left out close the gap: if all offered
// numbers are available, 7 is skipped and row 7 holds number 8. Without a library, or with no row
// chosen in the type list, both stay empty.
void BracketsTabWidget::FillBracketCombo()
{
    // Clearing and filling a combo box moves its current row, and Qt signals that just like a
    // choice by the user; the flag lets the slots tell the two apart.
    UpdatingScope updating(m_bUpdating);
    m_bracketCombo->clear();
    m_bracketNumbers.clear();
    if (m_libraryIds.empty())
        return;
    // Rows of the type list map straight to m_libraryIds, with no prompt row in front as in the
    // set list. The row is -1 when nothing is chosen.
    const int index = m_typeCombo->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_libraryIds.size()))
        return;
    const int library = static_cast<int>(m_libraryIds[static_cast<std::size_t>(index)]);
    for (int number = 0; number < 32; ++number) {
        if (!IsOfferedBracketNumber(number) || !Brackets::BracketCatalogue::IsBracketAvailable(library, number, 0))
            continue;
        // The numbers run in four groups of eight: 0 to 7 and 24 to 31 are on the right, 8 to 23
        // on the left. Number 26 is thus marked right and number 9 left.
        const bool right = number < 8 || number >= 24;
        m_bracketCombo->addItem(ToothIndexToCode(number) + (right ? QStringLiteral(" (right)") : QStringLiteral(" (left)")),
            number);
        m_bracketNumbers.push_back(number);
    }
}

// Needs the rows of the type and bracket lists to be set already, so it has to run after
// FillBracketCombo and after a bracket row has been chosen. If either row is missing or out of
// range, the torque list stays empty.
void BracketsTabWidget::FillTorqueCombo()
{
    UpdatingScope updating(m_bUpdating);
    m_torqueCombo->clear();
    const int libraryIndex = m_typeCombo->currentIndex();
    const int bracketIndex = m_bracketCombo->currentIndex();
    if (m_libraryIds.empty() || m_bracketNumbers.empty() || libraryIndex < 0
        || libraryIndex >= static_cast<int>(m_libraryIds.size()) || bracketIndex < 0
        || bracketIndex >= static_cast<int>(m_bracketNumbers.size()))
        return;
    const int library = static_cast<int>(m_libraryIds[static_cast<std::size_t>(libraryIndex)]);
    const int number = m_bracketNumbers[static_cast<std::size_t>(bracketIndex)];
    const int count = Brackets::BracketCatalogue::GetTorqueCount(library, number);
    // The row is the torque's own index in the catalogue, which lets UpdateComponents choose the
    // row directly with GetTorkIndex.
    for (int t = 0; t < count; ++t)
        m_torqueCombo->addItem(FromUtf8(Brackets::BracketCatalogue::GetTorqueName(library, number, t)));
}

// The alignment mode button and the two jaw buttons are not in this list. UpdateComponents sets
// the state of the jaw buttons itself after calling this.
void BracketsTabWidget::DisableAll()
{
    m_column->DisableChart();
    for (QWidget* w : std::initializer_list<QWidget*> { m_useBracketCheck, m_attentionButton, m_bracketCombo,
             m_typeCombo, m_torqueCombo, m_angulationEdit, m_acceptButton, m_setCombo, m_xAxisCheck, m_yAxisCheck,
             m_zAxisCheck, m_distanceToEdgeEdit, m_generateXMLButton, m_usedBracketListButton, m_sendModelButton,
             m_applySetButton, m_putOffBracketsButton, m_saveXMLButton, m_loadXMLButton, m_resetButton,
             m_autoRotateCheck, m_showOnWireCheck, m_showStrippingCheck, m_checkCollisionsButton,
             m_arrangeOnWireButton, m_distanceToPreviousEdit, m_slotPlayEdit, m_refineButton, m_moveInButton,
             m_moveOutButton, m_copyPositionButton })
        w->setEnabled(false);
    // These two are also hidden, since they are shown just while a bracket is in refine mode and
    // not accepted; UpdateComponents brings them back in that case.
    m_moveInButton->setVisible(false);
    m_moveOutButton->setVisible(false);
}

// Without a scene the caption is the one for switching the mode on. Both a new study and a
// language change come through here, so the caption rule stands in one place.
void BracketsTabWidget::UpdateAlignmentModeButton()
{
    const Geometry::Geometry* scene = Scene();
    m_alignmentModeButton->setText(scene && Geometry::MeasuringOf(*scene).GetToothMeasurementMode() != 0
            ? tr("Turn off alignment mode")
            : tr("Point alignment mode"));
}

// Each caption names what a click will do next, so an accepted jaw reads as one to unaccept. Qt
// looks a translation up by context and exact source text, so both have to match the translation
// files.
void BracketsTabWidget::UpdateJawButtons()
{
    m_acceptUpperButton->setText(AreUpperBracketsAccepted()
            ? QCoreApplication::translate("QObject", "Unaccept upper brakcets")
            : QCoreApplication::translate("QObject", "Accept upper brakcets"));
    m_acceptLowerButton->setText(AreLowerBracketsAccepted()
            ? QCoreApplication::translate("QObject", "Unaccept lower brakcets")
            : QCoreApplication::translate("QObject", "Accept lower brakcets"));
}

// Works in layers: the chart and the commands for the whole model, then the wire and stripping
// controls, then those of the current bracket. Later steps override earlier ones, so the order
// counts: the apply button is enabled with its group and narrowed afterwards, and the DisableAll
// for the first model overrules what was enabled before it.
void BracketsTabWidget::UpdateComponents(Studies::Study* study)
{
    m_pStudy = study;
    Geometry::Geometry* scene = Scene();
    if (!study)
        m_positionHelper->hide();
    // The mode belongs to the model: another study or model may have it otherwise.
    UpdateAlignmentModeButton();
    // Row 0 of the set list is a prompt, so two rows mean that at least one library is there to
    // choose.
    const bool ready = scene && m_setCombo->count() >= 2;
    // Also while boxes are hidden or disabled: the focus they lose moves on to another number box,
    // whose focus-in must not choose its tooth.
    UpdatingScope updating(m_bUpdating);
    if (ready) {
        const int current = CurrentTooth();
        const bool measuring = Geometry::MeasuringOf(*scene).GetToothMeasurementMode() != 0;
        bool firstUsable = true;
        bool currentSeen = false;
        for (int i = 0; i < ToothChart::kTeeth; ++i) {
            MeasurementEdit* number = m_chart->GetNumberEdit(i);
            // The frame is taken off each number first; otherwise the tooth that was current
            // before would keep it.
            number->setStyleSheet(QString());
            const Brackets::ToothBracket* bracket
                = Geometry::AppliancesOf(*scene).GetToothBracket(number->GetId());
            // A tooth can be chosen when its bracket has a position, or in alignment mode, where
            // that position may still be missing. Without a bracket record it stays locked in both
            // cases. visibilityChangedSlot applies the same test for its warning.
            const bool usable = bracket && (bracket->IsPositionDefined() || measuring);
            // One usable tooth is enough for the commands that work on the whole model; the flag
            // keeps this from being repeated for the teeth after it.
            if (usable && firstUsable) {
                firstUsable = false;
                for (QWidget* w : std::initializer_list<QWidget*> { m_putOffBracketsButton, m_saveXMLButton,
                         m_loadXMLButton, m_applySetButton, m_setCombo, m_generateXMLButton,
                         m_usedBracketListButton, m_autoRotateCheck })
                    w->setEnabled(true);
                UpdateSendModelButton();
            }
            number->setEnabled(usable);
            m_chart->GetPictureEdit(i)->setEnabled(usable);
            if (number->GetId() == current) {
                number->setStyleSheet(QStringLiteral(
                    "border-width: 2px;border-color: rgb(255, 64, 64);background-image: none;"));
                m_chart->GetCurrentToothLabel()->setText(number->GetName());
                if (bracket) {
                    m_angulationEdit->SetValue(bracket->GetSettings().GetAngulation());
                    // Ticked only for a bracket seated and drawn on its crown: the list and the file hold it.
                    m_useBracketCheck->setChecked(bracket->IsUsedAndPositioned() && bracket->HasAllReferencePoints());
                    // Set just when the current tooth is in the chart and has a bracket record;
                    // the bracket controls further down stay locked without it.
                    currentSeen = true;
                }
            }
        }
        // Has to follow the loop, which may have enabled this button along with the others. Row 0
        // is the prompt and gives nothing to apply.
        m_applySetButton->setEnabled(m_setCombo->currentIndex() > 0);
        m_autoRotateCheck->setChecked(ApplicationSettings::ApplicationSettings::Instance().GetAutoRotateModelBracket());
        const bool onWires = Geometry::ParametersOf(*scene).GetParameters().bracketsOnWires;
        const bool separate = Geometry::ObjectSceneOf(scene)->HasSeparateTeeth();
        m_showOnWireCheck->setChecked(onWires);
        m_showOnWireCheck->setEnabled(separate);
        m_checkCollisionsButton->setEnabled(m_showOnWireCheck->isChecked() && onWires);
        m_arrangeOnWireButton->setEnabled(m_showOnWireCheck->isChecked() && onWires);
        m_showStrippingCheck->setChecked(Geometry::ParametersOf(*scene).GetParameters().strippingForAllTeeth);
        m_showStrippingCheck->setEnabled(separate);
        // The brackets are copied from another model of the same study, so there has to be a
        // second one.
        m_copyPositionButton->setEnabled(study->GetGeometryCount() > 1);

        if (const Brackets::ToothBracket* bracket = CurrentBracket()) {
            m_distanceToPreviousEdit->SetValue(bracket->GetDistanceToPrevious());
            m_slotPlayEdit->SetValue(bracket->GetSettings().slotPlay);
            const bool used = bracket->IsUsed();
            const bool accepted = bracket->IsAccepted();
            const bool refine = bracket->IsAfterPositioningMode();
            m_acceptButton->setText(accepted ? tr("Unaccept") : tr("Accept"));
            m_refineButton->setText(refine ? tr("Off refine") : tr("On refine"));
            const bool s = currentSeen;
            // The alignment mode's round ticks the bracket by itself when it seats it: its bracket is
            // chosen before that.
            const bool plain = s && (used || measuring) && !accepted && !refine;
            // A used bracket in refine mode that is not accepted locks this group but leaves the
            // next one open: its angulation can be changed and it can be moved in or out, but its
            // type, number and torque stay fixed.
            for (QWidget* w : std::initializer_list<QWidget*> { m_typeCombo, m_bracketCombo, m_torqueCombo,
                     m_distanceToEdgeEdit, m_attentionButton, m_xAxisCheck, m_yAxisCheck })
                w->setEnabled(plain);
            for (QWidget* w : std::initializer_list<QWidget*> { m_angulationEdit, m_zAxisCheck, m_refineButton,
                     m_moveInButton, m_moveOutButton })
                w->setEnabled(s && used && !accepted);
            // Does not look at acceptance: the same button takes the acceptance back, so it must
            // stay open on an accepted bracket.
            m_acceptButton->setEnabled(s && used);
            m_resetButton->setEnabled(s && used);
            m_distanceToPreviousEdit->setEnabled(s && used && onWires);
            m_slotPlayEdit->setEnabled(s && used && onWires);
            m_useBracketCheck->setEnabled(s);
            m_moveInButton->setVisible(refine && !accepted);
            m_moveOutButton->setVisible(refine && !accepted);
            // A value typed within 0.1 of the stored one stays as typed.
            const float distance = bracket->GetDistanceToEdge();
            // With 4.0 stored, a box showing 4.05 is left alone, while one showing 4.2 is set back
            // to 4.0.
            if (std::fabs(m_distanceToEdgeEdit->value() - double(distance)) > 0.1)
                m_distanceToEdgeEdit->SetValue(distance);
            // The order is fixed: FillBracketCombo reads the library row, and FillTorqueCombo
            // reads both the library row and the bracket row. Choosing a row before its list is
            // filled would be lost, since filling clears the list.
            m_typeCombo->setCurrentIndex(LibraryComboIndexOf(bracket->GetLibraryNr()));
            FillBracketCombo();
            m_bracketCombo->setCurrentIndex(BracketComboIndexOf(bracket->GetBracketNr()));
            FillTorqueCombo();
            m_torqueCombo->setCurrentIndex(bracket->GetTorkIndex());
            m_attentionButton->setChecked(bracket->GetSettings().attention);
            m_xAxisCheck->setChecked(bracket->IsXAxisShown());
            m_yAxisCheck->setChecked(bracket->IsYAxisShown());
            m_zAxisCheck->setChecked(bracket->IsZAxisShown());
            m_catalogText->setPlainText(
                FromUtf8(bracket->GetCatalogNr()) + QLatin1Char('\n') + FromUtf8(bracket->GetCatalogNrAdditonalInfo()));
        } else {
            for (QWidget* w : std::initializer_list<QWidget*> { m_typeCombo, m_attentionButton, m_bracketCombo,
                     m_torqueCombo, m_angulationEdit, m_acceptButton, m_xAxisCheck, m_yAxisCheck, m_zAxisCheck,
                     m_distanceToEdgeEdit, m_resetButton, m_refineButton, m_useBracketCheck })
                w->setEnabled(false);
        }
    } else {
        DisableAll();
    }
    // Runs in both cases, so the chart follows the chosen tooth numbering even while the controls
    // are locked.
    m_chart->ApplyNotation(ApplicationSettings::ApplicationSettings::Instance().GetToothNumbering(), CurrentTooth());
    // Brackets are edited on a later model than the one the study was made from.
    if (study && study->GetCurrentGeometryIndex() == 0)
        DisableAll();
    // The flag goes back to its value on entry, which is still true if a caller holds a scope of
    // its own.
    updating.Release();
    UpdateJawButtons();
    // The jaw buttons depend on the whole jaw and not on the current tooth, so they are set last,
    // whichever branch ran above.
    m_acceptUpperButton->setEnabled(HasUsedUpperBrackets());
    m_acceptLowerButton->setEnabled(HasUsedLowerBrackets());
}

// Changes texts and leaves the enabled states alone. The accept and refine buttons first get their
// plain captions, and the last lines correct them for the current bracket; that correction has to
// stay behind the plain captions.
void BracketsTabWidget::RetranslateUi()
{
    m_chart->GetCaption()->setText(tr("current bracket"));
    m_chart->RetranslateUi();
    m_bracketGroup->setTitle(tr("Brackets settings"));
    m_applyGroup->setTitle(tr("Apply brackets for all teeth"));
    m_generalGroup->setTitle(tr("General settings"));
    m_distanceToEdgeLabel->setText(tr("Distance to edge"));
    m_useBracketCheck->setText(tr("Use bracket"));
    m_typeLabel->setText(tr("Type:"));
    m_bracketLabel->setText(tr("Bracket:"));
    m_torqueLabel->setText(tr("Torque:"));
    m_angulationLabel->setText(tr("Ang. correction:"));
    m_catalogLabel->setText(tr("Catalog no:"));
    m_distanceToPreviousLabel->setText(tr("Distance to previous: "));
    m_slotPlayLabel->setText(tr("Slot play: "));
    m_resetButton->setText(tr("Reset bracket"));
    m_attentionButton->setText(QStringLiteral("!"));
    m_moveOutButton->setText(QStringLiteral("-"));
    m_moveInButton->setText(QStringLiteral("+"));
    m_setLabel->setText(tr("Selected set to apply: "));
    // Row 0 is the prompt and follows the language. The rows after it stand for libraries and keep
    // their text.
    if (m_setCombo->count() > 0)
        m_setCombo->setItemText(0, tr("Select library"));
    m_applySetButton->setText(tr("Apply selected set"));
    m_putOffBracketsButton->setText(QCoreApplication::translate("QLabel", "Put off brackets"));
    m_saveXMLButton->setText(QCoreApplication::translate("QLabel", "Save brackets position to XML"));
    m_loadXMLButton->setText(QCoreApplication::translate("QLabel", "Load brackets position from XML"));
    m_showOnWireCheck->setText(tr("Show brackets on wire"));
    m_showStrippingCheck->setText(tr("Show stripping for all teeth"));
    m_checkCollisionsButton->setText(tr("Check collisions between teeth"));
    m_arrangeOnWireButton->setText(tr("Arrangement of teeth on wire"));
    m_copyPositionButton->setText(tr("Copy position from another model"));
    m_autoRotateCheck->setText(tr("Auto rotate model"));
    m_xAxisCheck->setText(tr("Blue Axis"));
    m_yAxisCheck->setText(tr("Yellow Axis"));
    m_zAxisCheck->setText(tr("Red Axis"));
    m_generateXMLButton->setText(tr("Generate XML"));
    UpdateAlignmentModeButton();
    m_usedBracketListButton->setText(tr("Used bracket list"));
    m_acceptButton->setText(tr("Accept"));
    m_refineButton->setText(tr("On refine"));
    UpdateJawButtons();
    m_sendModelButton->setText(QCoreApplication::translate("QObject", "Send model to server!"));
    if (const Brackets::ToothBracket* bracket = CurrentBracket()) {
        if (bracket->IsAfterPositioningMode())
            m_refineButton->setText(tr("Off refine"));
        if (bracket->IsAccepted())
            m_acceptButton->setText(tr("Unaccept"));
    }
}

// Hiding ends early, once the study is told, the set-up step is put back and the helper is closed.
// Showing goes on to check the libraries, then stops if there is no scene, and finally checks the
// teeth.
void BracketsTabWidget::visibilityChangedSlot(bool visible)
{
    // The main window tells every tab but the one it shows that it is hidden; only a real change
    // moves the teeth.
    const bool changed = visible != IsTabVisible();
    TabVisibility::visibilityChangedSlot(visible);
    // The study is told at each call, while the set-up step below changes just on a real change of
    // visibility.
    if (m_pStudy)
        m_pStudy->SetBracketsTabActive(visible);
    // Brackets are placed on the teeth where the set-up puts them: a tooth whose bracket a round of
    // clicks measures would otherwise go back to its initial place under the cursor, and come back
    // when the next round forgets its points.
    if (changed && Scene())
        Geometry::SetSetupStepUnrecorded(*Scene(), visible ? 1000 : 0);
    if (!visible) {
        m_positionHelper->hide();
        return;
    }
    // The same count as in UpdateComponents: a lone prompt row means no library. The warning does
    // not end the method, and the work mode is still set.
    if (m_setCombo->count() < 2)
        UserDialogs::Current().ShowWarning(nullptr, tr("Warning!"),
            tr("Tooth brackets libraries are not installed. IPA will not work from this reason."));
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    Geometry::DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::Brackets);
    bool anyUsable = false;
    const bool measuring = Geometry::MeasuringOf(*scene).GetToothMeasurementMode() != 0;
    // One usable tooth settles the question, so the loop stops there; the warning appears when
    // none of the teeth passes.
    for (int i = 0; i < ToothChart::kTeeth && !anyUsable; ++i) {
        const Brackets::ToothBracket* bracket = Geometry::AppliancesOf(*scene).GetToothBracket(i);
        anyUsable = bracket && (bracket->IsPositionDefined() || measuring);
    }
    if (!anyUsable)
        UserDialogs::Current().ShowWarning(nullptr, tr("Warning!"),
            tr("Teeth do not have a measurements. IPA will not work from this reason."));
    // Sent last, so that whoever listens finds the work mode and the set-up step already in place.
    m_pStudy->GeometryChanged();
}

} // namespace Zelk::Components
