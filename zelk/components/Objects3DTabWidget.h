#pragma once

#include "zelk/components/TabToolBarActions.h"
#include "zelk/components/TabVisibility.h"

#include <QToolBar>

#include <memory>

namespace Zelk::ApplicationSettings {
class Objects3DTabActionsGenerator;
}

namespace Zelk::Components {

// The right-panel tab of the 3D objects of the scene (type id 14). Its lists and editor come with
// the work on that subject; until then the tab is a page with its own tool bar and the commands of
// its actions generator that are built: the implant tools, which cut an object by the scene's
// implants or join their parts to it.
class Objects3DTabWidget : public TabVisibility {
    Q_OBJECT
public:
    Objects3DTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~Objects3DTabWidget() override;

    QToolBar* GetToolBar() const { return m_toolBar; }
    void AddToolBarActions(const std::vector<QAction*>& actions) { AddTabToolBarActions(m_toolBar, actions); }
    // The tab's action under its English name ("Cut holes by implants"), or null.
    QAction* GetAction(const char* name) const;

public slots:
    // Each works on the selected object of the current scene; without one nothing happens. A
    // failure is told in a message box and leaves the object as it was.
    void AddInsertsToObjectTriggered();
    void AddAbutmentsToObjectTriggered();
    void CutObjectByInsertsTriggered();
    void CutObjectByImplantsTriggered();

private:
    enum class ImplantTool { AddInserts, AddAbutments, CutByInserts, CutByImplants };
    void RunImplantTool(ImplantTool tool);

    QToolBar* m_toolBar;
    std::unique_ptr<ApplicationSettings::Objects3DTabActionsGenerator> m_actions;
};

} // namespace Zelk::Components
