#include "zelk/components/controls/DoubleSpinBox.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include <cmath>

namespace Zelk::Components {

namespace {

bool IsStepKey(const QEvent* event)
{
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

} // namespace

DoubleSpinBox::DoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &DoubleSpinBox::valueChangedSlot);
    connect(this, &QDoubleSpinBox::editingFinished, this, &DoubleSpinBox::editingFinishedSlot);
    installEventFilter(this);
    // Not the wheel's focus: a page that scrolls under the pointer must not pick up its boxes.
    setFocusPolicy(Qt::StrongFocus);
}

void DoubleSpinBox::SetValue(double value)
{
    m_lastReported = value;
    QDoubleSpinBox::setValue(value);
    // The box may round or clamp: what it holds is what a later report compares with.
    m_lastReported = QDoubleSpinBox::value();
}

void DoubleSpinBox::valueChangedSlot(double)
{
    if (!m_doubleClicked && !m_stepping)
        return;
    ReportValue();
    m_doubleClicked = false;
}

void DoubleSpinBox::editingFinishedSlot()
{
    ReportValue();
    m_gesture.End();
}

void DoubleSpinBox::ReportValue()
{
    const double current = QDoubleSpinBox::value();
    if (std::fabs(current - m_lastReported) <= 0.00001)
        return;
    m_lastReported = current;
    const History::GestureScope scope(m_gesture);
    emit valueReported(current);
}

void DoubleSpinBox::focusInEvent(QFocusEvent* event)
{
    m_gesture.End();
    m_lastReported = QDoubleSpinBox::value();
    QAbstractSpinBox::focusInEvent(event);
}

void DoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    // Editing finishes first: the typed value is reported inside the visit's gesture.
    QAbstractSpinBox::focusOutEvent(event);
    m_gesture.End();
}

bool DoubleSpinBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_stepping = true;
        break;
    case QEvent::MouseButtonRelease:
        m_stepping = false;
        break;
    case QEvent::MouseButtonDblClick:
        m_doubleClicked = true;
        break;
    case QEvent::KeyPress:
        if (IsStepKey(event))
            m_stepping = true;
        break;
    case QEvent::KeyRelease:
        if (IsStepKey(event))
            m_stepping = false;
        break;
    default:
        m_doubleClicked = false;
        break;
    }
    return QDoubleSpinBox::eventFilter(watched, event);
}

void DoubleSpinBox::wheelEvent(QWheelEvent* event)
{
    // Left unaccepted, the wheel goes on to the scroll area around the box.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QDoubleSpinBox::wheelEvent(event);
}

} // namespace Zelk::Components
