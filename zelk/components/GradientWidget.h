#pragma once

#include "zelk/images/ImageBuffer.h"

#include <QWidget>

#include <vector>

namespace Zelk::Components {

// A colour bar of a volume's colour gradient: each pixel column shows the colour between the stops
// around its position.
class GradientWidget : public QWidget {
public:
    explicit GradientWidget(QWidget* parent = nullptr);

    void SetGradient(const std::vector<Images::ColorStop>& stops);
    const std::vector<Images::ColorStop>& GetGradient() const { return m_stops; }
    // The colour of column x of a bar width pixels wide; black without stops.
    QColor GetColumnColor(int x, int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Images::ColorStop> m_stops;
};

} // namespace Zelk::Components
