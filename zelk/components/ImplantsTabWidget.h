#pragma once

#include "zelk/components/TabToolBarActions.h"
#include "zelk/components/TabVisibility.h"

#include <QString>

#include <memory>

class QAction;
class QToolBar;

namespace Zelk::ApplicationSettings {
class ImplantsTabActionsGenerator;
}

namespace Zelk::Components {

// The right-panel tab of the implants (type id 11). No window of the program shows it yet. Its
// main tool bar holds its own commands; the mouse tool bar takes the window's mouse modes. With
// the scan-body group it offers the import of waiting scan-body library files.
class ImplantsTabWidget : public TabVisibility {
    Q_OBJECT
public:
    ImplantsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags, bool scanBodies);
    ~ImplantsTabWidget() override;

    // The mouse modes' tool bar, which the window generator fills.
    QToolBar* GetToolBar() const { return m_toolBar; }
    QToolBar* GetMainToolBar() const { return m_mainToolBar; }
    bool HasScanBodies() const { return m_scanBodies; }
    void AddToolBarActions(const std::vector<QAction*>& actions) { AddTabToolBarActions(m_toolBar, actions); }
    // Null without the scan-body group.
    QAction* GetImportScanBodiesAction() const { return m_importScanBodies; }
    // The warranty disclaimer shown before scan-body data is imported.
    const QString& GetDisclaimer() const { return m_disclaimer; }

public slots:
    // After the notice, the disclaimer and the mode, imports every "*.sbl" file of the application
    // data folder one by one: each imported file is deleted, a failed one is reported and stays.
    void ImportScanBodies();

private:
    QToolBar* m_mainToolBar;
    QToolBar* m_toolBar;
    bool m_scanBodies;
    std::unique_ptr<ApplicationSettings::ImplantsTabActionsGenerator> m_actions;
    QAction* m_importScanBodies = nullptr;
    QString m_disclaimer;
};

} // namespace Zelk::Components
