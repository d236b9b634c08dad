#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the motion appliances (type id 24). Its editor comes with the work on that subject;
// until then the tab is an empty page.
class MotionTabWidget : public TabVisibility {
public:
    MotionTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 24)
    {
    }
};

} // namespace Zelk::Components
