#pragma once

#include <QSplashScreen>

namespace Zelk::Components {

// The picture shown while the program starts; it stays until the main window is up, whatever the
// user clicks.
class SplashScreen : public QSplashScreen {
public:
    SplashScreen(const QPixmap& picture, Qt::WindowFlags flags);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace Zelk::Components
