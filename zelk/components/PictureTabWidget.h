#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the pictures of the study (type id 15). Its editor comes with the work on that subject;
// until then the tab is an empty page.
class PictureTabWidget : public TabVisibility {
public:
    PictureTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 15)
    {
    }
};

} // namespace Zelk::Components
