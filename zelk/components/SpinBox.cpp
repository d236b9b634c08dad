#include "zelk/components/SpinBox.h"

#include <QLineEdit>

namespace Zelk::Components {

SpinBox::SpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_user = true; });
    connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        if (!m_user)
            return;
        m_user = false;
        const bool addHistory = m_addHistory;
        m_addHistory = false;
        emit valueChanged(value, addHistory);
    });
}

void SpinBox::stepBy(int steps)
{
    m_user = true;
    QSpinBox::stepBy(steps);
    // A step at the end of the range changes nothing and must not mark the next programmatic set.
    m_user = false;
}

void SpinBox::focusInEvent(QFocusEvent* event)
{
    m_addHistory = true;
    QSpinBox::focusInEvent(event);
}

void SpinBox::mousePressEvent(QMouseEvent* event)
{
    m_addHistory = true;
    QSpinBox::mousePressEvent(event);
}

} // namespace Zelk::Components
