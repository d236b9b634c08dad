#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the automatic set-up (type id 26). Its editor comes with the work on that subject;
// until then the tab is an empty page.
class AutoSetupTabWidget : public TabVisibility {
public:
    AutoSetupTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 26)
    {
    }
};

} // namespace Zelk::Components
