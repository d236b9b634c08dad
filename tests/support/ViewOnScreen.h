#pragma once

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/GLWidget.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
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

// The pixel of the view whose position, as the view reads a mouse event there, lies nearest to a
// point already under its view matrix (clamped to the view); `distance` gets how near, in the
// view's normalised units. Pixels are the widget's own, where its events land whatever the screen's
// scale.
inline QPoint NearestPixel(const Zelk::Components::GLWidget& view, const Zelk::Math::Point& at, float* distance = nullptr)
{
    // A guess from the half sizes, then the pixels round it as the view itself reads them.
    const int halfWidth = view.width() / 2, halfHeight = view.height() / 2;
    const auto guess = [](float position, int size) {
        return std::isfinite(position) ? int(std::lround(std::clamp(position, 0.0f, float(std::max(size - 1, 0))))) : 0;
    };
    const int gx = guess((at.x + 1.0f) * float(halfWidth), view.width());
    const int gy = guess((1.0f - at.y) * float(halfHeight), view.height());
    QPoint best(gx, gy);
    float nearest = 1e30f;
    for (int y = std::max(gy - 1, 0); y <= std::min(gy + 1, std::max(view.height() - 1, 0)); ++y)
        for (int x = std::max(gx - 1, 0); x <= std::min(gx + 1, std::max(view.width() - 1, 0)); ++x) {
            float nx = 0.0f, ny = 0.0f;
            view.ToNormalized(x, y, nx, ny);
            const float d = std::hypot(nx - at.x, ny - at.y);
            if (d < nearest)
                nearest = d, best = QPoint(x, y);
        }
    if (distance)
        *distance = nearest;
    return best;
}

// The pixel a user clicks to hit a scene point: the one the view reads nearest to where it draws it.
inline QPoint PixelOf(const Zelk::Components::GLWidget& view, const Zelk::Math::Point& at)
{
    Zelk::Math::Matrix matrix;
    view.GetViewMatrix(matrix, true, true, true);
    Zelk::Math::Point p = at;
    p.Transform(matrix);
    return NearestPixel(view, p);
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
