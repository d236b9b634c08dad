// The macro page of the measurements tab: the program and step lists mirror the scene's macro
// programs, and every button, menu entry and row change is one of the scene's macro edits. The page
// keeps no macro data of its own.
#include "zelk/components/tabs/measurements/MeasurementsTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/measurements/MacroProgramItemDialog.h"
#include "zelk/geometry/GeometryMacroPrograms.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/measurements/MacroPrograms.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <QToolBox>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

using Zelk::Geometry::Geometry;
using Command = MeasurementsTabWidget::Command;
namespace Macro = Zelk::Geometry::GeometryMacroPrograms;
using Settings = ApplicationSettings::ApplicationSettings;

// Shared by import and export so both dialogs offer the same files. A free function has no tr of
// its own, so it borrows the tab's translation context.
QString MacroFilter() { return MeasurementsTabWidget::tr("XML (*.xml)"); }

// Read from the settings at each call, so a changed directory is used by the next dialog.
QString MacroDirectory() { return QString::fromStdWString(Settings::Instance().GetMacroDirectory()); }

} // namespace

// Builds the page and connects its lists; the caller puts the returned widget into the tool box.
// CreateActions must have run before, since the tool bars take existing actions.
QWidget* MeasurementsTabWidget::CreateMacroPage()
{
    auto* page = new QWidget(m_toolBox);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(GetContentsMargins());
    layout->setSpacing(GetSpacing());
    layout->addWidget(CreateToolBar(page, { Command::AddMacro, Command::ImportMacro }));
    ListWidget* programs = CreateList(Programs, page);
    // The stretch factors 150 here and 5000 for the steps give the step list about 33 times the
    // share of the height, as far as the size limits of the widgets allow.
    layout->addWidget(programs, 150);
    layout->addWidget(CreateToolBar(page, { Command::AddMacroItem }));
    ListWidget* items = CreateList(Items, page);
    layout->addWidget(items, 5000);
    connect(programs, &QListWidget::currentRowChanged, this, &MeasurementsTabWidget::MacroProgramCurrentRowChanged);
    // currentRowChanged stays silent when the clicked row is already current, so the click needs a
    // connection of its own to run that program again.
    connect(programs, &QListWidget::itemClicked, this, &MeasurementsTabWidget::MacroProgramItemClicked);
    connect(programs, &QWidget::customContextMenuRequested, this,
        &MeasurementsTabWidget::MacroProgramContextMenuRequestedSlot);
    connect(items, &QListWidget::currentRowChanged, this, &MeasurementsTabWidget::MacroProgramItemCurrentRowChanged);
    // Only the step list reports item changes to the tab, because its rows have check boxes and
    // the program rows have none.
    connect(items, &QListWidget::itemChanged, this, &MeasurementsTabWidget::MacroItemsListChanged);
    connect(items, &QWidget::customContextMenuRequested, this,
        &MeasurementsTabWidget::MacroProgramItemContextMenuRequestedSlot);
    return page;
}

// Rebuilds both lists and the enabled state of the page's tool bar actions from the scene; null
// empties and disables the page. It changes only widgets: each step that could emit a change
// signal runs with m_updating set, otherwise a mere refresh would select a program or carry out a
// step.
void MeasurementsTabWidget::RefreshMacro(Geometry* scene)
{
    QListWidget* programs = m_lists[Programs];
    QListWidget* items = m_lists[Items];
    if (!scene) {
        // Clearing a list also reports a change of its current row, so it happens under the flag.
        m_updating = true;
        programs->clear();
        items->clear();
        m_updating = false;
        programs->setEnabled(false);
        items->setEnabled(false);
        for (Command command : { Command::AddMacro, Command::ImportMacro, Command::AddMacroItem })
            GetAction(command)->setEnabled(false);
        return;
    }
    programs->setEnabled(true);
    items->setEnabled(true);
    // A scene that made no macro programs yet shows an empty page.
    static const Measurements::MacroPrograms kNone;
    // A null result means that the scene holds no macro programs, and the lookup is treated here
    // as a plain query.
    const Measurements::MacroPrograms* macros = Zelk::Geometry::MeasuringOf(*scene).FindMacroPrograms();
    // Bound by reference to either object, so the scene's programs are not copied and the code
    // below needs no null test.
    const Measurements::MacroPrograms& shown = macros ? *macros : kNone;
    QStringList names;
    for (const Measurements::MacroProgram& program : shown.programs)
        names << QString::fromStdWString(program.name);
    // No check states are passed, so program rows get no check boxes.
    FillList(programs, names, nullptr);
    // FillList left the flag cleared. Without setting it again, the next line would reach
    // MacroProgramCurrentRowChanged and start the program during a refresh.
    m_updating = true;
    programs->setCurrentRow(static_cast<int>(shown.currentProgram));
    m_updating = false;
    // Null when there is no current program; the step list is then emptied in the else branch.
    if (const Measurements::MacroProgram* program = shown.GetCurrentProgram()) {
        QStringList texts;
        std::vector<bool> checks;
        for (const Measurements::MacroProgramItem& item : program->items) {
            // A step without a measurement still gets a row, empty and unticked, so row numbers
            // stay equal to step indexes. MacroItemsListChanged and
            // MacroProgramItemCurrentRowChanged rely on that.
            texts << (item.measurement
                    ? QString::fromStdWString(Zelk::Geometry::GeometryMeasurements::GetFullName(*scene, *item.measurement))
                    : QString());
            checks.push_back(item.measurement && item.measurement->IsVisible());
        }
        FillList(items, texts, &checks);
        m_updating = true;
        // Making a row current normally carries out its step, so this too needs the flag that was
        // set again after FillList.
        items->setCurrentRow(static_cast<int>(shown.currentItem));
        m_updating = false;
    } else {
        m_updating = true;
        items->clear();
        m_updating = false;
    }
    GetAction(Command::AddMacro)->setEnabled(true);
    GetAction(Command::ImportMacro)->setEnabled(true);
    // A step is added to a program, so at least one program must exist before the button can be
    // used.
    GetAction(Command::AddMacroItem)->setEnabled(!shown.programs.empty());
}

// Reacts to the user choosing another program, by mouse or keyboard. Changes made by RefreshMacro
// and the -1 of an emptied list are ignored.
void MeasurementsTabWidget::MacroProgramCurrentRowChanged(int row)
{
    Geometry* scene = Scene();
    if (!m_updating && scene && row >= 0)
        Macro::SelectMacroProgram(*scene, static_cast<unsigned>(row));
}

void MeasurementsTabWidget::MacroProgramItemClicked(QListWidgetItem* /*item*/)
{
    // Clicking the current program runs its first step again.
    Geometry* scene = Scene();
    const int row = m_lists[Programs]->currentRow();
    if (!m_updating && scene && row >= 0)
        Macro::SelectMacroProgram(*scene, static_cast<unsigned>(row));
}

// The menu appears only if there is at least one program. Its commands take no row; they work on
// the scene's current program.
void MeasurementsTabWidget::MacroProgramContextMenuRequestedSlot(const QPoint& pos)
{
    Geometry* scene = Scene();
    const Measurements::MacroPrograms* macros
        = scene ? Zelk::Geometry::MeasuringOf(*scene).FindMacroPrograms() : nullptr;
    if (!macros || macros->programs.empty())
        return;
    ShowMenu(m_lists[Programs], pos,
        { GetAction(Command::ChangeMacroName), GetAction(Command::RemoveMacro), nullptr,
            GetAction(Command::ExportMacro) });
}

// Making a step current carries it out at once, so moving through this list with the arrow keys
// runs the steps one after another.
void MeasurementsTabWidget::MacroProgramItemCurrentRowChanged(int row)
{
    Geometry* scene = Scene();
    if (!m_updating && scene && row >= 0)
        Macro::DoMacroProgramItem(*scene, static_cast<unsigned>(row));
}

// Passes a ticked or cleared box on to the measurement of that step as its visibility.
void MeasurementsTabWidget::MacroItemsListChanged(QListWidgetItem* item)
{
    Geometry* scene = Scene();
    if (m_updating || !scene || !item)
        return;
    // The ticked row's own step, whichever step is current.
    const Measurements::MacroProgram* program = Macro::GetCurrentMacroProgram(*scene);
    const int row = m_lists[Items]->row(item);
    // The row is checked against the program as it is in the scene now, since the widget only
    // mirrors it. With four steps the rows 0 to 3 pass and 4 is refused.
    if (!program || row < 0 || static_cast<std::size_t>(row) >= program->items.size())
        return;
    Zelk::Geometry::GeometryMeasurements::SetVisible(
        *scene, program->items[static_cast<std::size_t>(row)].measurement, item->checkState() == Qt::Checked);
}

void MeasurementsTabWidget::MacroProgramItemContextMenuRequestedSlot(const QPoint& pos)
{
    Geometry* scene = Scene();
    const Measurements::MacroProgram* program = scene ? Macro::GetCurrentMacroProgram(*scene) : nullptr;
    if (!program || program->items.empty())
        return;
    ShowMenu(m_lists[Items], pos,
        { GetAction(Command::DoMacroItem), GetAction(Command::ChangeMacroItem),
            GetAction(Command::UpdateMacroItemPosition), GetAction(Command::ClearMacroItemPoints), nullptr,
            GetAction(Command::RemoveMacroItem) });
}

// The scene is checked before the dialog opens, so the user is not asked for a name that could not
// be used. The suggested name can be accepted as it stands.
void MeasurementsTabWidget::AddMacroProgramActionTriggered()
{
    Geometry* scene = Scene();
    if (!scene)
        return;
    QString name = tr("Macro program");
    if (UserDialogs::Current().AskText(this, tr("Add new macro"), tr("Macro name:"), name))
        Macro::AddMacroProgram(*scene, name.toStdWString());
}

// The old name is copied into the dialog text, and the new one goes to the scene without naming a
// program: the scene renames its current one.
void MeasurementsTabWidget::ChangeMacroProgramNameActionTriggered()
{
    Geometry* scene = Scene();
    const Measurements::MacroProgram* program = scene ? Macro::GetCurrentMacroProgram(*scene) : nullptr;
    if (!program)
        return;
    QString name = QString::fromStdWString(program->name);
    if (UserDialogs::Current().AskText(this, tr("Change name"), tr("New name:"), name))
        Macro::ChangeMacroProgramName(*scene, name.toStdWString());
}

// Ignored while the lists are being filled, as are the other commands that test m_updating.
void MeasurementsTabWidget::RemoveMacroProgramActionTriggered()
{
    if (Geometry* scene = Scene(); scene && !m_updating)
        Macro::RemoveMacroProgram(*scene);
}

void MeasurementsTabWidget::ImportMacroProgramActionTriggered()
{
    Geometry* scene = Scene();
    if (!scene)
        return;
    const QString path = UserDialogs::Current().GetOpenFileName(this, tr("Import macro"), MacroDirectory(), MacroFilter());
    // An empty path means that the user closed the file dialog without a choice; no warning is
    // shown then.
    if (path.isEmpty())
        return;
    // The scene logs why and changes nothing; the user hears it here.
    if (!Macro::ImportMacroProgram(*scene, path))
        UserDialogs::Current().ShowWarning(this, tr("Import macro"),
            tr("No macro programs could be read from the file %1.").arg(path));
}

// Exports only the current program, so without one the file dialog is not opened.
void MeasurementsTabWidget::ExportMacroProgramActionTriggered()
{
    Geometry* scene = Scene();
    if (!scene || !Macro::GetCurrentMacroProgram(*scene))
        return;
    const QString path = UserDialogs::Current().GetSaveFileName(this, tr("Export macro"), MacroDirectory(), MacroFilter());
    if (path.isEmpty())
        return;
    if (!Macro::ExportMacroProgram(*scene, path))
        UserDialogs::Current().ShowWarning(
            this, tr("Export macro"), tr("The macro program could not be written to the file %1.").arg(path));
}

void MeasurementsTabWidget::AddMacroProgramItemActionTriggered()
{
    Geometry* scene = Scene();
    if (!scene)
        return;
    MacroProgramItemDialog dialog(nullptr);
    // The dialog is a local object that only closes when accepted, so its name and type code can
    // still be read afterwards. Cancel adds nothing.
    if (UserDialogs::Current().ExecDialog(&dialog))
        Macro::AddMacroProgramItem(*scene, dialog.GetName().toStdWString(), dialog.GetTypeCode());
}

// Opens the step editor on the current step's present values, so accepting without a change sends
// the same name and type back. The test for a measurement comes first because the dialog is filled
// from it.
void MeasurementsTabWidget::UpdateMacroProgramItemNameAndTypeActionTriggered()
{
    Geometry* scene = Scene();
    const auto measurement = scene ? Macro::GetCurrentMacroMeasurement(*scene) : nullptr;
    if (!measurement)
        return;
    MacroProgramItemDialog dialog(this);
    // A type code of 2 preselects overjet, and GetTypeCode gives 2 again if the user leaves it. A
    // code outside 0 to 3 leaves the dialog's initial selection.
    dialog.SetTypeCode(Macro::GetCurrentMacroMeasurementType(*scene));
    dialog.SetName(QString::fromStdWString(measurement->GetName()));
    if (UserDialogs::Current().ExecDialog(&dialog))
        Macro::UpdateMacroProgramItemNameAndType(*scene, dialog.GetName().toStdWString(), dialog.GetTypeCode());
}

// Works on the scene's current step, so it needs no row from the list.
void MeasurementsTabWidget::UpdateMacroProgramItemPositionActionTriggered()
{
    if (Geometry* scene = Scene())
        Macro::UpdateMacroProgramItemPosition(*scene);
}

void MeasurementsTabWidget::ClearMacroProgramItemMeasurementPointsActionTriggered()
{
    if (Geometry* scene = Scene())
        Macro::ClearMacroProgramItemMeasurementPoints(*scene);
}

// Carries out the scene's current step again. The list cannot do this by itself, because choosing
// the row that is already current emits no row change.
void MeasurementsTabWidget::DoMacroProgramItemActionTriggered()
{
    Geometry* scene = Scene();
    const Measurements::MacroPrograms* macros
        = scene ? Zelk::Geometry::MeasuringOf(*scene).FindMacroPrograms() : nullptr;
    if (!m_updating && macros)
        Macro::DoMacroProgramItem(*scene, macros->currentItem);
}

// Removes the scene's current step, unless a refresh is filling the lists.
void MeasurementsTabWidget::RemoveMacroProgramItemActionTriggered()
{
    if (Geometry* scene = Scene(); scene && !m_updating)
        Macro::RemoveMacroProgramItem(*scene);
}

} // namespace Zelk::Components
