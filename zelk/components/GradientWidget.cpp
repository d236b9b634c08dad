/*
 * Draws a horizontal bar from a sorted copy of the colour stops. SetGradient sorts and schedules a
 * repaint, and paintEvent asks GetColumnColor for each column, which relies on that sorting.
 */
#include "zelk/components/GradientWidget.h"

#include <QPainter>

#include <algorithm>

namespace Zelk::Components {

GradientWidget::GradientWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(150, 20);
    setMaximumSize(800, 20);
}

void GradientWidget::SetGradient(const std::vector<Images::ColorStop>& stops)
{
    m_stops = stops;
    // A stable sort keeps stops that share a position in the order given, which decides the
    // colours on either side of a hard edge.
    std::stable_sort(m_stops.begin(), m_stops.end(),
        [](const Images::ColorStop& a, const Images::ColorStop& b) { return a.position < b.position; });
    update();
}

QColor GradientWidget::GetColumnColor(int x, int width) const
{
    if (m_stops.empty() || width <= 0)
        return Qt::black;
    const auto colour = [](float r, float g, float b) {
        return QColor::fromRgbF(std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f));
    };
    const double first = m_stops.front().position, last = m_stops.back().position;
    // The stops' own range is stretched over the bar: with stops from 100 to 300 and a width of
    // 101, column 50 lies at 200. A bar one pixel wide shows the first stop.
    const double position = first + (last - first) * double(x) / double(std::max(width - 1, 1));
    std::size_t k = 0;
    while (k + 1 < m_stops.size() && m_stops[k + 1].position < position)
        ++k;
    const Images::ColorStop& a = m_stops[k];
    if (k + 1 >= m_stops.size())
        return colour(a.red, a.green, a.blue);
    const Images::ColorStop& b = m_stops[k + 1];
    const double span = double(b.position - a.position);
    // A zero span arises when the first two stops coincide at the wanted position; the earlier
    // colour is taken and the division avoided.
    const float t = span <= 0.0 ? 0.0f : float(std::clamp((position - a.position) / span, 0.0, 1.0));
    return colour(a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t);
}

void GradientWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int x = 0; x < width(); ++x) {
        painter.setPen(GetColumnColor(x, width()));
        painter.drawLine(x, 0, x, height() - 1);
    }
}

} // namespace Zelk::Components
