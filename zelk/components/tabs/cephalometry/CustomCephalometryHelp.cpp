/*
 * Fits a source picture into the widget and draws a dot over it at a point given in source pixels.
 * SetImage and paintEvent both go through Rescale, which renews the scaled picture and the scaled
 * point together, so a resize is picked up by the next paint.
 */
#include "zelk/components/tabs/cephalometry/CustomCephalometryHelp.h"

#include <QPainter>

namespace Zelk::Components {

CustomCephalometryHelp::CustomCephalometryHelp(QWidget* parent)
    : QWidget(parent)
{
}

void CustomCephalometryHelp::SetImage(QImage picture)
{
    if (picture == m_source)
        return;
    m_source = std::move(picture);
    Rescale();
    update();
}

void CustomCephalometryHelp::Rescale()
{
    if (m_source.isNull()) {
        m_shown = QImage();
        return;
    }
    m_shown = m_source.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    if (m_source.width() > 0 && m_source.height() > 0) {
        // An x of 400 in a 1000 wide source shown 250 wide becomes 100.
        m_shownPlace.x = place.x * float(m_shown.width()) / float(m_source.width());
        m_shownPlace.y = place.y * float(m_shown.height()) / float(m_source.height());
    }
}

QPoint CustomCephalometryHelp::GetDotPosition() const
{
    // The picture is drawn centred, so half the spare room is added: 25 for a 250 wide picture in
    // a 300 wide widget.
    return QPoint(int(m_shownPlace.x + (width() - m_shown.width()) * 0.5f),
        int(m_shownPlace.y + (height() - m_shown.height()) * 0.5f));
}

void CustomCephalometryHelp::paintEvent(QPaintEvent*)
{
    Rescale();
    QPainter painter(this);
    if (!m_shown.isNull())
        painter.drawImage(int((width() - m_shown.width()) * 0.5), int((height() - m_shown.height()) * 0.5), m_shown);
    else
        painter.eraseRect(rect());
    if (m_shownPlace != Math::Point()) {
        painter.setPen(QPen(QBrush(Qt::green), 6, Qt::DashDotLine, Qt::RoundCap, Qt::BevelJoin));
        painter.setBrush(QBrush(Qt::green, Qt::SolidPattern));
        painter.drawPoint(GetDotPosition());
    }
}

} // namespace Zelk::Components
