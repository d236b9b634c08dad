// The IPA tab's commands on many brackets at once: library sets, taking brackets off, the teeth on
// the wires, stripping of all teeth, and copying the brackets of another model.
#include "zelk/components/tabs/brackets/BracketsTabWidget.h"

#include "zelk/components/tabframe/LibraryScopeDialog.h"

#include "zelk/arches/Arch.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/controls/ComboBox.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryJobLaunchers.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandToothBracketEntry.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneArches.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/geometry/TeethOnWire.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/ModelLetter.h"
#include "zelk/studies/Study.h"

#include "related_projects/wirehub/WireHub.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace Zelk::Components {

namespace {

// The brackets shown or hidden with the library's own step, no undo step of their own.
void ShowBracketsUnrecorded(Geometry::Geometry& scene, bool shown)
{
    // This set takes the place of a real undo step: it is never handed to the HistoryManager and
    // goes away on return. It is declared before the change that points to it, so it is destroyed
    // after that change.
    History::HistorySet notUndone;
    Geometry::ParameterChange change(Geometry::ParametersOf(scene), &notUndone);
    Geometry::ParametersOf(scene).SetBracketsShown(shown);
}

} // namespace

// The index is a row of the type list and so an index into m_libraryIds. The dialog then decides
// how far the new library reaches: the current bracket, its jaw, or both jaws.
void BracketsTabWidget::UseBracketSetChangedSlot(int index)
{
    // Comes before the check of the flag, so the bracket list matches the library even when the
    // program itself set the row. The flag is back at its earlier value when this returns, so the
    // check still works.
    FillBracketCombo();
    if (m_bUpdating)
        return;
    Geometry::Geometry* scene = Scene();
    if (!scene || index < 0 || index >= static_cast<int>(m_libraryIds.size()))
        return;
    auto dialog = std::make_unique<LibraryScopeDialog>(
        this, "Select brackets set to:", "Replace bracket on:", "Bracket position: ", QBoxLayout::LeftToRight);
    dialog->setFixedHeight(dialog->sizeHint().height());
    dialog->setMaximumWidth(dialog->sizeHint().width());
    // On cancel the list already shows the new row although no bracket has changed. Both
    // notifications go out so that listeners can read the model again.
    if (!UserDialogs::Current().ExecDialog(dialog.get())) {
        Geometry::NotificationsOf(*scene).NotifyGeometryChanged();
        Geometry::NotificationsOf(*scene).NotifyComponentsChanged();
        return;
    }
    const int library = static_cast<int>(m_libraryIds[static_cast<std::size_t>(index)]);
    const bool defaults = dialog->IsDefaultPosition();
    if (dialog->GetScope() == LibraryScopeDialog::Present) {
        // The library is set before the reset below, so that the reset works on the bracket of the
        // new library. If the default position is not asked for, the method ends after this call.
        Geometry::AppliancesOf(*scene).SetSelectedBracketLibrary(library);
        Brackets::ToothBracket* bracket = CurrentBracket();
        const Geometry::GeometryObject* tooth = CurrentToothObject();
        if (defaults && bracket && tooth) {
            bracket->ResetBracket(Geometry::GetToothSurface(*tooth), nullptr);
            Geometry::NotificationsOf(*scene).NotifyComponentsChanged();
            Geometry::NotificationsOf(*scene).NotifyGeometryChanged();
        }
    } else {
        // Teeth 0 to 15 are the upper jaw. With one jaw chosen and tooth 20 current, upper is
        // false: the first switch becomes false and the second true, so just the lower jaw
        // changes. With both jaws chosen, both switches are true whatever the tooth.
        const bool oneJaw = dialog->GetScope() == LibraryScopeDialog::OneJaw;
        const bool upper = CurrentTooth() <= 15;
        Geometry::GeometryJobLaunchers::ApplyBracketLibraryToAllTeeth(
            *scene, library, !oneJaw || upper, !oneJaw || !upper, defaults, nullptr);
    }
}

void BracketsTabWidget::OnSelectedSetChangedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (m_bUpdating || !scene)
        return;
    const int index = m_setCombo->currentIndex();
    // Row 0 is the prompt, so row n stands for m_libraryIds[n - 1]. With three libraries rows 1 to
    // 3 are valid and row 3 gives entry 2, which is why the upper test allows the size itself.
    if (index <= 0 || index > static_cast<int>(m_libraryIds.size()))
        return;
    Geometry::GeometryJobLaunchers::ApplyBracketLibraryToAllTeeth(
        *scene, static_cast<int>(m_libraryIds[static_cast<std::size_t>(index - 1)]), true, true, true, nullptr);
    // Back to the prompt, so the same set can be picked again. Should this change lead back into
    // the slot, row 0 is turned away above.
    m_setCombo->setCurrentIndex(0);
    ShowBracketsUnrecorded(*scene, true);
}

void BracketsTabWidget::PutOffBrackets()
{
    Geometry::Geometry* scene = Scene();
    if (m_bUpdating || !scene)
        return;
    // Library 0 is no library: every placed bracket goes out of use.
    Geometry::GeometryJobLaunchers::ApplyBracketLibraryToAllTeeth(*scene, 0, true, true, true, nullptr);
    m_setCombo->setCurrentIndex(0);
    // The counterpart of applying a set, which ends by showing the brackets.
    ShowBracketsUnrecorded(*scene, false);
}

void BracketsTabWidget::PutOnWireCheckCollisionsClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (m_bUpdating || !scene)
        return;
    // The current progress is read and written back, so just the text of the job changes.
    Geometry::RecordsOf(*scene).SetJobTextAndProgress(
        Geometry::RecordsOf(*scene).GetProgress(), tr("Checking collisions between teeth").toStdWString());
    Geometry::AppliancesOf(*scene).PutOnWire(true, false, nullptr);
}

void BracketsTabWidget::PutOnWireCheckCollisionsResetPositionClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (m_bUpdating || !scene)
        return;
    Geometry::RecordsOf(*scene).SetJobTextAndProgress(
        Geometry::RecordsOf(*scene).GetProgress(), tr("Checking collisions between teeth").toStdWString());
    // Differs from the command without reset in the second argument of PutOnWire alone, which is
    // false there.
    Geometry::AppliancesOf(*scene).PutOnWire(true, true, nullptr);
}

// The state is read from the box and not from the argument. Permission is asked for when brackets
// go onto the wires; taking them off needs none.
void BracketsTabWidget::ShowBracketOnWireChangedSlot(int)
{
    Geometry::Geometry* scene = Scene();
    if (m_bUpdating || !scene)
        return;
    if (m_showOnWireCheck->isChecked()) {
        // A jaw without an arch counts as permitted and cannot block the other one. If the upper
        // wire is refused and there is no lower arch, lower is true and the message names the
        // upper wire.
        const bool upper = !Geometry::ArchesOf(*scene).GetUpperArch()
            || GetAcceptWireByWirehub(Geometry::ArchesOf(*scene).GetUpperArch()->GetWireID());
        const bool lower = !Geometry::ArchesOf(*scene).GetLowerArch()
            || GetAcceptWireByWirehub(Geometry::ArchesOf(*scene).GetLowerArch()->GetWireID());
        // One refused wire is enough to stop the command for both jaws.
        if (!upper || !lower) {
            const QString text = !upper && !lower
                ? tr("Can not put brackets on wires because this wires has no permision")
                : !upper ? tr("Can not put brackets on upper wire because this wire has no permision")
                         : tr("Can not put brackets on lower wire because this wire has no permision");
            UserDialogs::Current().ShowCritical(nullptr, tr("Can not put brackets on wire"), text);
            return;
        }
    }
    Geometry::SetBracketsOnWires(*scene, m_showOnWireCheck->isChecked(), nullptr);
}

void BracketsTabWidget::ShowStrippingForAllTeethSlot(int state)
{
    if (m_bUpdating || !m_pStudy)
        return;
    if (Geometry::Geometry* scene = Scene()) {
        // The collisions are calculated for each tooth before the display is switched on.
        // Switching it off skips that work, and items that are not teeth are passed over.
        if (state != 0)
            for (Geometry::Moveable* item : Geometry::ItemsOf(*scene).GetObjects())
                if (auto* object = dynamic_cast<Geometry::GeometryObject*>(item); object && object->IsTooth())
                    Geometry::ItemsOf(*scene).CalculateToothCollisions(object);
        Geometry::ParametersOf(*scene).SetStrippingForAllTeeth(state != 0);
    }
    m_pStudy->GeometryChanged();
}

void BracketsTabWidget::CopyPoistionFrom()
{
    if (!m_pStudy)
        return;
    Geometry::Geometry* target = Scene();
    // The dialog has no parent, so the pointer owns it. The widgets made with new below are its
    // children and are deleted with it.
    auto dialog = std::make_unique<QDialog>(nullptr);
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addWidget(new QLabel(tr("Copy from:"), dialog.get()));
    auto* models = new QComboBox(dialog.get());
    // Each row carries the model's index as its data, because leaving out the current model shifts
    // the rows. With three models and model 1 current, rows 0 and 1 stand for models 0 and 2.
    for (unsigned n = 0; n < m_pStudy->GetGeometryCount(); ++n)
        if (n != m_pStudy->GetCurrentGeometryIndex())
            if (const Geometry::Geometry* model = m_pStudy->GetGeometry(n))
                models->addItem(Studies::ModelLetter(int(n)) + QLatin1Char(' ')
                        + QString::fromStdWString(Geometry::RecordsOf(*model).GetName()),
                    n);
    layout->addWidget(models);
    auto* copy = new QPushButton(tr("Copy"), dialog.get());
    copy->setEnabled(models->count() > 0);
    auto* cancel = new QPushButton(tr("Cancel"), dialog.get());
    connect(copy, &QPushButton::clicked, dialog.get(), &QDialog::accept);
    connect(cancel, &QPushButton::clicked, dialog.get(), &QDialog::reject);
    layout->addWidget(copy);
    layout->addWidget(cancel);
    if (!UserDialogs::Current().ExecDialog(dialog.get()) || !target || models->currentIndex() < 0)
        return;
    const Geometry::Geometry* source = m_pStudy->GetGeometry(models->currentData().toUInt());
    if (!source || source == target)
        return;
    // One undo step: every record that changes goes into it first.
    auto* step = new History::HistorySet();
    // Teeth without a bracket record in the source are left as they are in the target.
    for (int i = 0; i < 32; ++i) {
        const Brackets::ToothBracket* from = Geometry::AppliancesOf(*source).GetToothBracket(i);
        if (!from)
            continue;
        Brackets::ToothBracket* to = Geometry::AppliancesOf(*target).GetToothBracket(i);
        if (to) {
            // Must come before the assignment; recorded afterwards, the step would hold the copied
            // values and undo would bring nothing back.
            to->AddSettingsToHistory(step, History::kStateAndSeat);
            // A copy and not a reference, since the assignment overwrites the settings it is taken
            // from.
            Brackets::BracketSettings kept = to->GetSettings();
            *to = *from;
            // Repeated after the assignment, so that the bracket belongs to this model and not to
            // the source.
            to->SetGeometry(Geometry::BracketsOf(target));
            // Picked points of this model stay, each with its own set flag.
            Brackets::BracketSettings& s = to->GetSettings();
            // Just these points are put back; the other settings stay as copied from the source.
            for (int k = 0; k < 4; ++k) {
                s.referencePoints[k] = kept.referencePoints[k];
                s.referencePointSet[k] = kept.referencePointSet[k];
                s.measurementPoints[k] = kept.measurementPoints[k];
                s.measurementPointSet[k] = kept.measurementPointSet[k];
            }
            s.toothIndex = i;
        } else {
            // There is no earlier record here and so no picked points to keep: the new one takes
            // over those of the source.
            auto record = std::make_unique<Brackets::ToothBracket>(Geometry::BracketsOf(target), i, 0);
            *record = *from;
            record->SetGeometry(Geometry::BracketsOf(target));
            record->GetSettings().toothIndex = i;
            Geometry::AppliancesOf(*target).SetToothBracket(i, std::move(record));
            // The command is given the scene and the tooth index, because the record itself has
            // been moved into the scene.
            step->AddCommand(new Geometry::HistoryCommandToothBracketEntry(step, target, i));
        }
    }
    // Handed over once, after the loop, so that a single undo covers all 32 teeth.
    History::HistoryManager::Instance().AddHistorySet(step);
    m_pStudy->ComponentsChanged();
    m_pStudy->GeometryChanged();
}

} // namespace Zelk::Components
