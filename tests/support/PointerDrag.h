#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QRect>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>

namespace ZelkTest {

// A mouse event at a point of the widget (fractions kept), sent straight to it.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at.toPoint()), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The pointer rests over the first point, then drags with the left button to the second and lets go.
inline void DragWithLeftButton(QWidget* widget, QPointF from, QPointF to)
{
    SendMouse(widget, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    SendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Where the slider's handle stands on the screen, in the slider's pixels.
inline QRect SliderHandle(const QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

} // namespace ZelkTest
