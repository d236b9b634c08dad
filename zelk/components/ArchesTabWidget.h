#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the arches (type id 2). Its editor comes with the work on that subject;
// until then the tab is an empty page.
class ArchesTabWidget : public TabVisibility {
public:
    ArchesTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 2)
    {
    }
};

} // namespace Zelk::Components
