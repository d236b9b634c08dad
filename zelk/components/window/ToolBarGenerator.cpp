/*
 * Fills the tool bars of a main window with actions looked up by name, in a plain arrangement and
 * in a second one built on tool buttons with menus. The usual path is CreateToolBar, then the Add
 * helpers in display order, then FinishToolBar, which drops a tool bar that stayed empty.
 * CreateToolBar gives null without a window, and the helpers accept a null tool bar, so the Create
 * methods run through without checking each step. The actions belong to a shared set, so one
 * action can sit in several tool bars and menus at once.
 */
#include "zelk/components/window/ToolBarGenerator.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/IconWithDisabledState.h"
#include "zelk/components/window/ImplantPropertiesToolbar.h"
#include "zelk/components/window/MainActionsGenerator.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

namespace Zelk::ApplicationSettings {

namespace {

constexpr int kIconSize = 32;

QString Translate(const char* text) { return QCoreApplication::translate("ToolBarGenerator", text); }

QString SkinPath(const QString& name) { return ApplicationSettings::Instance().GetLayoutResourcePath(name); }

} // namespace

// Both arguments may be null: without a window no tool bar is made, and without the action set no
// action is found.
ToolBarGenerator::ToolBarGenerator(QMainWindow* window, std::shared_ptr<MainActionsGenerator> actions)
    : m_window(window)
    , m_actions(std::move(actions))
{
}

ToolBarGenerator::~ToolBarGenerator() = default;

QToolBar* ToolBarGenerator::CreateToolBar(const QString& title, const QString& objectName, int iconSize)
{
    QToolBar* toolBar = m_window ? m_window->addToolBar(title) : nullptr;
    if (toolBar) {
        toolBar->setIconSize(QSize(iconSize, iconSize));
        toolBar->setObjectName(objectName);
    }
    return toolBar;
}

// Looks up all names before touching the tool bar, so a separator is added only when an action
// will follow it. With "Undo" missing and "Redo" present, a tool bar that already has entries gets
// a separator and "Redo"; an empty one gets "Redo" alone.
void ToolBarGenerator::AddActionGroup(QToolBar* toolBar, const std::vector<std::string>& names)
{
    if (!toolBar || names.empty() || !m_actions)
        return;
    std::vector<QAction*> found;
    found.reserve(names.size());
    for (const std::string& name : names)
        if (QAction* action = m_actions->GetAction(name))
            found.push_back(action);
    if (found.empty())
        return;
    if (!toolBar->actions().isEmpty())
        toolBar->addSeparator();
    for (QAction* action : found)
        toolBar->addAction(action);
}

// Adds no separator, so the actions join the entries before them. It takes any widget because it
// also fills the menus of tool buttons: the actions added to a QToolButton are its menu entries.
void ToolBarGenerator::AddActions(QWidget* widget, const std::vector<std::string>& names)
{
    if (!widget || names.empty() || !m_actions)
        return;
    for (const std::string& name : names)
        if (QAction* action = m_actions->GetAction(name))
            widget->addAction(action);
}

// Callers must go on with the returned pointer, since the one passed in may be deleted here.
// Separators and widgets count as entries too.
QToolBar* ToolBarGenerator::FinishToolBar(QToolBar* toolBar)
{
    if (toolBar && toolBar->actions().isEmpty()) {
        if (m_window)
            m_window->removeToolBar(toolBar);
        delete toolBar;
        return nullptr;
    }
    return toolBar;
}

QToolButton* ToolBarGenerator::AddToolButton(QToolBar* toolBar, const std::string& defaultName,
    const std::vector<std::string>& menu, bool follow, const QString& icon)
{
    if (!toolBar)
        return nullptr;
    auto* button = new QToolButton(toolBar);
    // setDefaultAction also adds the action to the button's own actions. "DICOM view" with the
    // menu { "Panoramic view" } thus gives a button that holds both, and the first can be chosen
    // again after the second has taken its place.
    if (!defaultName.empty() && m_actions)
        button->setDefaultAction(m_actions->GetAction(defaultName));
    AddActions(button, menu);
    // The signal carries the chosen action, which then gives the button its icon and text. Picking
    // "Zoom" on the "Rotate" button turns it into a "Zoom" button.
    if (follow)
        QObject::connect(button, &QToolButton::triggered, button, &QToolButton::setDefaultAction);
    // This has to come after setDefaultAction, which puts the action's icon on the button. With
    // follow set, the next choice would replace this picture as well; the calls that pass a
    // picture leave follow off.
    if (!icon.isEmpty())
        button->setIcon(Components::CreateIconWithDisabledState(SkinPath(icon)));
    // The button counts as an entry of the tool bar even when none of its actions was found.
    toolBar->addWidget(button);
    return button;
}

void ToolBarGenerator::AddLabel(QToolBar* toolBar, const QString& picture)
{
    if (!toolBar)
        return;
    auto* label = new QLabel(toolBar);
    label->setPixmap(QPixmap(SkinPath(picture)));
    toolBar->addWidget(label);
}

QToolBar* ToolBarGenerator::CreateStandardToolBar()
{
    // One group for each action, so that a separator stands between opening and saving.
    QToolBar* toolBar = CreateToolBar(Translate("Standard"), Translate("StandardToolbar"), kIconSize);
    AddActionGroup(toolBar, { "Open study" });
    AddActionGroup(toolBar, { "Save study" });
    return FinishToolBar(toolBar);
}

QToolBar* ToolBarGenerator::CreateEditToolBar()
{
    QToolBar* toolBar = CreateToolBar(Translate("Edit"), Translate("EditToolbar"), kIconSize);
    AddActionGroup(toolBar, { "Undo", "Redo" });
    return FinishToolBar(toolBar);
}

QToolBar* ToolBarGenerator::CreateViewToolBar(bool withOcclusion, bool withSuperimposition)
{
    QToolBar* toolBar = CreateToolBar(Translate("Views"), Translate("ViewToolbar"), kIconSize);
    // The layout actions form a single group, with the optional one in third place. With both
    // flags set the tool bar has three groups of 6, 3 and 5 names; with both clear it has two, of
    // 5 and 5.
    std::vector<std::string> layouts { "DICOM view", "Panoramic view" };
    if (withSuperimposition)
        layouts.push_back("Superimposition view");
    layouts.insert(layouts.end(), { "One view", "Implant view", "Lock implants" });
    AddActionGroup(toolBar, layouts);
    if (withOcclusion)
        AddActionGroup(toolBar, { "Occlusion view", "Show occlusion", "Show collisions" });
    AddActionGroup(toolBar, { "Show outline", "Show 3D objects", "Show volume", "Show good volume quality", "Show MPI" });
    return FinishToolBar(toolBar);
}

QToolBar* ToolBarGenerator::CreateOperationsToolBar(QToolButton** panButton, QToolButton** zoomButton,
    QWidget* buttonParent)
{
    QToolBar* toolBar = CreateToolBar(Translate("Operations"), Translate("OperationsToolbar"), kIconSize);
    AddActionGroup(toolBar, { "Rotate" });
    // Makes a button only when both its action and the tool bar exist, so a null result means that
    // nothing was added. A button that exists is an entry of the tool bar, which keeps
    // FinishToolBar from deleting the tool bar under the pointers handed to the caller.
    const auto makeButton = [this, toolBar, buttonParent](const char* name) -> QToolButton* {
        QAction* action = GetActions() ? GetActions()->GetAction(name) : nullptr;
        if (!action || !toolBar)
            return nullptr;
        auto* button = new QToolButton(buttonParent);
        button->setDefaultAction(action);
        button->setPopupMode(QToolButton::MenuButtonPopup);
        toolBar->addWidget(button);
        return button;
    };
    QToolButton* pan = makeButton("Pan");
    QToolButton* zoom = makeButton("Zoom");
    // Either output may be null if the caller has no use for it. A given one is written even when
    // no button was made, so it holds null and not an old value.
    if (panButton)
        *panButton = pan;
    if (zoomButton)
        *zoomButton = zoom;
    // AddActions instead of AddActionGroup: "Pick point" follows the two buttons without a
    // separator.
    AddActions(toolBar, { "Pick point" });
    return FinishToolBar(toolBar);
}

QToolBar* ToolBarGenerator::CreateViewOperationsToolBar()
{
    QToolBar* toolBar = CreateToolBar(Translate("View operations"), Translate("ViewOperationsToolbar"), kIconSize);
    AddActionGroup(toolBar, { "Front view", "Back view", "Left view", "Right view", "Top view", "Bottom view" });
    AddActionGroup(toolBar, { "Reset view" });
    AddActions(toolBar, { "Show/Hide all tabs" });
    return FinishToolBar(toolBar);
}

// This arrangement has neither of the next two; the derived class supplies them. Callers have to
// expect null from the Create methods.
QToolBar* ToolBarGenerator::CreateVisibilityToolBar() { return nullptr; }

Components::ImplantPropertiesToolbar* ToolBarGenerator::CreateImplantPropertiesToolBar() { return nullptr; }

// Both flags are ignored: the entries are the same in all cases. FinishToolBar isn't needed
// because the tool buttons are added whether or not their actions exist, so the tool bar can't end
// up empty. Null still comes back when there is no window.
QToolBar* ToolBarGeneratorImpl::CreateViewToolBar(bool, bool)
{
    QToolBar* toolBar = CreateToolBar(Translate("Views"), Translate("ViewToolbar"), kIconSize);
    AddToolButton(toolBar, "DICOM view", { "Panoramic view" }, true);
    // An empty default name leaves the button without an action of its own; it shows the picture,
    // and the action is in its menu.
    AddToolButton(toolBar, std::string(), { "Filter popup" }, false, QStringLiteral("toolbar/filter.png"));
    AddToolButton(toolBar, "Show good volume quality", { "Show MPI" }, true);
    AddToolButton(toolBar, "Rotate", { "Pan", "Zoom" }, true);
    AddActions(toolBar, { "Pick point" });
    AddToolButton(toolBar, "Pan object", { "Rotate object" }, true);
    // AddToolButton puts no separator before itself, so the break between the two halves is made
    // here.
    if (toolBar)
        toolBar->addSeparator();
    AddToolButton(toolBar, std::string(), { "Wax-up" }, false, QStringLiteral("toolbar/virtualsetup.png"));
    AddActions(toolBar, { "Implant editor" });
    AddActionGroup(toolBar, { "Reset view" });
    return toolBar;
}

QToolBar* ToolBarGeneratorImpl::CreateOperationsToolBar(QToolButton** panButton, QToolButton** zoomButton, QWidget*)
{
    // In this arrangement "Pan" and "Zoom" are menu entries of the "Rotate" button in the views
    // tool bar. There are no separate buttons to hand back, so the outputs are cleared.
    if (panButton)
        *panButton = nullptr;
    if (zoomButton)
        *zoomButton = nullptr;
    QToolBar* toolBar = CreateToolBar(Translate("Operations"), Translate("OperationsToolbar"), kIconSize);
    AddActionGroup(toolBar, { "DICOM validation", "Preplanning of the implants positions" });
    // Without follow the button keeps its main action, whichever menu entry was chosen last.
    AddToolButton(toolBar, "Nerve's detection", { "Left nerve", "Right nerve" }, false);
    AddToolButton(toolBar, "Fusion and separation",
        { "Load Lego", "Load Model", "Load Set-up", "Lock movement", "Group all objects" }, false);
    return FinishToolBar(toolBar);
}

// "Reset view" is in the views tool bar in this arrangement.
QToolBar* ToolBarGeneratorImpl::CreateViewOperationsToolBar() { return nullptr; }

QToolBar* ToolBarGeneratorImpl::CreateVisibilityToolBar()
{
    QToolBar* toolBar = CreateToolBar(Translate("Visibility"), Translate("VisibilityToolbar"), kIconSize);
    AddLabel(toolBar, QStringLiteral("toolbar/visibility.png"));
    // AddActions keeps this first set next to the label. The label is already an entry, so
    // AddActionGroup would put a separator between the two.
    AddActions(toolBar,
        { "Show volume", "Reference brick", "3D Scan brick", "3D Scan model", "3D Scan Set up", "Virtual Set up" });
    AddActionGroup(toolBar, { "Bone in 3D view", "Nerve in 3D view" });
    AddActionGroup(toolBar, { "Implants", "Implants axis", "Implants safty cylindre" });
    AddActionGroup(toolBar, { "Abutment", "Abutment axis" });
    AddActionGroup(toolBar, { "Guiding" });
    return FinishToolBar(toolBar);
}

// The object comes back even without a window; its toolBar is then null, while its controls and
// action handlers are still set up. The tool bar belongs to the window and the object to the
// caller, so their lifetimes are separate.
Components::ImplantPropertiesToolbar* ToolBarGeneratorImpl::CreateImplantPropertiesToolBar()
{
    using Components::ImplantPropertiesToolbar;
    auto* properties = new ImplantPropertiesToolbar;
    QToolBar* toolBar = CreateToolBar(Translate("Implant properties"), Translate("ImplantPropertiesToolbar"), kIconSize);
    properties->toolBar = toolBar;
    properties->CreateControls();
    // Adds the controls in the order given and skips those the object doesn't have.
    const auto addControls = [toolBar, properties](std::initializer_list<ImplantPropertiesToolbar::Control> controls) {
        for (ImplantPropertiesToolbar::Control control : controls)
            if (toolBar && properties->GetControl(control))
                toolBar->addWidget(properties->GetControl(control));
    };
    AddLabel(toolBar, QStringLiteral("toolbar/implant.png"));
    addControls({ ImplantPropertiesToolbar::Brand, ImplantPropertiesToolbar::Type, ImplantPropertiesToolbar::Diameter,
        ImplantPropertiesToolbar::Length });
    if (toolBar)
        toolBar->addSeparator();
    AddLabel(toolBar, QStringLiteral("toolbar/abutment.png"));
    addControls({ ImplantPropertiesToolbar::AbutmentAngle, ImplantPropertiesToolbar::AbutmentRotation,
        ImplantPropertiesToolbar::GingivalLength, ImplantPropertiesToolbar::CrownLength });
    AddActions(toolBar, { "Set leading abutment", "Align abutment" });
    if (toolBar)
        toolBar->addSeparator();
    AddLabel(toolBar, QStringLiteral("toolbar/guiding.png"));
    addControls({ ImplantPropertiesToolbar::GuidingType, ImplantPropertiesToolbar::GuidingLength,
        ImplantPropertiesToolbar::CylinderDistance, ImplantPropertiesToolbar::InnerDiameter,
        ImplantPropertiesToolbar::GuidingRotation, ImplantPropertiesToolbar::HeightAboveImplant });
    AddActions(toolBar, { "Export guiding" });
    AddActionGroup(toolBar, { "Lock implants2", "Waste implants" });
    // The actions the tool bar holds go to its slots, where the action set has them.
    const std::pair<const char*, void (ImplantPropertiesToolbar::*)()> handlers[] = {
        { "Set leading abutment", &ImplantPropertiesToolbar::SetLeadingAbutmentTriggered },
        { "Align abutment", &ImplantPropertiesToolbar::AlignAbutmentTriggered },
        { "Export guiding", &ImplantPropertiesToolbar::ExportGuidingTriggered },
        { "Waste implants", &ImplantPropertiesToolbar::WasteSelectedImplantTriggered },
    };
    // An action missing from the set is skipped. The actions are shared, so triggering one from
    // another menu or tool bar reaches this object too. As the receiver is properties, Qt drops
    // the connections when it is deleted; a second call while the first object lives connects a
    // second receiver.
    for (const auto& [name, slot] : handlers)
        if (QAction* action = GetActions() ? GetActions()->GetAction(name) : nullptr)
            QObject::connect(action, &QAction::triggered, properties, slot);
    // Handled apart from the table because the object also keeps the action itself, or null when
    // the set lacks it.
    properties->lockImplantsAction = GetActions() ? GetActions()->GetAction("Lock implants2") : nullptr;
    if (properties->lockImplantsAction)
        QObject::connect(properties->lockImplantsAction, &QAction::triggered, properties,
            &ImplantPropertiesToolbar::LockSelectedImplantTriggered);
    return properties;
}

} // namespace Zelk::ApplicationSettings
