#pragma once

#include "zelk/components/TabToolBarActions.h"
#include "zelk/components/TabVisibility.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace Zelk::Components {

// The right-panel tab of the 3D objects of the scene (type id 14). Its editor comes with the work on that subject;
// until then the tab is an empty page with its own tool bar.
class Objects3DTabWidget : public TabVisibility {
public:
    Objects3DTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 14)
        , m_toolBar(new QToolBar(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_toolBar);
        layout->addStretch();
    }
    QToolBar* GetToolBar() const { return m_toolBar; }
    void AddToolBarActions(const std::vector<QAction*>& actions) { AddTabToolBarActions(m_toolBar, actions); }

private:
    QToolBar* m_toolBar;
};

} // namespace Zelk::Components
