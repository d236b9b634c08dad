#pragma once

#include <QDockWidget>

namespace Zelk::Components {

// The main window's "Tabs" dock; floating, it grows more opaque while the pointer is over it.
class MyDockWidget : public QDockWidget {
public:
    MyDockWidget(const QString& title, QWidget* parent)
        : QDockWidget(title, parent)
    {
    }

protected:
    void enterEvent(QEvent*) override { setWindowOpacity(0.9); }
    void leaveEvent(QEvent*) override { setWindowOpacity(0.5); }
};

} // namespace Zelk::Components
