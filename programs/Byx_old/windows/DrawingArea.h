#pragma once

#include "programs/Byx_old/model/PictureBox.h"

#include <QLineF>
#include <QWidget>

#include <functional>

namespace ByxOld {

// The main window's drawing surface: the views draw into its picture box; pointer positions go out
// in drawing-surface twips.
class DrawingArea : public QWidget {
    Q_OBJECT
public:
    explicit DrawingArea(QWidget* parent = nullptr, int32_t background = 0xFFFFFF);

    PictureBox& Box() { return m_box; }
    // Called before a repaint once the surface needs drawing again.
    std::function<void()> redraw;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, double x, double y)> mouseDown;
    std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y)> mouseMove;
    std::function<void()> doubleClick;
    // The wheel over the drawing, for the window to scroll it; ignored (passed up) when unset.
    std::function<void(QWheelEvent*)> wheel;

    // Draws the views again on the next paint.
    void Invalidate();
    // A line in pixels inverted over the drawing until cleared: the rubber band of a contour being
    // traced. It is no part of the picture, so it goes without a trace.
    void SetBand(const QLineF& line);
    void ClearBand();
    bool HasBand() const { return m_hasBand; }
    QLineF Band() const { return m_band; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    PictureBox m_box;
    bool m_dirty = true;
    bool m_hasBand = false;
    QLineF m_band;
};

} // namespace ByxOld
