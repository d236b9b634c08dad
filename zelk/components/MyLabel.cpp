/*
 * Emits clicked as soon as a mouse button goes down on the label, without waiting for its release.
 */
#include "zelk/components/MyLabel.h"

namespace Zelk::Components {

void MyLabel::mousePressEvent(QMouseEvent*) { emit clicked(); }

} // namespace Zelk::Components
