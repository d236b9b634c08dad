#pragma once

#include <memory>

class QWidget;

namespace Zelk::Components {
class CephalometryTabWidget;
class DrillGuideTabWidget;
class FilterTabWidget;
class ImplantsTabWidget;
class MeasurementsTabWidget;
class Objects3DTabWidget;
class OrientationTabWidget;
class PictureTabWidget;
class SurgeryTabWidget;
class TabVisibility;
class VirtualArticulatorTabWidget;
class WaferTabWidget;
class WaxUpTabWidget;
}

namespace Zelk::ApplicationSettings {

class MainActionsGenerator;

// Makes the right-panel tabs of a main window, one per call, each a child of the window; placing
// them is the caller's work. The two tabs with tool bars get the mouse-mode actions found in the
// shared actions (the pointer is released before the call returns).
class WindowGenerator {
public:
    explicit WindowGenerator(QWidget* window) : m_window(window) { }
    virtual ~WindowGenerator() = default;

    virtual Components::Objects3DTabWidget* CreateObjects3DTab(std::shared_ptr<MainActionsGenerator> actions);
    virtual Components::FilterTabWidget* CreateFilterTab();
    virtual Components::VirtualArticulatorTabWidget* CreateArticulatorTab();
    virtual Components::OrientationTabWidget* CreateOrientationTab();
    virtual Components::WaferTabWidget* CreateWaferTab();
    virtual Components::DrillGuideTabWidget* CreateDrillGuideTab();
    virtual Components::SurgeryTabWidget* CreateSurgeryTab();
    virtual Components::MeasurementsTabWidget* CreateMeasurementsTab();
    virtual Components::ImplantsTabWidget* CreateImplantsTab(std::shared_ptr<MainActionsGenerator> actions);
    virtual Components::WaxUpTabWidget* CreateWaxUpTab();
    // No tab: gives null.
    virtual Components::TabVisibility* CreateReservedTab();
    virtual Components::PictureTabWidget* CreatePicturesTab();
    virtual Components::CephalometryTabWidget* CreateCephalometryTab();

private:
    QWidget* m_window;
};

class WindowGeneratorImpl : public WindowGenerator {
public:
    using WindowGenerator::WindowGenerator;
};

} // namespace Zelk::ApplicationSettings
