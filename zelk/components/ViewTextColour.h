#pragma once

#include <QColor>

namespace Zelk::Components {

// The ground the 3D views draw their texts on: the background colour setting, white while a
// picture is rendered for print.
QColor GetViewGround();

// The colour a text of the 3D views is drawn in: the wanted one, made darker or lighter until it
// reads on the views' ground at 4.5:1, so the texts follow the skin's ground.
QColor ViewTextColour(const QColor& wanted);

} // namespace Zelk::Components
