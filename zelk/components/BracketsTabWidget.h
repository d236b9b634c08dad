#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the brackets (type id 3). Its editor comes with the work on that subject;
// until then the tab is an empty page.
class BracketsTabWidget : public TabVisibility {
    Q_OBJECT
public:
    BracketsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

signals:
    void SendModelOnServer();
};

} // namespace Zelk::Components
