/*
 * Relays Qt's one-argument valueChanged as the two-argument signal, using up the undo flag that a
 * press or new focus has set.
 */
#include "zelk/components/ScrollBar.h"

namespace Zelk::Components {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    connect(this, &QScrollBar::sliderPressed, this, [this] { m_addHistory = true; });
    connect(this, QOverload<int>::of(&QScrollBar::valueChanged), this, [this](int value) {
        const bool addHistory = m_addHistory;
        // Cleared before the emit, so a change made by a receiver carries false.
        m_addHistory = false;
        emit valueChanged(value, addHistory);
    });
}

void ScrollBar::focusInEvent(QFocusEvent* event)
{
    m_addHistory = true;
    QScrollBar::focusInEvent(event);
}

} // namespace Zelk::Components
