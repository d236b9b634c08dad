/*
 * Relays focus, hover and double-click events as signals that carry the field itself. Hover is
 * reported in event() and then still reaches the line edit, while the focus and double-click
 * handlers take the place of the line edit's own.
 */
#include "zelk/components/controls/MeasurementEdit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMetaType>
#include <QMouseEvent>

namespace Zelk::Components {

MeasurementEdit::MeasurementEdit(const QString& name, int id, QWidget* parent)
    : QLineEdit(parent)
    , m_name(name)
    , m_id(id)
{
    // Queued connections and QSignalSpy need the argument type by name.
    qRegisterMetaType<MeasurementEdit*>();
    // Makes Qt deliver the HoverEnter and HoverLeave events that event() turns into signals.
    setAttribute(Qt::WA_Hover);
}

MeasurementEdit::~MeasurementEdit() = default;

QSize MeasurementEdit::sizeHint() const { return QSize(10, 0); }

bool MeasurementEdit::event(QEvent* event)
{
    if (event->type() == QEvent::HoverEnter)
        emit HoverEnter(this);
    else if (event->type() == QEvent::HoverLeave)
        emit HoverLeave(this);
    return QLineEdit::event(event);
}

void MeasurementEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit DoubleClick(this);
    event->ignore();
}

void MeasurementEdit::focusInEvent(QFocusEvent* event)
{
    emit FocusIn(this);
    event->ignore();
}

void MeasurementEdit::focusOutEvent(QFocusEvent* event)
{
    emit FocusOut(this);
    event->ignore();
}

} // namespace Zelk::Components
