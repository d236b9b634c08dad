#include "zelk/components/controls/GroupBox.h"

#include <QMouseEvent>

namespace Zelk::Components {

namespace {

// Height of the title strip whose click folds an expanded box.
constexpr int kTitleStrip = 12;

QString& HoverStyleSheet()
{
    static QString styleSheet;
    return styleSheet;
}

} // namespace

GroupBox::GroupBox(QWidget* parent)
    : QGroupBox(parent)
{
    setAttribute(Qt::WA_MouseTracking);
}

GroupBox::GroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    setAttribute(Qt::WA_MouseTracking);
}

void GroupBox::SetHoverStyleSheet(const QString& styleSheet) { HoverStyleSheet() = styleSheet; }

const QString& GroupBox::GetHoverStyleSheet() { return HoverStyleSheet(); }

void GroupBox::SetContentWidget(QWidget* content) { m_content = content; }

void GroupBox::SetExpanded(bool expanded)
{
    if (!m_content)
        return;
    m_content->setVisible(expanded);
    m_expanded = expanded;
}

void GroupBox::SetHover(bool hover)
{
    m_hover = hover;
    setStyleSheet(hover ? HoverStyleSheet() : QString());
    setCursor(hover ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void GroupBox::enterEvent(QEvent*)
{
    if (!m_expanded && isEnabled())
        SetHover(true);
    else
        m_hover = false;
}

void GroupBox::mouseMoveEvent(QMouseEvent* event)
{
    if (m_expanded)
        SetHover(event->pos().y() < kTitleStrip);
}

void GroupBox::leaveEvent(QEvent*) { SetHover(false); }

void GroupBox::mousePressEvent(QMouseEvent*)
{
    if (!m_hover)
        return;
    SetExpanded(!m_expanded);
    emit ColapseChanged();
}

} // namespace Zelk::Components
