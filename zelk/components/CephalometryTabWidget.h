#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the cephalometry (type id 4). Its editor comes with the work on that subject;
// until then the tab is an empty page.
class CephalometryTabWidget : public TabVisibility {
public:
    CephalometryTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 4)
    {
    }
};

} // namespace Zelk::Components
