#include "zelk/components/controls/SpinBox.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace Zelk::Components {

SpinBox::SpinBox(QWidget* parent)
    : QSpinBox(parent)
    , m_lastReported(QSpinBox::value())
{
    connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, &SpinBox::valueChangedSlot);
    connect(this, &QSpinBox::editingFinished, this, &SpinBox::editingFinishedSlot);
    installEventFilter(this);
    // Not the wheel's focus: a page that scrolls under the pointer must not pick up its boxes.
    setFocusPolicy(Qt::StrongFocus);
}

void SpinBox::valueChangedSlot(int)
{
    if (!m_stepping && !m_buttonHeld)
        return;
    ReportValue();
    m_stepping = false;
}

void SpinBox::editingFinishedSlot()
{
    ReportValue();
    m_gesture.End();
}

void SpinBox::ReportValue()
{
    const int current = QSpinBox::value();
    if (current == m_lastReported)
        return;
    m_lastReported = current;
    const History::GestureScope scope(m_gesture);
    emit valueReported(current);
}

void SpinBox::focusInEvent(QFocusEvent* event)
{
    m_gesture.End();
    // A value the program set meanwhile is where the user starts, never a change of the user's.
    m_lastReported = QSpinBox::value();
    QAbstractSpinBox::focusInEvent(event);
}

void SpinBox::focusOutEvent(QFocusEvent* event)
{
    // Editing finishes first: the typed value is reported inside the visit's gesture.
    QAbstractSpinBox::focusOutEvent(event);
    m_gesture.End();
}

bool SpinBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A step goes from the value shown, which the program may have set since the last report.
        m_lastReported = QSpinBox::value();
        m_buttonHeld = true;
        break;
    case QEvent::MouseButtonRelease:
        m_buttonHeld = false;
        break;
    case QEvent::MouseButtonDblClick:
        m_stepping = true;
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            m_lastReported = QSpinBox::value();
            m_stepping = true;
        }
        break;
    }
    default:
        m_stepping = false;
        break;
    }
    return QSpinBox::eventFilter(watched, event);
}

void SpinBox::wheelEvent(QWheelEvent* event)
{
    // Left unaccepted, the wheel goes on to the scroll area around the box.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QSpinBox::wheelEvent(event);
}

} // namespace Zelk::Components
