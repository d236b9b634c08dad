// The measurements tab: its actions and pages, the refresh from the current scene, the page and
// visibility flags the scenes take their picks by, and the buttons that start scene tools and cut
// sections. The lists, their menus and the view onto a plane are in MeasurementsTabLists.cpp, the
// macro page in MeasurementsTabMacro.cpp.
#include "zelk/components/tabs/measurements/MeasurementsTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/IconWithDisabledState.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabs/measurements/PlaneToPlaneMeasurementWidget.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QEvent>
#include <QToolBar>
#include <QToolBox>
#include <QVBoxLayout>

#include <memory>

namespace Zelk::Components {

namespace {

using Zelk::Geometry::Geometry;
using Zelk::Geometry::PickTool;
using Command = MeasurementsTabWidget::Command;
using Settings = ApplicationSettings::ApplicationSettings;

// One row per action, in the order of Command. The icon of a row without skinIcon is loaded once;
// the others follow the skin (UpdateIcons).
struct ActionRow {
    // Also the index of the action in m_actions, so CreateActions stores by this value and not by
    // the row's place in the table.
    Command command;
    // The untranslated text. The macro around it only marks it for translation; RetranslateUi
    // looks it up with tr, so the context given in the row must be this class's full name.
    const char* text;
    // Null for commands that have only a menu entry. Otherwise a name that SkinIcon resolves
    // through the settings.
    const char* icon;
    // A row with true here must have an icon name, because UpdateIcons passes it on without a null
    // test.
    bool skinIcon;
    // True for each row with a pick tool, whose check mark shows the active tool, and for Show
    // brackets, which is a plain on/off switch.
    bool checkable;
    // The pick tool the action switches on and off (the scene's TogglePickTool, which the main
    // window's commands press too) and whose activity the check mark shows; None for the others.
    PickTool tool;
};

// The one place where a command gets its text, icon and tool. A new command needs a row here and
// something to run: either a pick tool in the row or an entry in the handler table of
// CreateActions. To be greyed out without a scene it must also be listed in kSceneCommands.
const ActionRow kActions[] = {
    { Command::HorizontalPlane,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Horizontal plane"),
        "toolbar/horizontalplane.png", false, true, PickTool::HorizontalPlane },
    { Command::SagittalPlane, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Sagittal plane"),
        "toolbar/sagittalplane.png", false, true, PickTool::SagittalPlane },
    { Command::FrontalPlane, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Frontal plane"),
        "toolbar/frontalplane.png", false, true, PickTool::FrontalPlane },
    { Command::SectionByPlane,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Section by current plane"),
        "toolbar/planesection.png", true, false, PickTool::None },
    { Command::InverseSection,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Inverse section"),
        "toolbar/planesectioninverse.png", true, false, PickTool::None },
    { Command::ResetSection, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Reset section"),
        "toolbar/planesectionreset.png", true, false, PickTool::None },
    // The name keeps its leading slash.
    { Command::AddGridPlanes, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Add grid planes"),
        "/toolbar/3planes.png", false, false, PickTool::None },
    { Command::ShowBrackets, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Show brackets"),
        "toolbar/show_brackets.png", false, true, PickTool::None },
    { Command::PointToPoint,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Point to point measurement"),
        "toolbar/pointtopoint.png", true, true, PickTool::PointToPointMeasurement },
    { Command::Segment, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Segment measurement"),
        "toolbar/segment.png", true, true, PickTool::SegmentMeasurement },
    { Command::PointToPlane,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Point to plane measurement"),
        "toolbar/pointtoplane.png", false, true, PickTool::PointToPlaneMeasurement },
    { Command::Angle, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Angle measurement"),
        "toolbar/angle.png", true, true, PickTool::AngleMeasurement },
    // Opens a dialog, so it is no tool and never checked.
    { Command::PlaneToPlane,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Plane to plane measurement"),
        "toolbar/planetoplane.png", false, false, PickTool::None },
    { Command::Overbite, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Overbite"),
        "toolbar/overbite.png", true, true, PickTool::Overbite },
    { Command::Overjet, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Overjet"),
        "toolbar/overjet.png", true, true, PickTool::Overjet },
    { Command::Occlusion,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Occlusion measurement"),
        "toolbar/occlusionmeasurement.png", true, true, PickTool::OcclusionMeasurement },
    { Command::ReferencePoint,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Reference point measurement"),
        "toolbar/referencepoint.png", true, true, PickTool::ReferencePoint },
    { Command::SegmentArea,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Segment area measurement"),
        "toolbar/area.png", true, true, PickTool::SegmentAreaMeasurement },
    { Command::AddGuide, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Add guide"),
        "toolbar/addguide.png", false, true, PickTool::GuideLine },
    { Command::ChangePlaneName, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Change name"),
        nullptr, false, false, PickTool::None },
    { Command::RemovePlane, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Remove plane"),
        nullptr, false, false, PickTool::None },
    { Command::RemoveVisiblePlanes,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Remove all visible planes"), nullptr,
        false, false, PickTool::None },
    { Command::ViewOnPlane, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Set view on plane"),
        nullptr, false, false, PickTool::None },
    { Command::ChangeMeasurementName,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Change name"), nullptr, false, false,
        PickTool::None },
    { Command::RemoveMeasurement,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Remove measurement"), nullptr, false,
        false, PickTool::None },
    { Command::EnableAddingPoints,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Enable adding new points"), nullptr,
        false, false, PickTool::None },
    { Command::DisableAddingPoints,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Disable adding new points"), nullptr,
        false, false, PickTool::None },
    { Command::ShowSection, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Show section"),
        nullptr, false, false, PickTool::None },
    { Command::RemoveVisibleMeasurements,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Remove all visible measurements"),
        nullptr, false, false, PickTool::None },
    { Command::ProjectSelected,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget",
            "Change the projection of the selected measurement to a plane"),
        nullptr, false, false, PickTool::None },
    { Command::ProjectAll,
        QT_TRANSLATE_NOOP(
            "Zelk::Components::MeasurementsTabWidget", "Project all measurements onto the plane"),
        nullptr, false, false, PickTool::None },
    { Command::ProjectNone,
        QT_TRANSLATE_NOOP(
            "Zelk::Components::MeasurementsTabWidget", "Do not display any measurements on plane"),
        nullptr, false, false, PickTool::None },
    { Command::ChangeGuideName,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Change guide name"), nullptr, false,
        false, PickTool::None },
    { Command::RemoveGuide, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Remove guide"),
        nullptr, false, false, PickTool::None },
    { Command::RemoveVisibleGuides,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Remove all visible guides"), nullptr,
        false, false, PickTool::None },
    { Command::AddMacro, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Add macro"),
        "toolbar/addmacro.png", false, false, PickTool::None },
    { Command::ImportMacro, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Import macro"),
        "toolbar/importmacro.png", false, false, PickTool::None },
    { Command::AddMacroItem,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Add macro measurement"),
        "toolbar/addmacroitem.png", false, false, PickTool::None },
    { Command::ChangeMacroName, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Change name"),
        nullptr, false, false, PickTool::None },
    { Command::RemoveMacro, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Remove macro"),
        nullptr, false, false, PickTool::None },
    { Command::ExportMacro, QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Export macro"),
        nullptr, false, false, PickTool::None },
    { Command::DoMacroItem,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Do macro measurement"), nullptr, false,
        false, PickTool::None },
    { Command::ChangeMacroItem,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Change name and type"), nullptr, false,
        false, PickTool::None },
    { Command::UpdateMacroItemPosition,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Update macro measurement position"),
        nullptr, false, false, PickTool::None },
    { Command::ClearMacroItemPoints,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Clear macro measurement points"),
        nullptr, false, false, PickTool::None },
    { Command::RemoveMacroItem,
        QT_TRANSLATE_NOOP("Zelk::Components::MeasurementsTabWidget", "Remove macro measurement"), nullptr,
        false, false, PickTool::None },
};
// Catches a command added to the enumeration without a row. Only the number is compared, so the
// rule that each command appears exactly once has to be kept by hand; a command without a row
// would have no action in m_actions.
static_assert(sizeof(kActions) / sizeof(kActions[0]) == static_cast<std::size_t>(Command::Count),
    "one row per command");

// Asks the settings for the path at each call, so calling it again after a change of skin gives
// the icon of the new one.
QIcon SkinIcon(const char* name)
{
    return CreateIconWithDisabledState(Settings::Instance().GetLayoutResourcePath(QLatin1String(name)));
}

// The actions that need a scene; the others stay enabled without one.
constexpr Command kSceneCommands[] = { Command::HorizontalPlane, Command::SagittalPlane, Command::FrontalPlane,
    Command::PointToPoint, Command::ReferencePoint, Command::Segment, Command::SegmentArea, Command::PointToPlane,
    Command::PlaneToPlane, Command::Angle, Command::Overjet, Command::Occlusion, Command::Overbite,
    Command::SectionByPlane, Command::InverseSection, Command::ResetSection };

} // namespace

// The steps depend on each other. Actions come first because the pages put them on tool bars, the
// pages come before their titles are set, and SetStudy(nullptr) comes last because it clears and
// disables lists and actions that must exist by then.
MeasurementsTabWidget::MeasurementsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 12)
{
    setObjectName(QStringLiteral("Measurements"));
    setMinimumSize(150, 100);
    CreateActions();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(GetSpacing());
    m_toolBox = new QToolBox(this);
    layout->addWidget(m_toolBox, 5000);
    // The page constants are used as tool box indexes, so the pages must be added in the order of
    // those constants. The titles are left empty here because RetranslateUi sets them.
    m_toolBox->addItem(CreateMeasurementsPage(), QIcon(), QString());
    m_toolBox->addItem(CreateMacroPage(), QIcon(), QString());
    m_toolBox->addItem(CreateGuidesPage(), QIcon(), QString());
    // Connected after the pages are added, since adding the first page makes it current and would
    // call the slot in a half-built tab.
    connect(m_toolBox, &QToolBox::currentChanged, this, &MeasurementsTabWidget::MeasurementsWidgetCurrentChanged);
    m_toolBox->setCurrentIndex(MeasurementsPage);
    RetranslateUi();
    UpdateIcons();
    // Brings the tab into its state without a scene: empty, disabled lists and greyed scene
    // commands.
    SetStudy(nullptr);
}

// Asks for the minimum width and for no height of its own; the minimum height of 100 set in the
// constructor still holds.
QSize MeasurementsTabWidget::sizeHint() const { return QSize(150, 0); }

QListWidget* MeasurementsTabWidget::GetPlanesList() const { return m_lists[Planes]; }
QListWidget* MeasurementsTabWidget::GetMeasurementsList() const { return m_lists[Measurements]; }
QListWidget* MeasurementsTabWidget::GetGuidesList() const { return m_lists[Guides]; }
QListWidget* MeasurementsTabWidget::GetProgramsList() const { return m_lists[Programs]; }
QListWidget* MeasurementsTabWidget::GetItemsList() const { return m_lists[Items]; }

// Returns the first bar that holds the command's action. Null for commands on none of the bars,
// such as the menu entries, but also for Reference point and Segment area, which have an action
// and no button here.
QToolBar* MeasurementsTabWidget::GetToolBarOf(Command command) const
{
    for (QToolBar* bar : m_toolBars)
        if (bar->actions().contains(GetAction(command)))
            return bar;
    return nullptr;
}

// Looked up at each call and not stored, because the study's current geometry can change between
// two clicks. Null without a study or without a current geometry, so each caller tests it.
Geometry* MeasurementsTabWidget::Scene() const
{
    Studies::Study* study = GetStudy();
    return study ? study->GetCurrentGeometry() : nullptr;
}

// Creates one action per row of kActions and connects it. Rows with a pick tool share one handler
// that toggles the tool; the other commands get their slot from the table further down. Texts and
// skin icons are left to RetranslateUi and UpdateIcons, which can be run again later.
void MeasurementsTabWidget::CreateActions()
{
    for (const ActionRow& row : kActions) {
        auto* action = new QAction(this);
        action->setCheckable(row.checkable);
        // Skin icons are skipped here because UpdateIcons loads them, and rows without a name have
        // nothing to load.
        if (row.icon && !row.skinIcon)
            action->setIcon(SkinIcon(row.icon));
        // From here on GetAction finds the action, which the handler loop and the tool bars depend
        // on.
        m_actions[static_cast<std::size_t>(row.command)] = action;
        if (row.tool != PickTool::None) {
            const PickTool tool = row.tool;
            // Connected to triggered and not to toggled: RefreshActions sets the check marks by
            // setChecked, which emits toggled alone. With toggled, a refresh would itself switch
            // tools on and off.
            connect(action, &QAction::triggered, this, [this, tool] { StartTool(tool); });
        }
    }
    // Holds the commands whose row has no pick tool. A command with a tool must not be listed as
    // well, or one click would run both handlers.
    const struct {
        Command command;
        // The slots take no argument; the checked state that triggered carries is dropped, and
        // ShowBracketsActionTriggered asks the action for it.
        void (MeasurementsTabWidget::*slot)();
    } handlers[] = {
        { Command::SectionByPlane, &MeasurementsTabWidget::SectionByPlaneClickedSlot },
        { Command::InverseSection, &MeasurementsTabWidget::InverseSectionClickedSlot },
        { Command::ResetSection, &MeasurementsTabWidget::ResetSectionClickedSlot },
        { Command::AddGridPlanes, &MeasurementsTabWidget::GridPlaneButtonClickedSlot },
        { Command::ShowBrackets, &MeasurementsTabWidget::ShowBracketsActionTriggered },
        { Command::PlaneToPlane, &MeasurementsTabWidget::PlaneToPlaneMeasurementButtonClickedSlot },
        { Command::ChangePlaneName, &MeasurementsTabWidget::ChangePlaneNameActionTriggered },
        { Command::RemovePlane, &MeasurementsTabWidget::RemovePlaneActionTriggered },
        { Command::RemoveVisiblePlanes, &MeasurementsTabWidget::RemoveVisiblePlanesActionTriggered },
        { Command::ViewOnPlane, &MeasurementsTabWidget::SetViewOnPlaneActionTriggered },
        { Command::ChangeMeasurementName, &MeasurementsTabWidget::ChangeMeasurementNameActionTriggered },
        { Command::RemoveMeasurement, &MeasurementsTabWidget::RemoveMeasurementActionTriggered },
        { Command::EnableAddingPoints, &MeasurementsTabWidget::ContinueSelectionSegmentMeasurementActionTriggered },
        { Command::DisableAddingPoints, &MeasurementsTabWidget::FinishSelectionSegmentMeasurementActionTriggered },
        { Command::ShowSection, &MeasurementsTabWidget::ShowMeasurementSectionActionTriggered },
        { Command::RemoveVisibleMeasurements, &MeasurementsTabWidget::RemoveVisibleMeasurementActionTriggered },
        { Command::ProjectSelected, &MeasurementsTabWidget::ProjectSelectedMeasurementToPlane },
        { Command::ProjectAll, &MeasurementsTabWidget::ProjectAllMeasurementToPlane },
        { Command::ProjectNone, &MeasurementsTabWidget::ProjectNoneMeasurementToPlane },
        { Command::ChangeGuideName, &MeasurementsTabWidget::ChangeGuideNameActionTriggered },
        { Command::RemoveGuide, &MeasurementsTabWidget::RemoveGuideActionTriggered },
        { Command::RemoveVisibleGuides, &MeasurementsTabWidget::RemoveVisibleGuidesActionTriggered },
        { Command::AddMacro, &MeasurementsTabWidget::AddMacroProgramActionTriggered },
        { Command::ImportMacro, &MeasurementsTabWidget::ImportMacroProgramActionTriggered },
        { Command::AddMacroItem, &MeasurementsTabWidget::AddMacroProgramItemActionTriggered },
        { Command::ChangeMacroName, &MeasurementsTabWidget::ChangeMacroProgramNameActionTriggered },
        { Command::RemoveMacro, &MeasurementsTabWidget::RemoveMacroProgramActionTriggered },
        { Command::ExportMacro, &MeasurementsTabWidget::ExportMacroProgramActionTriggered },
        { Command::DoMacroItem, &MeasurementsTabWidget::DoMacroProgramItemActionTriggered },
        { Command::ChangeMacroItem, &MeasurementsTabWidget::UpdateMacroProgramItemNameAndTypeActionTriggered },
        { Command::UpdateMacroItemPosition, &MeasurementsTabWidget::UpdateMacroProgramItemPositionActionTriggered },
        { Command::ClearMacroItemPoints, &MeasurementsTabWidget::ClearMacroProgramItemMeasurementPointsActionTriggered },
        { Command::RemoveMacroItem, &MeasurementsTabWidget::RemoveMacroProgramItemActionTriggered },
    };
    // The actions must all exist by now, so this loop cannot be merged into the one that walks
    // kActions.
    for (const auto& entry : handlers)
        connect(GetAction(entry.command), &QAction::triggered, this, entry.slot);
}

// Builds a bar from existing actions. The same action can also stand in a context menu, and its
// text, check mark and enabled state then change in both places at once.
QToolBar* MeasurementsTabWidget::CreateToolBar(QWidget* parent, std::initializer_list<Command> commands)
{
    auto* bar = new QToolBar(parent);
    const int size = Settings::Instance().GetToolBarIconSize();
    bar->setIconSize(QSize(size, size));
    for (Command command : commands)
        bar->addAction(GetAction(command));
    // Recorded for GetToolBarOf, which searches these bars; the parent widget owns the bar.
    m_toolBars.push_back(bar);
    return bar;
}

// Makes a list and files it in m_lists under its role, from where the refresh code and the slots
// fetch it. It has to be called once per role before that entry is read.
ListWidget* MeasurementsTabWidget::CreateList(List list, QWidget* parent)
{
    auto* widget = new ListWidget(parent);
    // With this policy Qt emits customContextMenuRequested instead of handling the menu itself;
    // without it the menu slots would not be called.
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    m_lists[list] = widget;
    return widget;
}

// Stacks the plane bar, the plane list, the measurement bar and the measurement list from top to
// bottom, then connects both lists. The pages differ in what they connect: here a row change is
// passed on to the scene, which keeps the selected plane and measurement.
QWidget* MeasurementsTabWidget::CreateMeasurementsPage()
{
    auto* page = new QWidget(m_toolBox);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(GetContentsMargins());
    layout->setSpacing(GetSpacing());
    layout->addWidget(CreateToolBar(page,
        { Command::HorizontalPlane, Command::SagittalPlane, Command::FrontalPlane, Command::SectionByPlane,
            Command::InverseSection, Command::ResetSection, Command::AddGridPlanes, Command::ShowBrackets }));
    // The second bar is added just before the measurement list, so it lands between the two lists.
    for (List list : { Planes, Measurements }) {
        if (list == Measurements)
            layout->addWidget(CreateToolBar(page,
                { Command::PointToPoint, Command::Segment, Command::PointToPlane, Command::Angle,
                    Command::PlaneToPlane, Command::Overbite, Command::Overjet, Command::Occlusion }));
        ListWidget* widget = CreateList(list, page);
        widget->setMaximumHeight(5000);
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Disabled until RefreshLists runs with a scene.
        widget->setEnabled(false);
        // Both lists get the same stretch factor, so they share the spare height evenly.
        layout->addWidget(widget, 5000);
    }
    ListWidget* planes = m_lists[Planes];
    connect(planes, &QListWidget::itemChanged, this, &MeasurementsTabWidget::PlanesItemChanged);
    connect(planes, &QListWidget::currentRowChanged, this, &MeasurementsTabWidget::PlanesCurrentRowChanged);
    connect(planes, &QWidget::customContextMenuRequested, this,
        &MeasurementsTabWidget::PlanesCustomContextMenuRequestedSlot);
    ListWidget* measurements = m_lists[Measurements];
    connect(measurements, &QListWidget::itemChanged, this, &MeasurementsTabWidget::MeasurementsItemChanged);
    connect(
        measurements, &QListWidget::currentRowChanged, this, &MeasurementsTabWidget::MeasurementsCurrentRowChanged);
    connect(measurements, &QWidget::customContextMenuRequested, this,
        &MeasurementsTabWidget::MeasurementsCustomContextMenuRequestedSlot);
    // The lists report a double click by their own signal instead of the item signal.
    for (ListWidget* list : { planes, measurements })
        connect(list, &ListWidget::mouseDoubleClickEvent, this,
            [this, list](QMouseEvent* event) { DoubleClickedRow(list, event); });
    return page;
}

// The guide list has no connection for a change of row: its current row lives in the widget alone,
// and the commands for one guide read it from there. That is also why RefreshLists has to restore
// this row itself.
QWidget* MeasurementsTabWidget::CreateGuidesPage()
{
    auto* page = new QWidget(m_toolBox);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(GetContentsMargins());
    layout->setSpacing(GetSpacing());
    layout->addWidget(CreateToolBar(page, { Command::AddGuide }));
    ListWidget* guides = CreateList(Guides, page);
    guides->setEnabled(false);
    layout->addWidget(guides, 5000);
    connect(guides, &QListWidget::itemChanged, this, &MeasurementsTabWidget::GuidesItemChanged);
    connect(guides, &QWidget::customContextMenuRequested, this,
        &MeasurementsTabWidget::GuidesCustomContextMenuRequestedSlot);
    connect(guides, &ListWidget::mouseDoubleClickEvent, this,
        [this, guides](QMouseEvent* event) { DoubleClickedRow(guides, event); });
    return page;
}

// Sets the texts of the actions and page titles and may be run any number of times. It starts from
// the untranslated texts in kActions, so switching languages repeatedly does not build on an
// earlier translation.
void MeasurementsTabWidget::RetranslateUi()
{
    for (const ActionRow& row : kActions)
        GetAction(row.command)->setText(tr(row.text));
    m_toolBox->setItemText(MeasurementsPage, tr("Measurements and planes"));
    m_toolBox->setItemText(MacroPage, tr("Macro"));
    m_toolBox->setItemText(GuidesPage, tr("Guides"));
}

// Reloads only the icons that depend on the skin; the fixed ones were set once in CreateActions.
void MeasurementsTabWidget::UpdateIcons()
{
    for (const ActionRow& row : kActions)
        if (row.skinIcon)
            GetAction(row.command)->setIcon(SkinIcon(row.icon));
}

void MeasurementsTabWidget::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed. The event still goes on to
    // the base class, like any other.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

// Tells the study which of the two measuring pages is in use and, when the tab comes into view,
// puts the scene into the default work mode. Also called when only the page changes, with the
// visibility as it stands.
void MeasurementsTabWidget::visibilityChangedSlot(bool visible)
{
    TabVisibility::visibilityChangedSlot(visible);
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    // At most one of the two flags is true. A visible tab with the macro page gives (false, true);
    // a hidden tab gives (false, false), so neither page takes picks.
    study->SetMeasurementsTabActive(visible && m_measuringPage == MeasurementsPage, visible && m_measuringPage == MacroPage);
    // Only a tab that is on show may change the work mode; on hiding, the scene is left alone.
    if (Geometry* scene = study->GetCurrentGeometry(); scene && visible) {
        DisplayOf(*scene).SetWorkMode(Zelk::Geometry::WorkMode::Default);
        study->GeometryChanged();
    }
}

// Going from the macro page to the guides page leaves m_measuringPage at the macro page, so the
// flags sent to the study stay as they were.
void MeasurementsTabWidget::MeasurementsWidgetCurrentChanged(int page)
{
    // The guides page keeps the tools of the measuring page shown before it.
    if (page == MeasurementsPage || page == MacroPage)
        m_measuringPage = page;
    // The visibility slot computes the flags from m_measuringPage, so that must be updated first.
    visibilityChangedSlot(IsTabVisible());
}

// The full refresh of the tab: it takes the study, null included, and brings actions, lists and
// macro page in line with its current scene. A study without a current geometry is shown like no
// study.
void MeasurementsTabWidget::SetStudy(Studies::Study* study)
{
    // First, because Scene() and the code below it ask GetStudy for the study.
    TabVisibility::SetStudy(study);
    // A new study's scenes learn which tools the tab on show gives picks to. A hidden tab cleared
    // its flags when it was hidden and leaves them to the tab on show (the vectors tab sets one).
    if (study && IsTabVisible())
        study->SetMeasurementsTabActive(
            IsTabVisible() && m_measuringPage == MeasurementsPage, IsTabVisible() && m_measuringPage == MacroPage);
    Geometry* scene = Scene();
    // Called with null as well, where it greys out the scene commands.
    RefreshActions(scene);
    if (scene) {
        RefreshLists(*scene);
    } else {
        for (List list : { Planes, Measurements, Guides }) {
            // The flag keeps the signals of the emptied list from being taken for user input.
            m_updating = true;
            m_lists[list]->clear();
            m_lists[list]->setEnabled(false);
            m_updating = false;
        }
    }
    // Outside the branch above, because RefreshMacro treats a null scene itself.
    RefreshMacro(scene);
}

// Sets which commands can be used and which tool shows as active. The macro page's own buttons are
// not touched here but in RefreshMacro.
void MeasurementsTabWidget::RefreshActions(Geometry* scene)
{
    if (!scene) {
        for (Command command : kSceneCommands)
            GetAction(command)->setEnabled(false);
        return;
    }
    // Everything is enabled first and the commands with further conditions are narrowed down
    // below, so the order of the two parts matters.
    for (Command command : kSceneCommands)
        GetAction(command)->setEnabled(true);
    // Without a plane, point to plane, section by plane and plane to plane are all off. One plane
    // enables the first two, and a second one enables plane to plane as well.
    const std::size_t planes = MeasuringOf(*scene).GetCustomPlanes().size();
    GetAction(Command::PointToPlane)->setEnabled(planes >= 1);
    GetAction(Command::SectionByPlane)->setEnabled(planes >= 1);
    GetAction(Command::PlaneToPlane)->setEnabled(planes >= 2);
    // Inverting or resetting a section makes sense only while the scene has cut objects.
    const bool cut = MeasuringOf(*scene).HasCutObjects();
    GetAction(Command::InverseSection)->setEnabled(cut);
    GetAction(Command::ResetSection)->setEnabled(cut);
    GetAction(Command::AddGuide)->setEnabled(true);
    // Qt flips a checkable action as soon as it is clicked, whatever the scene then does.
    // Comparing each row with the scene's present tool corrects that, and leaves the mark only on
    // rows that name this tool.
    for (const ActionRow& row : kActions)
        if (row.tool != PickTool::None)
            GetAction(row.command)->setChecked(PickingOf(*scene).GetPickTool() == row.tool);
}

// The scene decides whether the press switches the tool on or off. Without a scene nothing
// happens.
void MeasurementsTabWidget::StartTool(PickTool tool)
{
    if (Geometry* scene = Scene())
        PickingOf(*scene).TogglePickTool(tool);
}

// Used after changes that are made to measurements or planes directly, where the study has to be
// told separately. It goes through the study, so it works even without a current scene.
void MeasurementsTabWidget::NotifyStudy()
{
    if (Studies::Study* study = GetStudy()) {
        study->GeometryChanged();
        study->ComponentsChanged();
    }
}

// Cuts by the scene's active plane, so no plane is looked up here. The button is enabled only if
// there is at least one.
void MeasurementsTabWidget::SectionByPlaneClickedSlot()
{
    if (Geometry* scene = Scene())
        MeasuringOf(*scene).SectionByActivePlane();
}

void MeasurementsTabWidget::InverseSectionClickedSlot()
{
    Geometry* scene = Scene();
    if (!scene)
        return;
    // The halves change places and the record keeps the other side: one step for both.
    auto set = std::make_unique<History::HistorySet>();
    // Both calls record into the same history set, so the swapped halves and the inverted section
    // cannot be undone apart from each other.
    MeasuringOf(*scene).SwapCutHalves(set.get());
    MeasuringOf(*scene).InverseLastSection(set.get());
    // AddHistorySet gets the raw pointer and with it the ownership. Until this line the unique
    // pointer would free the set if one of the calls above threw.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    // Sent after the history entry exists, so whoever reacts finds both the scene and the history
    // up to date.
    NotificationsOf(*scene).NotifyGeometryChanged();
    NotificationsOf(*scene).NotifyComponentsChanged();
}

// Brings back the uncut objects and drops the cutting planes. Both go into one history set, so a
// single undo step brings the section back as a whole.
void MeasurementsTabWidget::ResetSectionClickedSlot()
{
    Geometry* scene = Scene();
    if (!scene)
        return;
    auto set = std::make_unique<History::HistorySet>();
    MeasuringOf(*scene).RestoreUncutObjects(set.get());
    MeasuringOf(*scene).ClearCuttingPlanes(set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotificationsOf(*scene).NotifyGeometryChanged();
    NotificationsOf(*scene).NotifyComponentsChanged();
}

// Leaves the making of the planes to the scene and then tells the study, through which the new
// rows can reach the plane list.
void MeasurementsTabWidget::GridPlaneButtonClickedSlot()
{
    Geometry* scene = Scene();
    if (!scene)
        return;
    Zelk::Geometry::GeometryMeasurements::AddCoordinatePlanes(*scene);
    NotifyStudy();
}

void MeasurementsTabWidget::ShowBracketsActionTriggered()
{
    Geometry* scene = Scene();
    if (!scene)
        return;
    // The action has already been flipped by the click when triggered arrives, so isChecked is the
    // state the user wants and needs no inversion.
    MeasuringOf(*scene).SetShowBracketsWhileMeasuring(GetAction(Command::ShowBrackets)->isChecked());
    NotificationsOf(*scene).NotifyComponentsChanged();
    NotificationsOf(*scene).NotifyRepaint();
}

// The two planes are chosen in a dialog and not by picking, so this command has no pick tool and
// is connected through the handler table.
void MeasurementsTabWidget::PlaneToPlaneMeasurementButtonClickedSlot()
{
    if (Geometry* scene = Scene())
        PlaneToPlaneMeasurementWidget::AddMeasurement(this, *scene);
}

} // namespace Zelk::Components
