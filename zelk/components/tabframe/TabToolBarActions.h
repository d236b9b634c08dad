#pragma once

#include <vector>

class QAction;
class QToolBar;

namespace Zelk::Components {

// Adds the non-null actions in order, after a separator when the tool bar holds entries already;
// a list without any action changes nothing.
void AddTabToolBarActions(QToolBar* toolBar, const std::vector<QAction*>& actions);

} // namespace Zelk::Components
