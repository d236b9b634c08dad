#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

class QMainWindow;
class QToolBar;
class QToolButton;
class QWidget;

namespace Zelk::Components {
class ImplantPropertiesToolbar;
}

namespace Zelk::ApplicationSettings {

class MainActionsGenerator;

// Builds tool bars of a main window from a shared main actions generator: each tool bar is added to
// the window (which owns it) and filled with actions taken by name; a name the generator does not
// hold leaves its place empty, and a tool bar that got nothing is deleted again (null comes back).
class ToolBarGenerator {
public:
    ToolBarGenerator(QMainWindow* window, std::shared_ptr<MainActionsGenerator> actions);
    virtual ~ToolBarGenerator();

    virtual QToolBar* CreateStandardToolBar();
    virtual QToolBar* CreateEditToolBar();
    virtual QToolBar* CreateViewToolBar(bool withOcclusion, bool withSuperimposition);
    // The two buttons (parent buttonParent) are handed back for the caller's use.
    virtual QToolBar* CreateOperationsToolBar(QToolButton** panButton, QToolButton** zoomButton, QWidget* buttonParent);
    virtual QToolBar* CreateViewOperationsToolBar();
    virtual QToolBar* CreateVisibilityToolBar();
    // The caller owns the object that comes back.
    virtual Components::ImplantPropertiesToolbar* CreateImplantPropertiesToolBar();

protected:
    QToolBar* CreateToolBar(const QString& title, const QString& objectName, int iconSize);
    // The actions found, after a separator when the tool bar has entries; nothing when none is found.
    void AddActionGroup(QToolBar* toolBar, const std::vector<std::string>& names);
    void AddActions(QWidget* widget, const std::vector<std::string>& names);
    // Null, and the tool bar deleted, when it holds no entry.
    QToolBar* FinishToolBar(QToolBar* toolBar);
    // A button with the default action (none when not found) and a menu of actions; with follow the
    // entry last chosen becomes its action.
    QToolButton* AddToolButton(QToolBar* toolBar, const std::string& defaultName, const std::vector<std::string>& menu,
        bool follow, const QString& icon = QString());
    void AddLabel(QToolBar* toolBar, const QString& picture);

    QMainWindow* GetWindow() const { return m_window; }
    const std::shared_ptr<MainActionsGenerator>& GetActions() const { return m_actions; }

private:
    QMainWindow* m_window;
    std::shared_ptr<MainActionsGenerator> m_actions;
};

// The program's own arrangement: tool buttons with menus, the visibility and implant properties tool
// bars, and no view-operations tool bar.
class ToolBarGeneratorImpl : public ToolBarGenerator {
public:
    using ToolBarGenerator::ToolBarGenerator;

    QToolBar* CreateViewToolBar(bool withOcclusion, bool withSuperimposition) override;
    QToolBar* CreateOperationsToolBar(QToolButton** panButton, QToolButton** zoomButton, QWidget* buttonParent) override;
    QToolBar* CreateViewOperationsToolBar() override;
    QToolBar* CreateVisibilityToolBar() override;
    Components::ImplantPropertiesToolbar* CreateImplantPropertiesToolBar() override;
};

} // namespace Zelk::ApplicationSettings
