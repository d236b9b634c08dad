// "Take picture" of the Tools menu is the pictures tab's command.
#include "mainwindow/MainWindow.h"

#include "zelk/components/tabs/pictures/PictureTabWidget.h"

namespace Vexa {

void MainWindow::TakePictureActionTriggered()
{
    auto* tab = qobject_cast<Zelk::Components::PictureTabWidget*>(m_tabs[PicturesTab]);
    if (!tab)
        return;
    tab->TakePicture();
    // A picture file changes no scene, so nothing else offers the new step to Undo.
    ComponentsChanged();
}

} // namespace Vexa
