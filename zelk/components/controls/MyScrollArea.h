#pragma once

#include <QPoint>
#include <QScrollArea>

namespace Zelk::Components {

// A scroll area dragged with the mouse, whose wheel events go on to its parent (the zoom of the
// picture list dialog).
class MyScrollArea : public QScrollArea {
public:
    explicit MyScrollArea(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_dragging = false;
    QPoint m_lastPosition;
};

} // namespace Zelk::Components
