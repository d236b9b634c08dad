#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the analyses (type id 1). Its editor comes with the work on that subject;
// until then the tab is an empty page.
class AnalisysTabWidget : public TabVisibility {
public:
    AnalisysTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 1)
    {
    }
};

} // namespace Zelk::Components
