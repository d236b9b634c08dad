#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the teeth segmentation (type id 5). Its editor comes with the work on that subject;
// until then the tab is an empty page.
class ContourTabWidget : public TabVisibility {
    Q_OBJECT
public:
    ContourTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

signals:
    void claerAligners();
};

} // namespace Zelk::Components
