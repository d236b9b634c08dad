#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the force vectors (type id 25). Its editor comes with the work on that subject;
// until then the tab is an empty page.
class VectorsTabWidget : public TabVisibility {
public:
    VectorsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 25)
    {
    }
};

} // namespace Zelk::Components
