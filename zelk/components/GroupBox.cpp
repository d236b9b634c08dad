/*
 * Folds a group by hiding its content widget: a left press on the title strip flips m_expanded
 * through SetExpanded and then signals the change.
 */
#include "zelk/components/GroupBox.h"

#include <QMouseEvent>
#include <QStyleOptionGroupBox>

namespace Zelk::Components {

GroupBox::GroupBox(QWidget* parent)
    : QGroupBox(parent)
{
}

void GroupBox::SetContentWidget(QWidget* content)
{
    m_content = content;
    // New content takes on the present fold state.
    if (m_content)
        m_content->setVisible(m_expanded);
}

void GroupBox::SetExpanded(bool expanded)
{
    if (!m_content)
        return;
    m_expanded = expanded;
    m_content->setVisible(expanded);
}

void GroupBox::mousePressEvent(QMouseEvent* event)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // A rectangle's bottom is its last row, hence the + 1 below; the font height keeps the strip
    // from getting thinner than a text line.
    const QRect title = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    // The whole strip above the content folds, not only the caption's letters.
    const QRect strip(0, 0, width(), std::max(title.bottom() + 1, fontMetrics().height()));
    if (m_content && event->button() == Qt::LeftButton && strip.contains(event->pos())) {
        // The state changes before the signal, so listeners read the new value from IsExpanded.
        SetExpanded(!m_expanded);
        emit ColapseChanged();
        return;
    }
    QGroupBox::mousePressEvent(event);
}

} // namespace Zelk::Components
