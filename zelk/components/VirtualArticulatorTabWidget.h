#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the virtual articulator (type id 17). Its editor comes with the work on that subject;
// until then the tab is an empty page.
class VirtualArticulatorTabWidget : public TabVisibility {
public:
    VirtualArticulatorTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 17)
    {
    }
};

} // namespace Zelk::Components
