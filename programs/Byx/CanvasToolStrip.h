#pragma once

#include <initializer_list>
#include <vector>

class QHBoxLayout;
class QWidget;

namespace Older {
class IconToolButton;
}

namespace Byx {

// A tool button of a canvas strip: its index and the letters of its stand-in picture.
struct CanvasTool {
    int index;
    const char* command; // the word of its icon and text (programs/older/CommandIcons)
};

// The white strip above a drawing canvas ("picImageTbar") with its tool buttons left to right, 28
// pixels square; the caller connects them and adds what follows them to row.
QWidget* MakeCanvasToolStrip(QWidget* parent, std::initializer_list<CanvasTool> tools, QHBoxLayout*& row,
    std::vector<Older::IconToolButton*>& buttons);
// The white area the canvas scrolls in ("picContenitore").
QWidget* MakeCanvasViewport(QWidget* parent);

} // namespace Byx
