#pragma once

class QWidget;

namespace Zelk::Components {

// Window managers elide a title wider than its window. These give a top-level window the width
// the title needs: the title in a bold face of the window's font, beside the title bar's icon and
// its three buttons.
int GetTitleFittingWidth(const QWidget* window);
// Sets the window's least width to at least that, its layout letting it (Qt's input dialogs hold
// themselves to their layout's size otherwise).
void WidenToFitTitle(QWidget* window);

} // namespace Zelk::Components
