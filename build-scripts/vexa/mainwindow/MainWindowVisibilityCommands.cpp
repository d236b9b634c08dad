// Commands that change what the views show without editing the model: bases and sides,
// the hide-not-original colours and the volume's image range.
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/window/MyDockWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QSettings>
#include <QSlider>
#include <QStackedLayout>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

} // namespace

// Returns null when there is no study or the study has no current geometry, so callers test the
// result. The scene stays the study's.
Zelk::Geometry::Geometry* MainWindow::GetCurrentModel() const
{
    return m_study ? m_study->GetCurrentGeometry() : nullptr;
}

void MainWindow::HideBasesActionTriggered()
{
    Zelk::Geometry::Geometry* model = GetCurrentModel();
    // The checked state of the action is the source, so the model follows the menu rather than
    // toggling by itself.
    const QAction* action = GetAction(Action::HideBases);
    if (model && action)
        ParametersOf(*model).SetHideBases(action->isChecked());
}

void MainWindow::HideLeftActionTriggered()
{
    // Side 1 is left, 2 is right and 0 is none. Only one side is hidden at a time: with the right
    // side hidden (2) this sets 1, which brings the right side back.
    if (Zelk::Geometry::Geometry* model = GetCurrentModel())
        ParametersOf(*model).SetHiddenSide(DisplayOf(*model).GetHiddenSide() == 1 ? 0 : 1);
}

void MainWindow::HideRightActionTriggered()
{
    // Mirrors HideLeftActionTriggered with 2: from 2 it goes to 0, from 0 or 1 to 2.
    if (Zelk::Geometry::Geometry* model = GetCurrentModel())
        ParametersOf(*model).SetHiddenSide(DisplayOf(*model).GetHiddenSide() == 2 ? 0 : 2);
}

void MainWindow::HideNotOrginalActionTriggered()
{
    Settings& settings = Settings::Instance();
    // Flipped before the model is updated, because the next step reads the new value. It changes
    // even when no model is open.
    settings.SetHideNotOriginal(!settings.GetHideNotOriginal());
    if (Zelk::Geometry::Geometry* model = GetCurrentModel()) {
        // Either setting is enough: switching hide-not-original off keeps the scan colours if
        // their own setting is on.
        ParametersOf(*model).SetScanColorsShown(settings.GetShowScanColors() || settings.GetHideNotOriginal());
        // The gingiva's look follows the setting: no undo step of its own.
        const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded);
        for (Zelk::Geometry::Moveable* item : ItemsOf(*model).GetObjects()) {
            auto* object = dynamic_cast<Zelk::Geometry::GeometryObject*>(item);
            if (!object)
                continue;
            const int type = object->GetType();
            if (Zelk::Geometry::GeometryObjectTypes::IsMaxillaGingivaType(type)
                || Zelk::Geometry::GeometryObjectTypes::IsMandibleGingivaType(type))
                object->ChangeTransparency(0.9f);
            // Done for all geometry objects, not just the gingiva, so their buffers are rebuilt
            // with the new colours.
            object->SetBuffersDirty(true);
        }
    }
    RepaintViews();
}

// Both values must lie in 0 to 65535: the casts keep the low 16 bits, so 65536 would arrive as 0.
void MainWindow::ImageRangeChangedSlot(int wRangeStart, int wRangeEnd)
{
    if (m_study)
        m_study->GetLayerContainer().SetImageRange(
            static_cast<std::uint16_t>(wRangeStart), static_cast<std::uint16_t>(wRangeEnd));
}

} // namespace Vexa
