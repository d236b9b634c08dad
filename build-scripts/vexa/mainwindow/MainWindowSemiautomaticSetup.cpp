// The semi-automatic set-up of the current model: the libraries are chosen in the dialog, then the
// scene segments the teeth, places the brackets and arranges the teeth on the wires.
#include "mainwindow/MainWindow.h"

#include "mainwindow/UserDialogs.h"

#include "zelk/components/SemiAutomaticSetupDialog.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/SemiautomaticSetup.h"
#include "zelk/history/HistorySet.h"

namespace Vexa {

void MainWindow::SemiautomaticSetupActionTrigered()
{
    Zelk::Geometry::Geometry* scene = GetCurrentModel();
    if (!scene)
        return;
    Zelk::Components::SemiAutomaticSetupDialog dialog(scene, this);
    if (!UserDialogs::Current().ExecDialog(&dialog))
        return;
    {
        // The first segmentation step is no undo step of its own: the set-up that follows is one.
        Zelk::History::HistorySet unrecorded;
        scene->SetContourStep(1, &unrecorded);
    }
    ShowTabSetupActionTriggered();
    Zelk::Geometry::SemiautomaticSetup::RunSemiautomaticSetup(
        *scene, dialog.GetUpperLibraryId(), dialog.GetLowerLibraryId());
    ComponentsChanged();
    RepaintViews();
}

} // namespace Vexa
