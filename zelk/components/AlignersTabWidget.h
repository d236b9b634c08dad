#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the aligners (type id 27). Its editor comes with the work on that subject;
// until then the tab is an empty page.
class AlignersTabWidget : public TabVisibility {
public:
    AlignersTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 27)
    {
    }
};

} // namespace Zelk::Components
