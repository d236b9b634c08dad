#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

namespace Zelk::Components {

// A histogram on a logarithmic scale with a chosen sub-range of a 16-bit value interval: the
// user drags the left edge, the right edge or the whole range. Only drags emit.
class RangeSelectWidget : public QWidget {
    Q_OBJECT
public:
    RangeSelectWidget();

    void SetData(const std::vector<std::uint32_t>& histogram, std::uint16_t start, std::uint16_t stop,
        std::uint16_t minimum, std::uint16_t maximum);
    void SetRange(std::uint16_t start, std::uint16_t stop);
    bool HasHistogram() const { return !m_histogram.empty(); }
    std::uint16_t GetRangeStart() const { return m_rangeStart; }
    std::uint16_t GetRangeStop() const { return m_rangeStop; }
    // x of a value and the value of an x at the current width.
    int ValueToX(int value) const;
    int XToValue(int x) const;

signals:
    void RangeChangedSignal(std::uint16_t wRangeStart, std::uint16_t wRangeStop);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void StopDragging();

    std::vector<std::uint32_t> m_histogram;
    std::uint16_t m_rangeStart = 0;
    std::uint16_t m_rangeStop = 0;
    std::uint16_t m_minimum = 0;
    std::uint16_t m_maximum = 0;
    bool m_draggingStart = false;
    bool m_draggingStop = false;
    bool m_draggingRange = false;
    int m_pressX = 0;
    std::uint16_t m_startAtPress = 0;
    std::uint16_t m_stopAtPress = 0;
};

} // namespace Zelk::Components
