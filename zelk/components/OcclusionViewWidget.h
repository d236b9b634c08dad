#pragma once

#include "zelk/components/BaseViewWidget.h"

namespace Zelk::Components {

// The two jaws side by side, seen from their biting surfaces.
class OcclusionViewWidget : public BaseViewWidget {
public:
    explicit OcclusionViewWidget(QWidget* parent = nullptr);
};

} // namespace Zelk::Components
