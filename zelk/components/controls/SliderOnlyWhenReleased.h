#pragma once

#include <QSlider>

namespace Zelk::Components {

// A slider that tells its value when the mouse button is let go over it, changed or not; the
// release also ends a drag as on any slider.
class SliderOnlyWhenReleased : public QSlider {
    Q_OBJECT
public:
    SliderOnlyWhenReleased(Qt::Orientation orientation, QWidget* parent);

signals:
    void valueChangedOnRelease(int nVal);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace Zelk::Components
