#pragma once

#include <QImage>
#include <QPointF>
#include <QVector>
#include <QWidget>

namespace Zelk::Components {

// The picture with the outline that masks it: a right click adds an outline point, a left press on a
// point drags it, the wheel zooms. Points are in picture pixels.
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
    void FitSize();

    QImage m_image;
    QVector<QPointF> m_points;
    double m_zoom = 1.0;
    int m_dragged = -1;
};

} // namespace Zelk::Components
