#pragma once

#include "zelk/components/BaseViewWidget.h"

namespace Zelk::Components {

// Six panes the user arranges; each pane starts as a 3D view.
class CustomViewWidget : public BaseViewWidget {
public:
    explicit CustomViewWidget(QWidget* parent = nullptr);
};

} // namespace Zelk::Components
