#pragma once

#include "zelk/images/ImageBuffer.h"

#include <QWidget>

#include <vector>

namespace Zelk::Components {

// A horizontal bar painted from a list of colour stops in ascending position, framed in black;
// with fewer than two stops only the background and the frame.
class GradientWidget : public QWidget {
public:
    explicit GradientWidget(QWidget* parent = nullptr);

    void SetColorStops(const std::vector<Images::ColorStop>& stops);
    void SetGradient(const std::vector<Images::ColorStop>& stops) { SetColorStops(stops); }
    const std::vector<Images::ColorStop>& GetGradient() const { return m_stops; }
    // The colour of every column 0 to width - 2 of a bar width pixels wide (the last column is the
    // frame's); empty with fewer than two stops.
    std::vector<QColor> GetColumnColors(int width) const;

protected:
    void mousePressEvent(QMouseEvent*) override { }
    void mouseReleaseEvent(QMouseEvent*) override { }
    void mouseMoveEvent(QMouseEvent*) override { }
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Images::ColorStop> m_stops;
};

} // namespace Zelk::Components
