#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace Zelk::Components {

// A label whose mouse and hover events are emitted as signals instead of handled: the six event
// handlers are signals of the class, and each is re-emitted under a second name that users
// connect to.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent);

signals:
    void mousePressed(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void mouseDoubleClicked(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseEntered(QEvent* event);
    void mouseLeft(QEvent* event);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void onMousePressed(QMouseEvent* event) { emit mousePressed(event); }
    void onMouseReleased(QMouseEvent* event) { emit mouseReleased(event); }
    void onMouseDoubleClicked(QMouseEvent* event) { emit mouseDoubleClicked(event); }
    void onMouseMoved(QMouseEvent* event) { emit mouseMoved(event); }
    void onEntered(QEvent* event) { emit mouseEntered(event); }
    void onLeft(QEvent* event) { emit mouseLeft(event); }
};

} // namespace Zelk::Components
