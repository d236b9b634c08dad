#include "zelk/components/controls/ComboBox.h"

#include <QFocusEvent>

namespace Zelk::Components {

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ComboBox::currentIndexChangedSlot);
}

void ComboBox::currentIndexChangedSlot(int index)
{
    const History::GestureScope scope(m_gesture);
    emit indexReported(index);
}

void ComboBox::focusInEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason)
        m_gesture.End();
    QComboBox::focusInEvent(event);
}

void ComboBox::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason)
        m_gesture.End();
    QComboBox::focusOutEvent(event);
}

} // namespace Zelk::Components
