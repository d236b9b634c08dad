#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the 3D objects of the scene (type id 14). Its editor comes with the work on that subject;
// until then the tab is an empty page.
class Objects3DTabWidget : public TabVisibility {
public:
    Objects3DTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 14)
    {
    }
};

} // namespace Zelk::Components
