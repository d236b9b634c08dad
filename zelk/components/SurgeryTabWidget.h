#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the surgery plan (type id 16). No window of the program shows it yet; until its editor comes it is an empty page.
class SurgeryTabWidget : public TabVisibility {
public:
    SurgeryTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 16)
    {
    }
};

} // namespace Zelk::Components
