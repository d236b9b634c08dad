/*
 * Lays out a scrolling area by plain geometry and moves the surface inside the viewport to minus
 * the bars' values. Apply places everything and centres a larger surface; Connect, called once for
 * a set of widgets, makes later bar movements reach the surface through Follow.
 */
#include "programs/Byx/ScrollSurfaceLayout.h"

#include <algorithm>

#include <QRect>
#include <QScrollBar>
#include <QWidget>

namespace Byx {

namespace {

void SetRange(QScrollBar* bar, int surface, int viewport)
{
    bar->setValue(0);
    if (viewport >= surface) {
        bar->setMaximum(0);
        bar->setEnabled(false);
        return;
    }
    // A surface of 1000 in a viewport of 400 gives a maximum of 600, and the bar starts at 300.
    bar->setMaximum(surface - viewport);
    bar->setSingleStep(1);
    bar->setPageStep(viewport);
    bar->setEnabled(true);
    bar->setValue(bar->maximum() / 2);
}

} // namespace

void ScrollSurfaceLayout::Apply(
    const QRect& area, QWidget* viewport, QWidget* surface, QScrollBar* vertical, QScrollBar* horizontal)
{
    const int barWidth = vertical->sizeHint().width();
    const int barHeight = horizontal->sizeHint().height();
    viewport->setGeometry(area.left(), area.top(), qMax(0, area.width() - barWidth), qMax(0, area.height() - barHeight));
    // QRect's right() is left plus width minus one, so one more is the first free column beside
    // the viewport.
    vertical->setGeometry(viewport->geometry().right() + 1, viewport->y(), barWidth, viewport->height());
    horizontal->setGeometry(viewport->x(), viewport->geometry().bottom() + 1, viewport->width(), barHeight);
    surface->move(0, 0);
    SetRange(vertical, surface->height(), viewport->height());
    SetRange(horizontal, surface->width(), viewport->width());
    // Needed also without Connect, or when no bar value changed and so no signal came.
    Follow(surface, vertical, horizontal);
}

void ScrollSurfaceLayout::Follow(QWidget* surface, const QScrollBar* vertical, const QScrollBar* horizontal)
{
    surface->move(-horizontal->value(), -vertical->value());
}

void ScrollSurfaceLayout::Connect(QWidget* surface, QScrollBar* vertical, QScrollBar* horizontal)
{
    const auto follow = [=](int) { Follow(surface, vertical, horizontal); };
    // The surface as context ends the connection when it is destroyed.
    QObject::connect(vertical, &QScrollBar::valueChanged, surface, follow);
    QObject::connect(horizontal, &QScrollBar::valueChanged, surface, follow);
}

void ScrollSurfaceLayout::ApplyBelowStrip(QWidget* control, QWidget* strip, int stripHeight, QWidget* viewport,
    QWidget* surface, QScrollBar* vertical, QScrollBar* horizontal)
{
    strip->setGeometry(0, 0, control->width(), stripHeight);
    const int top = stripHeight + 1;
    Apply(QRect(0, top, control->width(), std::max(0, control->height() - top)), viewport, surface, vertical,
        horizontal);
}

} // namespace Byx
