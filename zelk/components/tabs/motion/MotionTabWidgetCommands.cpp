// The motion tab's commands: each edits the current tooth's appliance through the scene, which
// notifies, and the main window's refresh brings the change back to the tab.
#include "zelk/components/tabs/motion/MotionTabWidget.h"

#include "zelk/components/tabframe/LibraryScopeDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/Motion.h"
#include "zelk/components/controls/ComboBox.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryJobLaunchers.h"
#include "zelk/geometry/MergeUpperJawWithMotions.h"
#include "zelk/geometry/MotionFitContext.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/UnplacedMotionMessage.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace Zelk::Components {

namespace {

// The appliance as it is now becomes one undo step.
void RecordMotion(Brackets::Motion& motion)
{
    // Has to run before the appliance is changed, since the command takes the settings as they
    // stand at this moment; called afterwards, it would record the new state and undo would bring
    // nothing back.
    History::HistoryManager::Instance().AddCommand(motion.NewSettingsCommand(nullptr));
}

// Back to its default seat, fitted anew, which seats the canine's bracket too: both go into set.
void ResetMotion(Geometry::Geometry& scene, int tooth, Brackets::Motion& motion, History::HistorySet& set)
{
    // The fit context writes its own undo entries into set, so set must outlive it. Callers make
    // sure the appliance's earlier settings are recorded in set before they call.
    Geometry::MotionFitContext fit(scene, tooth, &set);
    motion.Reset(fit.GetTooth(), fit.GetScene());
}

} // namespace

void MotionTabWidget::DistanseFromEdgeEditChangedSlot(double fValue)
{
    Geometry::Geometry* scene = Scene();
    if (m_bUpdating || !scene)
        return;
    // Placing comes before the warning because WarnIfNotPlaced reads the outcome from the
    // appliance itself.
    Geometry::AppliancesOf(*scene).PlaceToothMotion(CurrentTooth(), fValue);
    WarnIfNotPlaced(static_cast<float>(fValue));
}

void MotionTabWidget::WarnIfNotPlaced(float distance)
{
    const Brackets::Motion* motion = CurrentMotion();
    // An empty message means there is nothing to report, and it also stands for a tooth without an
    // appliance, so neither case opens a box.
    const QString message = motion ? Geometry::UnplacedMotionMessage(*motion, distance) : QString();
    if (!message.isEmpty())
        UserDialogs::Current().ShowWarning(this, tr("Warning!"), message);
}

void MotionTabWidget::UseMotionChangedSlot(int)
{
    Brackets::Motion* motion = CurrentMotion();
    if (m_bUpdating || !motion)
        return;
    // Recorded ahead of SetUsed so that undo returns to the former use. The value is then read
    // from the box, not from the signal's state argument.
    RecordMotion(*motion);
    motion->SetUsed(m_useCheck->isChecked(), true);
}

void MotionTabWidget::UseMotionSetChangedSlot(int index)
{
    Geometry::Geometry* scene = Scene();
    // A combo box reports -1 when it is emptied, and the upper bound keeps the lookup in
    // m_libraries within range.
    if (m_bUpdating || !scene || index < 0 || index >= static_cast<int>(m_libraries.size()))
        return;
    auto dialog = std::make_unique<LibraryScopeDialog>(
        this, "Select MotionBar set to:", "Replace MotionBar on:", "MotionBar position: ", QBoxLayout::TopToBottom);
    dialog->setMinimumHeight(0);
    dialog->setMaximumHeight(0);
    dialog->setMaximumWidth(dialog->width());
    const int library = m_libraries[static_cast<std::size_t>(index)];
    // The library and the tooth are fixed before the dialog opens, so the answer applies to what
    // was chosen when it was asked.
    const int tooth = CurrentTooth();
    if (!UserDialogs::Current().ExecDialog(dialog.get())) {
        // The refresh puts "Set: " back on the appliance's library.
        Geometry::NotificationsOf(*scene).NotifyGeometryChanged();
        Geometry::NotificationsOf(*scene).NotifyComponentsChanged();
    } else if (dialog->GetScope() == LibraryScopeDialog::Present) {
        // One step for the gesture: the library and the reset both go back with it.
        auto set = std::make_unique<History::HistorySet>();
        // The same set collects this change and a possible reset. The result tells whether the
        // library was really replaced, which decides below what still has to be recorded.
        const bool replaced = Geometry::AppliancesOf(*scene).SetSelectedMotionSet(library, set.get());
        Brackets::Motion* motion = CurrentMotion();
        const bool reset = dialog->IsDefaultPosition() && motion;
        if (reset) {
            // When the library was not replaced, the set does not yet hold the appliance's earlier
            // settings, so they are added before the reset alters them.
            if (!replaced)
                set->AddCommand(motion->NewSettingsCommand(set.get()));
            ResetMotion(*scene, tooth, *motion, *set);
        }
        // A set in which nothing happened is dropped by the unique_ptr, which spares the user an
        // undo step without effect. Otherwise release() gives the set up to the history manager.
        if (replaced || reset)
            History::HistoryManager::Instance().AddHistorySet(set.release());
    } else {
        const bool oneJaw = dialog->GetScope() == LibraryScopeDialog::OneJaw;
        // Tooth indices 0 to 15 are the upper jaw. With one jaw chosen and tooth 13 current, the
        // call below gets upper true and lower false; with tooth 21 it is the reverse; for all
        // molars both are true.
        const bool upper = tooth <= 15;
        ApplyLibrary(*scene, library, !oneJaw || upper, !oneJaw || !upper, dialog->IsDefaultPosition());
    }
    dialog.reset();
    // The lengths on offer depend on the appliance's library, so the type list is rebuilt after
    // each of the three outcomes.
    PrepareMotionsType();
}

void MotionTabWidget::UseMotionTypeChangedSlot(int index)
{
    Geometry::Geometry* scene = Scene();
    if (m_bUpdating || !scene || index < 0)
        return;
    // The item's data is the length in mm that PrepareMotionsType stored with it; the visible text
    // is just the pack's name for that length.
    Geometry::AppliancesOf(*scene).SetSelectedMotionType(m_typeCombo->itemData(index).toInt());
}

void MotionTabWidget::AngulationEditValueChangedSlot(double fValue)
{
    Geometry::Geometry* scene = Scene();
    if (m_bUpdating || !scene)
        return;
    Geometry::AppliancesOf(*scene).SetSelectedMotionAngulation(static_cast<float>(fValue));
}

void MotionTabWidget::AcceptMotionButtonClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    Brackets::Motion* motion = CurrentMotion();
    // Testing the appliance is enough for scene as well, because CurrentMotion returns null
    // without a scene. m_bUpdating is not needed here: setting the button's text or enabled state
    // does not emit clicked.
    if (!motion)
        return;
    RecordMotion(*motion);
    motion->SetAccepted(!motion->GetSettings().IsAccepted());
    Geometry::NotificationsOf(*scene).NotifyGeometryChanged();
    Geometry::NotificationsOf(*scene).NotifyComponentsChanged();
    Geometry::NotificationsOf(*scene).NotifyModified();
}

void MotionTabWidget::ResetMotionButtonClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    Brackets::Motion* motion = CurrentMotion();
    if (!motion)
        return;
    auto set = std::make_unique<History::HistorySet>();
    // The settings go into the set first, then the entries from the fit, so that a single undo
    // takes back the whole reset.
    set->AddCommand(motion->NewSettingsCommand(set.get()));
    ResetMotion(*scene, CurrentTooth(), *motion, *set);
    History::HistoryManager::Instance().AddHistorySet(set.release());
    // Comes after the reset and passes the distance the reset asks for, so the message compares
    // the new seat with the right value.
    WarnIfNotPlaced(Brackets::Motion::kResetDistanceToEdge);
}

void MotionTabWidget::XAxisChangedSlot(int)
{
    // The three axis slots write straight to the appliance and add no undo step. Their boxes are
    // labelled by colour: X is blue, Y yellow and Z red.
    Brackets::Motion* motion = CurrentMotion();
    if (!m_bUpdating && motion)
        motion->SetXAxisShown(m_xAxisCheck->isChecked());
}

void MotionTabWidget::YAxisChangedSlot(int)
{
    Brackets::Motion* motion = CurrentMotion();
    if (!m_bUpdating && motion)
        motion->SetYAxisShown(m_yAxisCheck->isChecked());
}

void MotionTabWidget::ZAxisChangedSlot(int)
{
    Brackets::Motion* motion = CurrentMotion();
    if (!m_bUpdating && motion)
        motion->SetZAxisShown(m_zAxisCheck->isChecked());
}

void MotionTabWidget::AutoRotateModelChangedSlot(int)
{
    if (m_bUpdating || !Scene())
        return;
    // This is a setting of the program, not of the scene, so it is saved at once and gets no undo
    // step.
    auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    settings.SetAutoRotateModelBracket(m_autoRotateCheck->isChecked());
    settings.SaveSettings();
}

void MotionTabWidget::ApplySelectedSetClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    const int k = m_libraryCombo->currentIndex();
    // Position 0 is the "Select library" prompt and -1 means no choice. The last position equals
    // the number of libraries: with three of them, k = 3 is valid and selects m_libraries[2].
    if (!scene || k <= 0 || k > static_cast<int>(m_libraries.size()))
        return;
    // Going back to the prompt triggers a refresh through ApplyMotionSetChangedSlot; k was copied
    // beforehand, so the choice is not lost.
    m_libraryCombo->setCurrentIndex(0);
    ApplyLibrary(*scene, m_libraries[static_cast<std::size_t>(k - 1)], true, true, true);
}

void MotionTabWidget::ApplyLibrary(Geometry::Geometry& scene, int library, bool upper, bool lower, bool defaults)
{
    std::wstring errors;
    // The job collects its complaints in one string, so failures on several molars are shown in a
    // single box.
    Geometry::GeometryJobLaunchers::ApplyMotionSetToAllTeeth(scene, library, upper, lower, defaults, nullptr, &errors);
    if (!errors.empty())
        UserDialogs::Current().ShowCritical(nullptr, tr("Error"), QString::fromStdWString(errors));
}

void MotionTabWidget::ExportMotionButtonClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::MergeUpperJawWithMotions(*scene);
}

void MotionTabWidget::DistanseToPreviousEditValueChangedSlot(double fValue)
{
    Geometry::Geometry* scene = Scene();
    if (m_bUpdating || !scene)
        return;
    // Moves the tooth's bracket, not its motion appliance, though the tooth is the one chosen on
    // this tab.
    Geometry::AppliancesOf(*scene).PlaceToothBracket(CurrentTooth(), fValue);
}

} // namespace Zelk::Components
