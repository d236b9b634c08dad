#pragma once

#include <QDialog>

namespace Zelk::Components {

// A frameless, translucent, always-on-top window moved by dragging anywhere on it; its owner fills
// the empty vertical layout.
class DragableWidget : public QDialog {
    Q_OBJECT
public:
    explicit DragableWidget(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_pressX = 0;
    int m_pressY = 0;
};

} // namespace Zelk::Components
