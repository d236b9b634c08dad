#include "zelk/components/window/SplashScreen.h"

namespace Zelk::Components {

SplashScreen::SplashScreen(const QPixmap& picture, Qt::WindowFlags flags)
    : QSplashScreen(picture, flags)
{
    setObjectName(QStringLiteral("SplashScreen"));
}

// The base hides the picture on a press.
void SplashScreen::mousePressEvent(QMouseEvent* /*event*/) {}

} // namespace Zelk::Components
