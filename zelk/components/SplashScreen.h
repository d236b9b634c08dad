#pragma once

#include <QSplashScreen>

namespace Zelk::Components {

// The picture shown while the program starts.
class SplashScreen : public QSplashScreen {
public:
    SplashScreen(const QPixmap& picture, Qt::WindowFlags flags);
};

} // namespace Zelk::Components
