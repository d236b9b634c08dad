#include "zelk/components/controls/Menu.h"

namespace Zelk::Components {

Menu::Menu(QWidget* parent)
    : QMenu(QStringLiteral("&Models"), parent)
{
}

void Menu::mouseMoveEvent(QMouseEvent*) { show(); }

// Entering does not open the menu: moving over it does (mouseMoveEvent).
void Menu::enterEvent(QEvent*) { }

} // namespace Zelk::Components
