#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the measurements (type id 12). Its editor comes with the work on that subject;
// until then the tab is an empty page. While it is on show the study's scenes take the picks of the
// measurement tools.
class MeasurementsTabWidget : public TabVisibility {
public:
    MeasurementsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 12)
    {
    }

    void SetStudy(Studies::Study* study) override;
    void visibilityChangedSlot(bool visible) override;
};

} // namespace Zelk::Components
