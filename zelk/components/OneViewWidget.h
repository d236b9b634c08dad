#pragma once

#include "zelk/components/BaseViewWidget.h"

namespace Zelk::Components {

// One 3D view filling the layout; the layout the main window shows first.
class OneViewWidget : public BaseViewWidget {
public:
    explicit OneViewWidget(QWidget* parent = nullptr);
};

} // namespace Zelk::Components
