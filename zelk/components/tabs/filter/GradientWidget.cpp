/*
 * Paints a horizontal colour bar by linear interpolation between neighbouring stops, one colour
 * for each pixel column. SetColorStops stores the stops and asks for a repaint; paintEvent then
 * lets GetColumnColors work out the columns for the current width and draws the frame over them.
 */
#include "zelk/components/tabs/filter/GradientWidget.h"

#include <QPainter>
#include <QStyleOption>

namespace Zelk::Components {

GradientWidget::GradientWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(150, 20);
    setMaximumSize(800, 20);
}

void GradientWidget::SetColorStops(const std::vector<Images::ColorStop>& stops)
{
    m_stops = stops;
    update();
}

std::vector<QColor> GradientWidget::GetColumnColors(int width) const
{
    std::vector<QColor> columns;
    if (m_stops.size() < 2 || width <= 1)
        return columns;
    columns.reserve(static_cast<std::size_t>(width - 1));
    const long long last = m_stops.back().position;
    std::size_t k = 0;
    // Columns and stops are walked together and k never goes back, so the stops have to ascend.
    // With stops at 0 and 100 and a width of 200, column 100 gives t = 50 and f = 0.5, and a red
    // going from 0 to 1 becomes 127.
    for (int x = 0; x < width - 1; ++x) {
        const long long t = (static_cast<long long>(x) * last) / width;
        // At most one stop per column.
        if (k + 2 < m_stops.size() && t > m_stops[k + 1].position)
            ++k;
        const Images::ColorStop& a = m_stops[k];
        const Images::ColorStop& b = m_stops[k + 1];
        const int span = b.position - a.position;
        // Two stops at one position would divide by zero; f = 0 takes the colour of the first.
        const float f = span != 0 ? float(t - a.position) / float(span) : 0.0f;
        const auto component = [f](float from, float to) { return static_cast<int>(((to - from) * f + from) * 255.0f); };
        columns.emplace_back(qBound(0, component(a.red, b.red), 255), qBound(0, component(a.green, b.green), 255),
            qBound(0, component(a.blue, b.blue), 255));
    }
    return columns;
}

void GradientWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    const int w = width();
    const int h = height();
    const std::vector<QColor> columns = GetColumnColors(w);
    for (std::size_t x = 0; x < columns.size(); ++x) {
        painter.setPen(columns[x]);
        painter.drawLine(int(x), 0, int(x), h - 1);
    }
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, 0, h);
    painter.drawLine(w - 1, 0, w - 1, h);
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(0, h - 1, w, h - 1);
}

} // namespace Zelk::Components
