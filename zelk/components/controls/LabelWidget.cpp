/*
 * Paints the text and measures it in the same pass: the rectangle kept by paintEvent sizes the
 * widget and is what the mouse moves are tested against. Moves set the hover flag, a press reads
 * it, and leaving clears it.
 */
#include "zelk/components/controls/LabelWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace Zelk::Components {

LabelWidget::LabelWidget()
{
    // Without tracking, moves arrive only while a button is held, and plain hovering would go
    // unnoticed.
    setMouseTracking(true);
    setMinimumHeight(20);
    setMinimumWidth(50);
}

void LabelWidget::SetText(const QString& text)
{
    m_text = text;
    repaint();
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect bounds = painter.fontMetrics().boundingRect(m_text);
    if (bounds != m_textRect) {
        m_textRect = bounds;
        setMinimumHeight(bounds.height());
        setMinimumWidth(bounds.width());
    }
    if (m_hovered)
        painter.setPen(QPalette().color(QPalette::HighlightedText));
    const int h = m_textRect.height();
    const int x = m_rightAligned ? width() - m_textRect.width() - 1 : 0;
    // drawText takes the baseline, set a fifth of the height above the bottom to leave room for
    // descenders: height 20 draws at y 16.
    painter.drawText(x, h - h / 5, m_text);
}

void LabelWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_clickable)
        return;
    const int x = event->pos().x();
    const int textWidth = m_textRect.width();
    const bool overText = m_rightAligned ? x > width() - textWidth - 1 : x < textWidth;
    m_hovered = event->pos().y() < m_textRect.height() && overText;
    setCursor(m_hovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
    repaint();
}

void LabelWidget::leaveEvent(QEvent*)
{
    if (!m_clickable)
        return;
    m_hovered = false;
    setCursor(Qt::ArrowCursor);
    repaint();
}

void LabelWidget::mousePressEvent(QMouseEvent*)
{
    if (m_clickable && m_hovered)
        emit Clicked();
}

} // namespace Zelk::Components
