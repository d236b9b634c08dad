#pragma once

#include "programs/Byx_old/model/PictureBox.h"

#include <QWidget>

#include <functional>

namespace ByxOld {

// The main window's drawing surface: the views draw into its picture box; pointer positions go out
// in drawing-surface twips.
class DrawingArea : public QWidget {
    Q_OBJECT
public:
    explicit DrawingArea(QWidget* parent = nullptr);

    PictureBox& Box() { return m_box; }
    // Called before a repaint once the surface needs drawing again.
    std::function<void()> redraw;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, double x, double y)> mouseDown;
    std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y)> mouseMove;
    std::function<void()> doubleClick;

    // Draws the views again on the next paint.
    void Invalidate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    PictureBox m_box;
    bool m_dirty = true;
};

} // namespace ByxOld
