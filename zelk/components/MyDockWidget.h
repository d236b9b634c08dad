#pragma once

#include <QDockWidget>

namespace Zelk::Components {

// The main window's "Tabs" dock; its toggle-view action shows or hides it.
class MyDockWidget : public QDockWidget {
public:
    MyDockWidget(const QString& title, QWidget* parent)
        : QDockWidget(title, parent)
    {
    }
};

} // namespace Zelk::Components
