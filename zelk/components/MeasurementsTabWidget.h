#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the measurements (type id 12). Its editor comes with the work on that subject;
// until then the tab is an empty page.
class MeasurementsTabWidget : public TabVisibility {
public:
    MeasurementsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 12)
    {
    }
};

} // namespace Zelk::Components
