#pragma once

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/math/Color.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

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

// Pixels of the colour's strongest channel within three pixels of the line between two scene points,
// as the screen shows the view after a repaint; -1 when the view is on no screen. A pixel counts
// when that channel stands 80 above both others, as a line of the colour does over grey.
inline int InkAlong(Zelk::Components::GLWidget* view, const Zelk::Math::Point& a, const Zelk::Math::Point& b,
    const Zelk::Math::Color& colour)
{
    const float strongest = std::max({ colour.r, colour.g, colour.b });
    const int channel = colour.r == strongest ? 0 : colour.g == strongest ? 1 : 2;
    view->repaint();
    QApplication::processEvents();
    const QImage shot = GrabFromScreen(view);
    if (shot.isNull())
        return -1;
    const QPoint from = PixelOf(*view, a), to = PixelOf(*view, b);
    const int steps = std::max(1, int(std::hypot(to.x() - from.x(), to.y() - from.y())));
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i <= steps; ++i) {
        const int cx = from.x() + (to.x() - from.x()) * i / steps, cy = from.y() + (to.y() - from.y()) * i / steps;
        for (int y = cy - 3; y <= cy + 3; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x) {
                if (!shot.rect().contains(x, y))
                    continue;
                const QRgb c = shot.pixel(x, y);
                const int values[3] = { qRed(c), qGreen(c), qBlue(c) };
                const int others = std::max(values[(channel + 1) % 3], values[(channel + 2) % 3]);
                if (values[channel] - others > 80)
                    seen.insert({ x, y });
            }
    }
    return int(seen.size());
}

// The way toward the view's eye from a place already under its view matrix, in the model's frame,
// of unit length.
inline Zelk::Math::Point EyewardFromProjected(Zelk::Math::Matrix matrix, Zelk::Math::Point projected)
{
    Zelk::Math::Point eyeward = projected;
    eyeward.z -= 0.05f;
    matrix.Invert();
    projected.Transform(matrix);
    eyeward.Transform(matrix);
    const Zelk::Math::Point d = eyeward - projected;
    return d * (1.0f / std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
}

// The way from a point of the model (its frame's origin unless told) towards the view's eye, in the
// model's frame, of unit length: in perspective it changes from point to point.
inline Zelk::Math::Point Eyeward(const Zelk::Components::GLWidget& view, const Zelk::Math::Point& from = Zelk::Math::Point())
{
    Zelk::Math::Matrix matrix;
    view.GetViewMatrix(matrix, true, true, true);
    Zelk::Math::Point projected = from;
    projected.Transform(matrix);
    return EyewardFromProjected(matrix, projected);
}

// The same along the ray through the view's middle: the way the camera looks, in either projection.
inline Zelk::Math::Point AxisEyeward(const Zelk::Components::GLWidget& view)
{
    Zelk::Math::Matrix matrix;
    view.GetViewMatrix(matrix, true, true, true);
    Zelk::Math::Point projected;
    projected.Transform(matrix);
    projected.x = projected.y = 0.0f;
    return EyewardFromProjected(matrix, projected);
}

} // namespace ZelkTest
