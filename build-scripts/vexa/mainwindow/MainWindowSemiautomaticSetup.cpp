// The semi-automatic set-up of the current model: the libraries are chosen in the dialog, then the
// scene segments the teeth, places the brackets and arranges the teeth on the wires.
#include "mainwindow/MainWindow.h"

#include "mainwindow/UserDialogs.h"

#include "zelk/components/tabs/segmentation/SegmentationFailureMessage.h"
#include "zelk/components/window/SemiAutomaticSetupDialog.h"
#include "zelk/geometry/SceneSegmentation.h"
#include "zelk/geometry/SemiautomaticSetup.h"
#include "zelk/history/HistorySet.h"

#include <QMessageBox>

#include <memory>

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
        Zelk::Geometry::SegmentationOf(*scene).SetContourStep(1, &unrecorded);
    }
    ShowTabSetupActionTriggered();
    Zelk::Geometry::SemiautomaticSetup::Failures failures;
    const bool done = Zelk::Geometry::SemiautomaticSetup::RunSemiautomaticSetup(
        *scene, dialog.GetUpperLibraryId(), dialog.GetLowerLibraryId(), &failures);
    ComponentsChanged();
    RepaintViews();
    // A failed segmentation ends the set-up; teeth closed although a crown step failed, and crowns
    // kept although not whole, let it go on.
    // Either way the user is told which teeth to look at, and why where the cut found out.
    namespace Message = Zelk::Components::SegmentationFailureMessage;
    if (done && failures.crownSteps.empty() && failures.crownDefects.empty())
        return;
    std::unique_ptr<QMessageBox> box;
    if (done)
        box = Message::CreateCrownStepWarning(this, failures.crownSteps, failures.crownDefects);
    else if (!failures.cuts.empty())
        box = Message::Create(this, Message::GetCutFailuresText(failures.cuts, failures.untraced));
    else
        box = Message::Create(
            this, failures.foundNoTooth ? Message::GetNoToothText(failures.names) : Message::GetText(failures.names));
    UserDialogs::Current().ExecDialog(box.get());
}

} // namespace Vexa
