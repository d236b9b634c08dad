/*
 * Hands picture and flags to QSplashScreen and sets an object name for lookups.
 */
#include "zelk/components/SplashScreen.h"

namespace Zelk::Components {

SplashScreen::SplashScreen(const QPixmap& picture, Qt::WindowFlags flags)
    : QSplashScreen(picture, flags)
{
    setObjectName(QStringLiteral("SplashScreen"));
}

} // namespace Zelk::Components
