#pragma once

#include "zelk/components/BaseViewWidget.h"

namespace Zelk::Components {

// Four 3D views in two rows.
class FourViewWidget : public BaseViewWidget {
public:
    explicit FourViewWidget(QWidget* parent = nullptr);
};

} // namespace Zelk::Components
