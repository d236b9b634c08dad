#pragma once

#include "zelk/math/Point.h"

#include <QImage>
#include <QWidget>

namespace Zelk::Components {

// The help picture beside the tracing: the picture scaled to the window with a green dot where the
// point to place lies.
class CustomCephalometryHelp : public QWidget {
public:
    explicit CustomCephalometryHelp(QWidget* parent);

    // A picture equal to the one shown changes nothing.
    void SetImage(QImage picture);
    // The point's place in source-picture pixels (z unused); the tab writes it before SetImage.
    Math::Point place;
    const QImage& GetShownImage() const { return m_shown; }
    const Math::Point& GetShownPlace() const { return m_shownPlace; }
    // Where the dot is drawn in widget pixels.
    QPoint GetDotPosition() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Rescale();

    QImage m_shown;
    QImage m_source;
    Math::Point m_shownPlace;
};

} // namespace Zelk::Components
