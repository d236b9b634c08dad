/*
 * Appends a tab's actions to a tool bar as one group, set off from the entries before it.
 */
#include "zelk/components/tabframe/TabToolBarActions.h"

#include <QToolBar>

#include <algorithm>

namespace Zelk::Components {

void AddTabToolBarActions(QToolBar* toolBar, const std::vector<QAction*>& actions)
{
    // Checked before the separator is added: a list holding only nulls would otherwise leave a
    // separator with nothing behind it.
    if (!toolBar || std::none_of(actions.begin(), actions.end(), [](QAction* action) { return action != nullptr; }))
        return;
    if (!toolBar->actions().isEmpty())
        toolBar->addSeparator();
    for (QAction* action : actions)
        if (action)
            toolBar->addAction(action);
}

} // namespace Zelk::Components
