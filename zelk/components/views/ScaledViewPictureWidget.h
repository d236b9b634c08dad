#pragma once

#include <QImage>
#include <QWidget>

namespace Zelk::Components {

// Shows a picture scaled to the widget keeping its aspect ratio; optionally hides itself and its
// parent on a click, and draws a grid over it.
class ScaledViewPictureWidget : public QWidget {
public:
    ScaledViewPictureWidget(QWidget* parent, bool hideOnClick, bool drawGrid);

    // Stores the picture and repaints when it differs from the shown one.
    void SetImage(const QImage& image);
    const QImage& GetImage() const { return m_image; }
    // Where the picture is drawn inside the widget.
    QRect GetPictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage m_image;
    bool m_hideOnClick;
    bool m_drawGrid;
};

} // namespace Zelk::Components
