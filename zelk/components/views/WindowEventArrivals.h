#pragma once

#include <QtGlobal>

// When the window system last reported a change to a native window that can cost it its picture
// (an expose, a map or unmap, a move or resize, a change of what shows of it), read from the X11
// connection as the reports are handed out; on the clock of Now().
namespace Zelk::Components::WindowEventArrivals {

// Starts recording, once, on X11 only.
void Watch();
qint64 Now();
// -1 when nothing was recorded for the window.
qint64 GetLatest(quint32 window);

} // namespace Zelk::Components::WindowEventArrivals
