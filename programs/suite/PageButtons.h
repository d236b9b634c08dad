#pragma once

#include <QMap>

#include <initializer_list>

class QWidget;
class QVBoxLayout;

namespace Older {
class IconToolButton;
}

namespace Suite {

// The white column at the window's left that holds the page buttons.
QWidget* MakeButtonColumn(QWidget* parent, int width);
// One button of the column: its page index, its object name and the command word of its picture.
struct PageButton {
    int index;
    const char* name;
    const char* command;
};

// The column of a window's page buttons, each 37 pixels high with the icon theme's picture of its
// command and lit while the pointer is over it, keyed by its page index and named for its object
// name. The caller connects them, sets their captions and adds the stretch below.
QMap<int, Older::IconToolButton*> MakePageButtons(QWidget* column, std::initializer_list<PageButton> buttons);

} // namespace Suite
