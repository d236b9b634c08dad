/*
 * Repeats index changes with an undo flag that focus arms and the first change spends.
 */
#include "zelk/components/ComboBox.h"

#include <QFocusEvent>

namespace Zelk::Components {

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ComboBox::currentIndexChangedSlot);
}

void ComboBox::currentIndexChangedSlot(int index)
{
    const bool addHistory = m_armed;
    // Cleared before the emit, so a change made by a receiver already carries false.
    m_armed = false;
    emit currentIndexChanged(index, addHistory);
}

void ComboBox::focusInEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason)
        m_armed = true;
    QComboBox::focusInEvent(event);
}

} // namespace Zelk::Components
