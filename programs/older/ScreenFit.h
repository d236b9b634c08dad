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
    // The room the window manager's frame and title bar take beside the window's own size: the
    // real one once the window is framed, a title bar's room before.
    static QSize Frame(const QWidget* window);
    // From now on every window of the application that opens is kept so as it opens: a place or
    // size kept from another screen, or a default past the screen's edge, is pulled onto the screen
    // it opens on. Maximised and full-screen windows, menus and tool tips are left as they are.
    static void KeepWindowsOnScreen();
};

} // namespace Older
