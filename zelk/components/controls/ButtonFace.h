#pragma once

class QAbstractButton;
class QString;

namespace Zelk::Components {

// Gives the button the skin's picture of that name (with its greyed disabled form) and the text as
// its tool tip; a skin without the picture gives the button the text instead, so no button is blank.
void SetButtonFace(QAbstractButton* button, const QString& pictureName, const QString& text);

} // namespace Zelk::Components
