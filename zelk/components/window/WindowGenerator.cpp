/*
 * Creates the tab widgets of a main window, one method for each kind of tab. Each tab gets a
 * translated title and the generator's window; the object and implant tabs are also given actions
 * taken by name from the shared action set. The methods keep no record of the tabs, so each call
 * makes a new one.
 */
#include "zelk/components/window/WindowGenerator.h"

#include "zelk/components/tabs/articulator/VirtualArticulatorTabWidget.h"
#include "zelk/components/tabs/cephalometry/CephalometryTabWidget.h"
#include "zelk/components/tabs/drillguide/DrillGuideTabWidget.h"
#include "zelk/components/tabs/filter/FilterTabWidget.h"
#include "zelk/components/tabs/implants/ImplantsTabWidget.h"
#include "zelk/components/tabs/measurements/MeasurementsTabWidget.h"
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"
#include "zelk/components/tabs/orientation/OrientationTabWidget.h"
#include "zelk/components/tabs/pictures/PictureTabWidget.h"
#include "zelk/components/tabs/surgery/SurgeryTabWidget.h"
#include "zelk/components/tabs/wafer/WaferTabWidget.h"
#include "zelk/components/tabs/waxup/WaxUpTabWidget.h"
#include "zelk/components/window/MainActionsGenerator.h"

#include <QCoreApplication>

namespace Zelk::ApplicationSettings {

namespace {

// Tab titles are shared with the rest of the program.
QString Title(const char* text) { return QCoreApplication::translate("QObject", text); }

// Keeps one place for each name: an action that isn't found, or a null generator, gives a null
// entry and not a shorter list. If only "Pan object" is missing from four names, the result still
// has four entries with null in the second. Whoever takes the list has to allow for nulls.
std::vector<QAction*> Find(const MainActionsGenerator* actions, std::initializer_list<const char*> names)
{
    std::vector<QAction*> found;
    found.reserve(names.size());
    for (const char* name : names)
        found.push_back(actions ? actions->GetAction(name) : nullptr);
    return found;
}

} // namespace

Components::Objects3DTabWidget* WindowGenerator::CreateObjects3DTab(std::shared_ptr<MainActionsGenerator> actions)
{
    // The macro marks the literal for the translation tools under "QObject", the same context
    // Title searches. The two must agree, or the title stays in English.
    auto* tab = new Components::Objects3DTabWidget(Title(QT_TRANSLATE_NOOP("QObject", "Objects 3D")), m_window, {});
    tab->AddToolBarActions(Find(actions.get(), { "Rotate object", "Pan object", "Pan pivot", "Scale object" }));
    // Gives up only this method's share of the generator. The tab was handed plain QAction
    // pointers, which don't keep the actions alive, so another owner must.
    actions.reset();
    return tab;
}

Components::FilterTabWidget* WindowGenerator::CreateFilterTab()
{
    return new Components::FilterTabWidget(Title(QT_TRANSLATE_NOOP("QObject", "Filters")), m_window);
}

Components::VirtualArticulatorTabWidget* WindowGenerator::CreateArticulatorTab()
{
    return new Components::VirtualArticulatorTabWidget(Title(QT_TRANSLATE_NOOP("QObject", "Articulator")), m_window, {});
}

Components::OrientationTabWidget* WindowGenerator::CreateOrientationTab()
{
    return new Components::OrientationTabWidget(Title(QT_TRANSLATE_NOOP("QObject", "Orientation")), m_window, {});
}

Components::WaferTabWidget* WindowGenerator::CreateWaferTab()
{
    return new Components::WaferTabWidget(Title(QT_TRANSLATE_NOOP("QObject", "Wafer")), m_window, {});
}

Components::DrillGuideTabWidget* WindowGenerator::CreateDrillGuideTab()
{
    return new Components::DrillGuideTabWidget(Title(QT_TRANSLATE_NOOP("QObject", "Drill guide")), m_window, {});
}

Components::SurgeryTabWidget* WindowGenerator::CreateSurgeryTab()
{
    return new Components::SurgeryTabWidget(Title(QT_TRANSLATE_NOOP("QObject", "Surgery")), m_window, {});
}

Components::MeasurementsTabWidget* WindowGenerator::CreateMeasurementsTab()
{
    return new Components::MeasurementsTabWidget(Title(QT_TRANSLATE_NOOP("QObject", "Measurements")), m_window, {});
}

Components::ImplantsTabWidget* WindowGenerator::CreateImplantsTab(std::shared_ptr<MainActionsGenerator> actions)
{
    auto* tab = new Components::ImplantsTabWidget(Title(QT_TRANSLATE_NOOP("QObject", "Implants")), m_window, {}, true);
    // The same actions as for the 3D objects, without "Scale object".
    tab->AddToolBarActions(Find(actions.get(), { "Rotate object", "Pan object", "Pan pivot" }));
    actions.reset();
    return tab;
}

Components::WaxUpTabWidget* WindowGenerator::CreateWaxUpTab()
{
    return new Components::WaxUpTabWidget(Title(QT_TRANSLATE_NOOP("QObject", "Wax-up")), m_window, {});
}

// There is no tab to make here, so callers have to expect null.
Components::TabVisibility* WindowGenerator::CreateReservedTab() { return nullptr; }

Components::PictureTabWidget* WindowGenerator::CreatePicturesTab()
{
    // The English title is also the lookup key: rewording it loses the existing translations until
    // they are updated to match.
    return new Components::PictureTabWidget(Title(QT_TRANSLATE_NOOP("QObject", "Pictures")), m_window, {});
}

Components::CephalometryTabWidget* WindowGenerator::CreateCephalometryTab()
{
    return new Components::CephalometryTabWidget(Title(QT_TRANSLATE_NOOP("QObject", "Cephalometry")), m_window, {});
}

} // namespace Zelk::ApplicationSettings
