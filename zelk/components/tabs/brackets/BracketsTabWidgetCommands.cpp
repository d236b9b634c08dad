// The IPA tab's commands on the current tooth's bracket, the jaws' acceptance and the send rule.
#include "zelk/components/tabs/brackets/BracketsTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/ToothEdit.h"
#include "zelk/components/tabframe/FloatingOpacity.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabframe/WindowPlacement.h"
#include "zelk/components/tabs/brackets/BracketPositionHelper.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/GeometryToothMeasurementPicks.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

#include <cmath>

namespace Zelk::Components {

// Carries out the user's commands on the bracket of the tooth now picked in the scene, and decides
// when the model may be sent. Methods look up the scene, tooth and bracket anew at each call and
// keep no pointer between calls, so a missing study or bracket ends a command early. Changes go
// either through the scene's appliances or straight to the bracket, and some are followed by
// notifications so that the views catch up. Slots that react to edits return while m_bUpdating is
// set. The jaw helpers share one numbering, 0 to 15 for upper teeth and 16 to 31 for lower.
Geometry::Geometry* BracketsTabWidget::Scene() const { return m_pStudy ? m_pStudy->GetCurrentGeometry() : nullptr; }

// Gives -1 when there is no scene. Otherwise the scene's pickedTooth comes back without a range
// check, so code that needs a valid index tests it first, as CurrentToothObject does.
int BracketsTabWidget::CurrentTooth() const
{
    const Geometry::Geometry* scene = Scene();
    return scene ? Geometry::ParametersOf(*scene).GetParameters().pickedTooth : -1;
}

Brackets::ToothBracket* BracketsTabWidget::CurrentBracket() const
{
    const Geometry::Geometry* scene = Scene();
    return scene ? Geometry::AppliancesOf(*scene).GetToothBracket(CurrentTooth()) : nullptr;
}

Geometry::GeometryObject* BracketsTabWidget::CurrentToothObject() const
{
    const Geometry::Geometry* scene = Scene();
    const int tooth = CurrentTooth();
    // The range test must come before the cast: -1 as an unsigned value would be 4294967295. No
    // scene and any tooth outside 0 to 31 both give null.
    return scene && tooth >= 0 && tooth < 32
        ? Geometry::ItemsOf(*scene).GetToothObjectOrJaw(static_cast<unsigned>(tooth))
        : nullptr;
}

// The one rule for which brackets matter to acceptance and sending: placed, in use and taken from
// a library numbered above 0. Null is allowed and does not count, so callers pass lookups in
// directly.
bool BracketsTabWidget::IsCounted(const Brackets::ToothBracket* bracket)
{
    return bracket && bracket->IsPositionDefined() && bracket->IsUsed() && bracket->GetLibraryNr() > 0;
}

// Both ends of the range are included. The search stops at the first counted bracket.
bool BracketsTabWidget::HasCounted(int first, int last) const
{
    const Geometry::Geometry* scene = Scene();
    if (!scene)
        return false;
    for (int i = first; i <= last; ++i)
        if (IsCounted(Geometry::AppliancesOf(*scene).GetToothBracket(i)))
            return true;
    return false;
}

// Brackets that do not count are passed over, so a range without any counted bracket gives true.
// Ask HasCounted as well where "nothing to accept" must be told apart from "all accepted". A
// missing scene gives false.
bool BracketsTabWidget::AreAccepted(int first, int last) const
{
    const Geometry::Geometry* scene = Scene();
    if (!scene)
        return false;
    for (int i = first; i <= last; ++i) {
        const Brackets::ToothBracket* bracket = Geometry::AppliancesOf(*scene).GetToothBracket(i);
        if (IsCounted(bracket) && !bracket->IsAccepted())
            return false;
    }
    return true;
}

bool BracketsTabWidget::HasUsedUpperBrackets() const { return HasCounted(0, 15); }
bool BracketsTabWidget::HasUsedLowerBrackets() const { return HasCounted(16, 31); }
bool BracketsTabWidget::AreUpperBracketsAccepted() const { return AreAccepted(0, 15); }
bool BracketsTabWidget::AreLowerBracketsAccepted() const { return AreAccepted(16, 31); }

// The lenient send rule: one counted and accepted bracket is enough. With three counted brackets
// of which two are accepted, this enables the button, while UpdateSendModelButtonAllAccepted
// disables it. Without a scene the button is left as it was.
bool BracketsTabWidget::UpdateSendModelButton()
{
    const Geometry::Geometry* scene = Scene();
    if (!scene)
        return false;
    // Every tooth index, not just as many as there are records: a model with only lower teeth
    // cut out has its records at 16 and above.
    bool any = false;
    // The condition on any ends the loop at the first hit; without it a later bracket that is not
    // accepted would overwrite the result.
    for (int i = 0; i < 32 && !any; ++i) {
        const Brackets::ToothBracket* bracket = Geometry::AppliancesOf(*scene).GetToothBracket(i);
        any = IsCounted(bracket) && bracket->IsAccepted();
    }
    m_sendModelButton->setEnabled(any);
    m_sendModelButton->setText(QCoreApplication::translate("QObject", "Send model to server!"));
    return any;
}

// The strict send rule, over both jaws at once: a single counted bracket that is not accepted
// disables the button.
bool BracketsTabWidget::UpdateSendModelButtonAllAccepted()
{
    const Geometry::Geometry* scene = Scene();
    if (!scene)
        return false;
    m_sendModelButton->setText(QCoreApplication::translate("QObject", "Send model to server!"));
    const bool all = AreAccepted(0, 31);
    m_sendModelButton->setEnabled(all);
    return all;
}

// Makes the tooth current for the commands below. The scene is dereferenced without a test, so
// callers check Scene() first, as both focus slots do.
void BracketsTabWidget::ChooseTooth(int toothIndex)
{
    Geometry::Geometry* scene = Scene();
    Geometry::DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::Brackets);
    Geometry::AppliancesOf(*scene).SelectTooth(toothIndex);
    {
        // The inner block limits the life of the change object to this one setting, so that
        // nothing done after it falls under the same change.
        History::HistorySet notUndone; // shown with the tooth, no undo step of its own
        Geometry::ParameterChange change(Geometry::ParametersOf(*scene), &notUndone);
        Geometry::ParametersOf(*scene).SetBracketsShown(true);
    }
    // The combos are filled here only while no bracket numbers are held; later tooth choices skip
    // this, and the callers do their own refreshing.
    if (m_bracketNumbers.empty()) {
        FillBracketCombo();
        UpdateComponents(m_pStudy);
        FillTorqueCombo();
    }
}

// The edit's id serves as the tooth index, so each measurement edit must carry the index of its
// tooth.
void BracketsTabWidget::EditFocusInSlot(MeasurementEdit* pEdit)
{
    if (m_bUpdating || !pEdit || !IsTabVisible() || !Scene())
        return;
    ChooseTooth(pEdit->GetId());
    m_pStudy->GeometryChanged();
    UpdateComponents(m_pStudy);
}

void BracketsTabWidget::EditFocusInSlot(ToothEdit* pEdit)
{
    if (m_bUpdating || !pEdit || !IsTabVisible() || !Scene())
        return;
    // Holding Shift while the edit takes the focus switches the axis handles on; taking the focus
    // without it switches them off again.
    Geometry::DisplayOf(*Scene()).SetBracketAxisHandles(
        QApplication::keyboardModifiers() & Qt::ShiftModifier);
    ChooseTooth(pEdit->GetToothIndex());
    // The helper window is placed and given its shortcuts before it is shown, and only after the
    // tooth has been chosen.
    WindowPlacement::OnFirstShow(m_positionHelper, GetMainWindow());
    FloatingOpacity::ShareShortcuts(m_positionHelper, GetMainWindow());
    m_positionHelper->show();
    m_pStudy->GeometryChanged();
}

// The distance is placed first and checked afterwards, so the warning informs the user but does
// not hold the value back.
void BracketsTabWidget::DistanseEditChangedSlot(double fValue)
{
    if (m_bUpdating || !Scene())
        return;
    Geometry::AppliancesOf(*Scene()).PlaceToothBracket(CurrentTooth(), fValue);
    WarnIfBeyondCut(static_cast<float>(fValue));
}

// An empty message means there is nothing to warn about; a missing bracket is treated the same
// way.
void BracketsTabWidget::WarnIfBeyondCut(float distance)
{
    const Brackets::ToothBracket* bracket = CurrentBracket();
    const QString message = bracket ? Geometry::GeometryMeasurements::BracketBeyondCutMessage(*bracket, distance) : QString();
    if (!message.isEmpty())
        UserDialogs::Current().ShowWarning(this, tr("Warning!"), message);
}

void BracketsTabWidget::AngulationEditValueChangedSlot(double fValue)
{
    if (m_bUpdating || !Scene())
        return;
    Geometry::AppliancesOf(*Scene()).SetSelectedBracketAngulation(static_cast<float>(fValue));
}

void BracketsTabWidget::DistanseToPreviousEditValueChangedSlot(double fValue)
{
    if (m_bUpdating || !Scene())
        return;
    Geometry::AppliancesOf(*Scene()).SetSelectedBracketDistanceToPrevious(
        static_cast<float>(fValue));
}

void BracketsTabWidget::Param2EditValueChangedSlot(double fValue)
{
    if (m_bUpdating || !Scene())
        return;
    Geometry::AppliancesOf(*Scene()).SetSelectedBracketParam2(static_cast<float>(fValue));
}

void BracketsTabWidget::Param3EditValueChangedSlot(double fValue)
{
    if (m_bUpdating || !Scene())
        return;
    Geometry::AppliancesOf(*Scene()).SetSelectedBracketParam3(static_cast<float>(fValue));
}

// The sign of the step depends on the jaw, because the distance is measured to the tooth's edge
// and the jaws face each other. From a distance of 4.0, a value of 0.5 gives 4.5 on an upper tooth
// and 3.5 on a lower one.
void BracketsTabWidget::BracketMoveUpDown(float value)
{
    Brackets::ToothBracket* bracket = CurrentBracket();
    const Geometry::GeometryObject* tooth = CurrentToothObject();
    if (!bracket || !tooth)
        return;
    // Read once before placing: the warning below must test the distance that was asked for, not
    // one computed from the bracket's new position.
    const float d = bracket->GetDistanceToEdge();
    const bool upper = Geometry::GeometryObjectTypes::IsUpperJawType(static_cast<int>(tooth->GetType()));
    Geometry::AppliancesOf(*Scene()).PlaceToothBracket(CurrentTooth(), upper ? d + value : d - value);
    WarnIfBeyondCut(upper ? d + value : d - value);
}

// Turns a length into a share of the distance between reference points 0 and 1, since the centre
// is kept in that relative measure. With the points 4.0 apart, a value of 0.2 is a step of 0.05: a
// centre of 0.50 becomes 0.55 on an upper tooth and 0.45 on a lower one.
void BracketsTabWidget::BracketMoveLeftRight(float value)
{
    Brackets::ToothBracket* bracket = CurrentBracket();
    const Geometry::GeometryObject* tooth = CurrentToothObject();
    if (!bracket || !tooth)
        return;
    const Math::Vector between(bracket->GetReferencePoint(0) - bracket->GetReferencePoint(1));
    const float length = between.Length();
    // Coincident width points give no measure for the step.
    if (!(length > 0.0f) || !std::isfinite(length))
        return;
    const float step = value / length;
    const bool upper = Geometry::GeometryObjectTypes::IsUpperJawType(static_cast<int>(tooth->GetType()));
    const float centre = bracket->GetSettings().mesialDistalCenter + (upper ? step : -step);
    const Brackets::ToothSurface surface = Geometry::GetToothSurface(*tooth);
    bracket->SetMesialDistalCenter(&surface, centre);
}

// The value is added to the present angulation, so repeated calls add up. With a tooth object the
// angulation is set against its surface; without one only the number is set.
void BracketsTabWidget::BracketRotate(float value)
{
    Brackets::ToothBracket* bracket = CurrentBracket();
    if (!bracket)
        return;
    const Geometry::GeometryObject* tooth = CurrentToothObject();
    const float angulation = bracket->GetSettings().GetAngulation() + value;
    if (tooth) {
        const Brackets::ToothSurface surface = Geometry::GetToothSurface(*tooth);
        bracket->SetAngulation(surface, angulation);
    } else {
        bracket->SetAngulation(angulation);
    }
    Geometry::AppliancesOf(*Scene()).PlaceToothBracket(CurrentTooth(), 0.0);
}

// A toggle: a second click withdraws the acceptance. The send button is then judged by the lenient
// rule, so it stays enabled while another counted bracket is accepted.
void BracketsTabWidget::AcceptBracketButtonClickedSlot()
{
    if (!m_pStudy)
        return;
    if (Brackets::ToothBracket* bracket = CurrentBracket())
        bracket->SetAccepted(!bracket->IsAccepted());
    UpdateSendModelButton();
}

// Writes one and the same state to every used bracket in the range, both ends included, so a jaw
// with mixed states comes out uniform.
void BracketsTabWidget::AcceptJaw(int first, int last, bool accepted)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    for (int i = first; i <= last; ++i)
        if (Brackets::ToothBracket* bracket = Geometry::AppliancesOf(*scene).GetToothBracket(i);
            bracket && bracket->IsUsed())
            bracket->SetAccepted(accepted);
}

// With five counted brackets and three accepted, the jaw is not yet accepted, so the click accepts
// all its used brackets. The next click finds them all accepted and withdraws them together.
void BracketsTabWidget::AcceptUpperClickedSlot() { AcceptJaw(0, 15, !AreUpperBracketsAccepted()); }

void BracketsTabWidget::AcceptLowerClickedSlot() { AcceptJaw(16, 31, !AreLowerBracketsAccepted()); }

void BracketsTabWidget::AcceptAllClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    for (int i = 0; i < 32; ++i)
        if (Brackets::ToothBracket* bracket = Geometry::AppliancesOf(*scene).GetToothBracket(i))
            bracket->SetAccepted(!bracket->IsAccepted());
}

// Flips the mode. The surface is a local of its branch and is passed by address, so the call has
// to stay inside that branch; without a tooth object null is passed instead.
void BracketsTabWidget::AfterPositionModeClickedSlot()
{
    Brackets::ToothBracket* bracket = CurrentBracket();
    if (!bracket)
        return;
    const Geometry::GeometryObject* tooth = CurrentToothObject();
    if (tooth) {
        const Brackets::ToothSurface surface = Geometry::GetToothSurface(*tooth);
        bracket->SetAfterPositioningMode(!bracket->IsAfterPositioningMode(), &surface);
    } else {
        bracket->SetAfterPositioningMode(!bracket->IsAfterPositioningMode(), nullptr);
    }
    Geometry::NotificationsOf(*Scene()).NotifyComponentsChanged();
    Geometry::NotificationsOf(*Scene()).NotifyGeometryChanged();
}

void BracketsTabWidget::AttentionClickedSlot()
{
    if (m_bUpdating)
        return;
    if (Brackets::ToothBracket* bracket = CurrentBracket())
        bracket->SetAttention(!bracket->GetSettings().attention);
}

void BracketsTabWidget::ApplyBracketSetChangedSlot(int)
{
    if (m_bUpdating || !m_pStudy)
        return;
    UpdateComponents(m_pStudy);
}

// The state is read from the check box, not from the signal's argument, and saved at once, so the
// choice does not wait for another save of the settings.
void BracketsTabWidget::AutoRotateModelChangedSlot(int)
{
    if (m_bUpdating || !m_pStudy)
        return;
    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    settings.SetAutoRotateModelBracket(m_autoRotateCheck->isChecked());
    settings.SaveSettings();
}

void BracketsTabWidget::DoToothMeasurement()
{
    if (!m_pStudy)
        return;
    if (Geometry::Geometry* scene = Scene()) {
        // Any mode other than 0 counts as on: 0 becomes 1, and everything else goes back to 0.
        const bool on = Geometry::MeasuringOf(*scene).GetToothMeasurementMode() == 0;
        Geometry::MeasuringOf(*scene).SetToothMeasurementMode(on ? 1 : 0);
        // A tooth chosen before the mode came on takes its points from now on.
        if (on) {
            Geometry::AppliancesOf(*scene).StartToothAlignment();
            // The mode fills the bracket settings: the user sees them fill.
            m_bracketGroup->SetExpanded(true);
        }
        UpdateAlignmentModeButton();
    }
    m_pStudy->ComponentsChanged();
    m_pStudy->GeometryChanged();
}

// Proposes the study's own file name with the extension .xml. An empty path means the user
// cancelled, and nothing is then changed or written.
void BracketsTabWidget::GenerateXMLClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    const std::wstring name = Utils::FileUtils::ChangeExtension(Utils::FileUtils::GetFileName(m_pStudy->GetStudyPath()), L".xml");
    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    const QString path = UserDialogs::Current().GetSaveFileName(this, tr("Save brackets XML as"),
        QString::fromStdWString(settings.GetOpenPath() + name), tr("XML files (*.xml)"));
    if (path.isEmpty())
        return;
    // Stored before the export, so the chosen folder is remembered even if writing fails.
    settings.SetWorkingDirectory(Utils::FileUtils::GetDirectory(path.toStdWString()));
    if (!Geometry::AppliancesOf(*scene).ProduceBracketsXml(path.toStdWString()))
        UserDialogs::Current().ShowCritical(this, tr("Export error"), tr("Error during file export"));
}

// ---- Edit slots of the current bracket ----

void BracketsTabWidget::UseBracketChangedSlot(int)
{
    if (m_bUpdating)
        return;
    if (Brackets::ToothBracket* bracket = CurrentBracket())
        bracket->SetUsed(m_useBracketCheck->isChecked(), nullptr, true);
}

void BracketsTabWidget::UseBracketNrChangedSlot(int index)
{
    if (m_bUpdating || !m_pStudy)
        return;
    // The row number is only a position in m_bracketNumbers, so the combo's rows must keep the
    // order of that list. The test also turns away -1, which a Qt combo box reports when no row is
    // selected.
    if (Geometry::Geometry* scene = Scene(); scene && index >= 0 && index < static_cast<int>(m_bracketNumbers.size()))
        Geometry::AppliancesOf(*scene).SetSelectedBracketNumber(
            m_bracketNumbers[static_cast<std::size_t>(index)]);
    // Comes after the number has been handed over, and also runs when the index was refused.
    FillTorqueCombo();
}

// Here the row itself is the torque index, with no list in between, so the torque combo's rows
// must stand in torque order.
void BracketsTabWidget::UseBracketTorkChangedSlot(int index)
{
    if (m_bUpdating || !Scene() || index < 0)
        return;
    Geometry::AppliancesOf(*Scene()).SetSelectedBracketTorque(index);
}

void BracketsTabWidget::XAxisChangedSlot(int)
{
    if (m_bUpdating)
        return;
    if (Brackets::ToothBracket* bracket = CurrentBracket())
        bracket->SetXAxisShown(m_xAxisCheck->isChecked());
}

void BracketsTabWidget::YAxisChangedSlot(int)
{
    if (m_bUpdating)
        return;
    if (Brackets::ToothBracket* bracket = CurrentBracket())
        bracket->SetYAxisShown(m_yAxisCheck->isChecked());
}

void BracketsTabWidget::ZAxisChangedSlot(int)
{
    if (m_bUpdating)
        return;
    if (Brackets::ToothBracket* bracket = CurrentBracket())
        bracket->SetZAxisShown(m_zAxisCheck->isChecked());
}

void BracketsTabWidget::SlotPlayEditValueChangedSlot(double fValue)
{
    if (m_bUpdating)
        return;
    if (Brackets::ToothBracket* bracket = CurrentBracket())
        bracket->SetSlotPlay(static_cast<float>(fValue), true);
}

// Lowers the offset by the step from the settings: 0.30 with a step of 0.05 becomes 0.25. The
// notifications go out whether or not the move was refused.
void BracketsTabWidget::MoveInClickedSlot()
{
    Brackets::ToothBracket* bracket = CurrentBracket();
    const Geometry::GeometryObject* tooth = CurrentToothObject();
    if (!bracket || !tooth)
        return;
    const float step = ApplicationSettings::ApplicationSettings::Instance().GetOffsetStep();
    const Brackets::ToothSurface surface = Geometry::GetToothSurface(*tooth);
    // Refused when a critical point would come too near the tooth.
    bracket->SetOffsetAfterPositioning(surface, bracket->GetOffsetAfterPositioning() - step, false);
    Geometry::NotificationsOf(*Scene()).NotifyComponentsChanged();
    Geometry::NotificationsOf(*Scene()).NotifyGeometryChanged();
}

void BracketsTabWidget::MoveOutClickedSlot()
{
    Brackets::ToothBracket* bracket = CurrentBracket();
    const Geometry::GeometryObject* tooth = CurrentToothObject();
    if (!bracket || !tooth)
        return;
    const float step = ApplicationSettings::ApplicationSettings::Instance().GetOffsetStep();
    const Brackets::ToothSurface surface = Geometry::GetToothSurface(*tooth);
    // Outwards the value stays even when the check fails, so it is recorded first in every case.
    bracket->AddSettingsToHistory(nullptr, History::kStateAndSeat);
    {
        // The state was recorded just above, so the change itself runs unrecorded and one click
        // does not leave two history entries. The block ends the scope before the notifications go
        // out.
        const History::GestureScope unrecorded(History::kUnrecorded);
        bracket->SetOffsetAfterPositioning(surface, bracket->GetOffsetAfterPositioning() + step, true);
    }
    Geometry::NotificationsOf(*Scene()).NotifyComponentsChanged();
    Geometry::NotificationsOf(*Scene()).NotifyGeometryChanged();
}

void BracketsTabWidget::ResetBracketButtonClickedSlot()
{
    Brackets::ToothBracket* bracket = CurrentBracket();
    const Geometry::GeometryObject* tooth = CurrentToothObject();
    if (!bracket || !tooth)
        return;
    bracket->ResetBracket(Geometry::GetToothSurface(*tooth), nullptr);
    Geometry::NotificationsOf(*Scene()).NotifyComponentsChanged();
    Geometry::NotificationsOf(*Scene()).NotifyGeometryChanged();
    // A reset can alter what IsCounted and the acceptance test look at, so the send button is
    // judged again.
    UpdateSendModelButton();
}

void BracketsTabWidget::OnSendModelOnServerPushButtonClicked() { emit SendModelOnServer(); }

} // namespace Zelk::Components
