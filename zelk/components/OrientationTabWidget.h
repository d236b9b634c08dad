#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the scene's orientation by the Frankfort plane (type id 8). No window of the program shows it yet; until its editor comes it is an empty page.
class OrientationTabWidget : public TabVisibility {
public:
    OrientationTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 8)
    {
    }
};

} // namespace Zelk::Components
