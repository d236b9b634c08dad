#pragma once

#include "zelk/components/tabframe/FloatingOpacity.h"

#include <QDockWidget>

namespace Zelk::Components {

// The main window's "Tabs" dock; floating, it grows more opaque while the pointer is over it.
class MyDockWidget : public QDockWidget {
public:
    MyDockWidget(const QString& title, QWidget* parent)
        : QDockWidget(title, parent)
    {
        FloatingOpacity::Install(this);
    }
};

} // namespace Zelk::Components
