#pragma once

class QSize;
class QWidget;

namespace Older {

// A window's size kept within the free part of its screen (the panels' room left out), frame and
// title bar included, so no part of it is out of reach.
class ScreenFit {
public:
    // Resizes to the size asked for, or less where the screen is smaller, and moves the window
    // whole onto the screen.
    static void Resize(QWidget* window, const QSize& wanted);
    // The same for the size the window has.
    static void Keep(QWidget* window);
};

} // namespace Older
