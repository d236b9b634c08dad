#pragma once

#include "zelk/components/TabToolBarActions.h"
#include "zelk/components/TabVisibility.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace Zelk::Components {

// The right-panel tab of the implants (type id 11). No window of the program shows it yet; until its
// editor comes it is an empty page with its own tool bar. The switch offers the scan bodies.
class ImplantsTabWidget : public TabVisibility {
public:
    ImplantsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags, bool scanBodies)
        : TabVisibility(title, parent, flags, 11)
        , m_toolBar(new QToolBar(this))
        , m_scanBodies(scanBodies)
    {
        setObjectName(QStringLiteral("Implants"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_toolBar);
        layout->addStretch();
    }
    QToolBar* GetToolBar() const { return m_toolBar; }
    bool HasScanBodies() const { return m_scanBodies; }
    void AddToolBarActions(const std::vector<QAction*>& actions) { AddTabToolBarActions(m_toolBar, actions); }

private:
    QToolBar* m_toolBar;
    bool m_scanBodies;
};

} // namespace Zelk::Components
