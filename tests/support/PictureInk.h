#pragma once

class QWidget;

namespace ZelkTest {

// What the user sees of a button's picture: the pixels of the first label with a picture inside the
// widget that stand out from that label's corner; 0 when no label shows a picture.
int PictureInk(const QWidget& widget);

} // namespace ZelkTest
