#pragma once

#include <QImage>
#include <QPointF>
#include <QVector>
#include <QWidget>

namespace Zelk::Components {

// The picture with the outline that masks it, over a checkerboard where the picture is transparent:
// a right click near an edge splits it and anywhere else adds a point after the last one, a left
// press within 9 screen pixels of a point drags it, the middle button pans the scroll area the
// widget sits in, the wheel zooms in steps of 0.1 between 0.15 and 3.05. Points are in picture pixels.
class ImageAlphaMaskChanger : public QWidget {
    Q_OBJECT
public:
    explicit ImageAlphaMaskChanger(QWidget* parent);

    // A picture without alpha is taken over with one; the widget takes its size at the zoom.
    void SetImage(const QImage* image, QVector<QPointF> points);
    const QVector<QPointF>& GetPoints() const { return m_points; }
    double GetZoom() const { return m_zoom; }

public slots:
    void ResetPoints();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPointF ToPicture(const QPointF& widgetPoint) const;
    void AddPoint(const QPointF& at);
    void FitSize();

    QImage m_image;
    QVector<QPointF> m_points;
    double m_zoom = 1.0;
    int m_dragged = -1;
    bool m_panning = false;
    QPointF m_panFrom;
};

} // namespace Zelk::Components
