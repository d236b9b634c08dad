#pragma once

#include <QToolBar>

namespace Zelk::Components {

// A tool bar of the main window.
class MyToolbar : public QToolBar {
public:
    explicit MyToolbar(const QString& title, QWidget* parent = nullptr)
        : QToolBar(title, parent)
    {
    }
};

} // namespace Zelk::Components
