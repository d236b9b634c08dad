#pragma once

#include "zelk/components/BaseViewWidget.h"

namespace Zelk::Components {

// Two 3D views side by side.
class DoubleViewWidget : public BaseViewWidget {
public:
    explicit DoubleViewWidget(QWidget* parent = nullptr);
};

} // namespace Zelk::Components
