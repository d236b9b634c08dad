/*
 * Emits the signal on press, whichever mouse button it was.
 */
#include "zelk/components/controls/MyLabel.h"

namespace Zelk::Components {

void MyLabel::mousePressEvent(QMouseEvent*) { emit clicked(); }

} // namespace Zelk::Components
