/*
 * A menu titled "&Models" that shows itself on mouse moves and ignores the pointer's entry.
 */
#include "zelk/components/Menu.h"

namespace Zelk::Components {

Menu::Menu(QWidget* parent)
    : QMenu(QStringLiteral("&Models"), parent)
{
}

void Menu::mouseMoveEvent(QMouseEvent*) { show(); }

void Menu::enterEvent(QEvent*) { }

} // namespace Zelk::Components
