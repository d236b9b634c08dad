#pragma once

#include "zelk/components/BaseViewWidget.h"

namespace Zelk::Components {

// Two models and their superimposition, three views in a row.
class SuperimpositionViewWidget : public BaseViewWidget {
public:
    explicit SuperimpositionViewWidget(QWidget* parent = nullptr);
};

} // namespace Zelk::Components
