/*
 * Searches the window's descendants at any depth and returns the first visible layout; inside a
 * hidden window none counts as visible.
 */
#include "zelk/components/pictures/ShownLayout.h"

#include "zelk/components/views/BaseViewWidget.h"

namespace Zelk::Components {

BaseViewWidget* FindShownLayout(QWidget* mainWindow)
{
    if (!mainWindow)
        return nullptr;
    for (BaseViewWidget* layout : mainWindow->findChildren<BaseViewWidget*>())
        if (layout->isVisible())
            return layout;
    return nullptr;
}

} // namespace Zelk::Components
