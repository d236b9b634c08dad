#pragma once

#include <QCursor>
#include <QString>

namespace Zelk::Components {

// The mouse cursors of the 3D view, known by their image names ("main.png", "mouseleft.png",
// "mouseboth.png", "mouseright.png" and the "red", "blue" and "yellow" variants of the left and
// both-button ones). Each is drawn once on first use: a small mouse whose pressed buttons are
// filled, in the colour of the gizmo axis they would move; and "rotate.png", the round arrow of the
// 2D views over what turns. GUI thread only.
class ViewCursors {
public:
    // An unknown name gives the arrow.
    static QCursor Get(const QString& name);
};

} // namespace Zelk::Components
