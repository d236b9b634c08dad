/*
 * Recolours the row's label through its style sheet as the mouse enters and leaves; with a null
 * label both handlers do nothing.
 */
#include "zelk/components/tabs/russiancard/RusianCheckBox.h"

namespace Zelk::Components {

RusianCheckBox::RusianCheckBox(QWidget* highlighted, QWidget* parent)
    : QCheckBox(parent)
    , m_highlighted(highlighted)
{
}

RusianCheckBox::~RusianCheckBox() = default;

void RusianCheckBox::enterEvent(QEvent*)
{
    if (!m_highlighted)
        return;
    m_highlighted->setStyleSheet(QStringLiteral("background-color: red;"));
    // repaint() draws at once, without waiting for the event loop.
    m_highlighted->repaint();
}

void RusianCheckBox::leaveEvent(QEvent*)
{
    if (!m_highlighted)
        return;
    m_highlighted->setStyleSheet(QStringLiteral("background-color: none;"));
    m_highlighted->repaint();
}

} // namespace Zelk::Components
