#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the surgical wafer (type id 18). No window of the program shows it yet; until its editor comes it is an empty page.
class WaferTabWidget : public TabVisibility {
public:
    WaferTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 18)
    {
    }
};

} // namespace Zelk::Components
