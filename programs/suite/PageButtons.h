#pragma once

#include <QMap>

#include <initializer_list>
#include <utility>

class QWidget;
class QVBoxLayout;

namespace Older {
class IconToolButton;
}

namespace Suite {

// The white column at the window's left that holds the page buttons.
QWidget* MakeButtonColumn(QWidget* parent, int width);
// The column of a window's page buttons, each 37 pixels high and lit while the pointer is over it,
// keyed by its page index and named for its object name. The caller connects them and adds the
// stretch below.
QMap<int, Older::IconToolButton*> MakePageButtons(QWidget* column, std::initializer_list<std::pair<int, const char*>> buttons);

} // namespace Suite
