#include "zelk/utils/DisplayScale.h"

#include <QGuiApplication>
#include <QScreen>

namespace Zelk::Utils {

float GetDisplayScaleForDpi(double logicalDpi)
{
    const float scale = static_cast<float>(logicalDpi / 96.0);
    return scale > 1.0f ? scale : 1.0f;
}

float GetDisplayScale()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 1.0f;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? GetDisplayScaleForDpi(screen->logicalDotsPerInch()) : 1.0f;
}

} // namespace Zelk::Utils
