#pragma once

#include "zelk/components/BaseViewWidget.h"

namespace Zelk::Components {

// Six 3D views in two rows of three.
class SixViewWidget : public BaseViewWidget {
public:
    explicit SixViewWidget(QWidget* parent = nullptr);
};

} // namespace Zelk::Components
