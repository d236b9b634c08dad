#pragma once

class QWidget;

namespace ZelkTest {

// What the user sees of a button's picture: the pixels of the first label with a picture inside the
// widget that stand out from that label's corner by more than contrast in a colour; 0 when no label
// shows a picture. A disabled button's faded picture stands out less.
int PictureInk(const QWidget& widget, int contrast = 60);

} // namespace ZelkTest
