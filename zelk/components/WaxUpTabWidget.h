#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the wax-up shapes (type id 23). No window of the program shows it yet; until its editor comes it is an empty page.
class WaxUpTabWidget : public TabVisibility {
public:
    WaxUpTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 23)
    {
    }
};

} // namespace Zelk::Components
