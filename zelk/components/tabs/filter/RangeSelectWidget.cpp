/*
 * Draws a histogram and turns mouse drags into a new start and stop of the chosen range. A press
 * sets one of three drag flags by its distance to the edges; moves then recompute the range, emit
 * RangeChangedSignal on a change and repaint, and a release clears the flags. ValueToX serves both
 * painting and hit tests, so the edges are caught where they are drawn. SetData and SetRange do
 * not emit, so a listener can write a range back without a loop.
 */
#include "zelk/components/tabs/filter/RangeSelectWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Zelk::Components {

RangeSelectWidget::RangeSelectWidget()
{
    setMinimumSize(150, 80);
    setMaximumSize(800, 80);
    // Without tracking, Qt sends moves only while a button is held, and the hover cursors would
    // not change.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void RangeSelectWidget::SetData(const std::vector<std::uint32_t>& histogram, std::uint16_t start, std::uint16_t stop,
    std::uint16_t minimum, std::uint16_t maximum)
{
    m_histogram = histogram;
    m_rangeStart = start;
    m_rangeStop = stop;
    m_minimum = minimum;
    m_maximum = maximum;
    update();
}

void RangeSelectWidget::SetRange(std::uint16_t start, std::uint16_t stop)
{
    m_rangeStart = start;
    m_rangeStop = stop;
    update();
}

int RangeSelectWidget::ValueToX(int value) const
{
    const int span = int(m_maximum) - int(m_minimum);
    return span == 0 ? 0 : int((long long)(width()) * (value - int(m_minimum)) / span);
}

// Integer division drops fractions, so the way there and back can lose a little: with 0..4095 on
// 400 pixels, the value 1000 lies at x = 97, and x = 97 gives 993.
int RangeSelectWidget::XToValue(int x) const
{
    const int w = std::max(width(), 1);
    return int(m_minimum) + int((long long)(int(m_maximum) - int(m_minimum)) * x / w);
}

void RangeSelectWidget::StopDragging()
{
    m_draggingStart = m_draggingStop = m_draggingRange = false;
    setCursor(Qt::ArrowCursor);
}

void RangeSelectWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_histogram.empty())
        return;
    const int px = event->pos().x();
    const int startX = ValueToX(m_rangeStart), stopX = ValueToX(m_rangeStop);
    // The start edge is tested first, so it wins when both edges lie within a pixel of the press.
    if (std::abs(px - startX) <= 1) {
        m_draggingStart = true;
    } else if (std::abs(px - stopX) <= 1) {
        m_draggingStop = true;
    } else if (px > startX && px < stopX) {
        // The drag is measured from these three values, not from the last move, so rounding does
        // not add up over many moves.
        m_pressX = px;
        m_startAtPress = m_rangeStart;
        m_stopAtPress = m_rangeStop;
        setCursor(Qt::ClosedHandCursor);
        m_draggingRange = true;
    }
}

void RangeSelectWidget::mouseReleaseEvent(QMouseEvent*) { StopDragging(); }

void RangeSelectWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_histogram.empty())
        return;
    // A release outside the widget never reached us: a move without buttons ends the drag.
    if (event->buttons() == Qt::NoButton && (m_draggingStart || m_draggingStop || m_draggingRange))
        StopDragging();
    const int startX = ValueToX(m_rangeStart), stopX = ValueToX(m_rangeStop);
    const int px = event->pos().x();
    if (m_draggingStart) {
        // Keeps the start at least one pixel left of the stop; the limit of 1 is applied last and
        // wins when the stop lies at the very left.
        const int x = std::max(1, std::min(px, stopX - 1));
        setCursor(Qt::SizeHorCursor);
        const std::uint16_t start = std::uint16_t(XToValue(x));
        // The signal goes out before the member changes, so a directly connected slot still reads
        // the old start from GetRangeStart.
        if (start != m_rangeStart)
            emit RangeChangedSignal(start, m_rangeStop);
        m_rangeStart = start;
        update();
    } else if (m_draggingStop) {
        int x = px;
        if (x < startX + 3)
            x = startX + 3;
        else if (x > width() - 1)
            x = width() - 1;
        setCursor(Qt::SizeHorCursor);
        const std::uint16_t stop = std::uint16_t(XToValue(x));
        if (stop != m_rangeStop)
            emit RangeChangedSignal(m_rangeStart, stop);
        m_rangeStop = stop;
        update();
    } else if (m_draggingRange) {
        const int w = std::max(width(), 1);
        const long long span = int(m_maximum) - int(m_minimum);
        // With 0..4095 on 400 pixels, a press at 100 and the pointer at 110 give 1126 - 1023 =
        // 103, so 1000..2000 becomes 1103..2103.
        const int offset = int(span * px / w - span * m_pressX / w);
        int start = int(m_startAtPress) + offset, stop = int(m_stopAtPress) + offset;
        // Overshoot at one end is added to the other edge, so the range keeps its width: -20..300
        // becomes 0..320. The limits are those of 16 bits, which the casts below need.
        if (start < 0) {
            stop -= start;
            start = 0;
        }
        if (stop > 65535) {
            start -= stop - 65535;
            stop = 65535;
        }
        // Back at the press position the band returns to where it was (and says so once).
        setCursor(Qt::ClosedHandCursor);
        // Only a real change is told: a move that lands on the same values again says nothing.
        if (start != m_rangeStart || stop != m_rangeStop)
            emit RangeChangedSignal(std::uint16_t(start), std::uint16_t(stop));
        m_rangeStart = std::uint16_t(start);
        m_rangeStop = std::uint16_t(stop);
        update();
    } else if (std::abs(px - startX) <= 1 || std::abs(px - stopX) <= 1) {
        setCursor(Qt::SizeHorCursor);
    } else if (px > startX && px < stopX) {
        setCursor(Qt::OpenHandCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void RangeSelectWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    const QColor window = option.palette.color(QPalette::Window);
    const auto shade = [&](double f) {
        return QColor(int(window.red() * f), int(window.green() * f), int(window.blue() * f));
    };
    const int w = width(), h = height();
    if (!m_histogram.empty() && m_maximum != m_minimum) {
        const std::uint32_t peak = *std::max_element(m_histogram.begin(), m_histogram.end());
        const float logPeak = std::log(float(peak));
        const int startX = ValueToX(m_rangeStart), stopX = ValueToX(m_rangeStop);
        const std::uint64_t bins = m_histogram.size();
        std::uint64_t from = 0;
        for (int i = 0; i < w; ++i) {
            // Column i takes the bins from the previous column's end up to bins * i / w. With
            // fewer bins than columns, some columns get none and stay without a bar.
            const std::uint64_t to = bins * std::uint64_t(i) / std::uint64_t(w);
            std::uint32_t sum = 0;
            for (std::uint64_t b = from; b < to; ++b)
                sum += m_histogram[b];
            long long bar = sum;
            if (to > from && peak != 0) {
                // Averages of 0 or 1, and a peak of 1, make no bar (and no logarithm of 0).
                const std::uint32_t average = sum / std::uint32_t(to - from);
                // The logarithm keeps small counts visible: with a height of 80 and a peak of
                // 10000, an average of 100 gives half the height, about 40 pixels, instead of less
                // than one.
                bar = average > 1 && peak > 1 ? (long long)(float(h) * (std::log(float(average)) / logPeak)) : 0;
            }
            from = to;
            bar = std::clamp<long long>(bar, 0, h);
            QColor barColour(64, 64, 192);
            bool lineAbove = true;
            QColor above = shade(0.5);
            if (i == startX || i == stopX) {
                barColour = QColor(0, 0, 128);
                above = shade(0.2);
            } else if (i > startX && i < stopX) {
                barColour = QColor(128, 128, 255);
                lineAbove = false;
            }
            if (bar > 0) {
                painter.setPen(barColour);
                painter.drawLine(i, h - int(bar), i, h - 1);
            }
            if (lineAbove) {
                painter.setPen(above);
                painter.drawLine(i, h - int(bar) - 1, i, 0);
            }
        }
    }
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, 0, h);
    painter.drawLine(w - 1, 0, w - 1, h);
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(0, h - 1, w, h - 1);
}

} // namespace Zelk::Components
