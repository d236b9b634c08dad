#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the drill guide (type id 6). No window of the program shows it yet; until its editor comes it is an empty page.
class DrillGuideTabWidget : public TabVisibility {
public:
    DrillGuideTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 6)
    {
    }
};

} // namespace Zelk::Components
