#pragma once

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/GLWidget.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace ZelkTest {

// What the screen shows of a widget's native window; null when it is on no screen.
inline QImage GrabFromScreen(QWidget* widget)
{
    QScreen* screen = widget->screen();
    return screen ? screen->grabWindow(widget->winId()).toImage() : QImage();
}

// The colour the 3D views clear to, as the screen shows it.
inline QRgb ViewBackground()
{
    const auto& colour = Zelk::ApplicationSettings::ApplicationSettings::Instance().GetColor(0);
    return qRgb(int(colour.r * 255.0f + 0.5f), int(colour.g * 255.0f + 0.5f), int(colour.b * 255.0f + 0.5f));
}

// The pixel of the view where a scene point is drawn.
inline QPoint PixelOf(const Zelk::Components::GLWidget& view, const Zelk::Math::Point& at)
{
    Zelk::Math::Matrix matrix;
    view.GetViewMatrix(matrix, true, true, true);
    Zelk::Math::Point p = at;
    p.Transform(matrix);
    return QPoint(int((p.x + 1.0f) * 0.5f * view.width()), int((1.0f - p.y) * 0.5f * view.height()));
}

// The way from the model towards the view's eye, in the model's frame, of unit length.
inline Zelk::Math::Point Eyeward(const Zelk::Components::GLWidget& view)
{
    Zelk::Math::Matrix matrix;
    view.GetViewMatrix(matrix, true, true, true);
    Zelk::Math::Point origin, eyeward;
    origin.Transform(matrix);
    eyeward = origin;
    eyeward.z -= 0.05f;
    matrix.Invert();
    origin.Transform(matrix);
    eyeward.Transform(matrix);
    const Zelk::Math::Point d = eyeward - origin;
    return d * (1.0f / std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
}

} // namespace ZelkTest
