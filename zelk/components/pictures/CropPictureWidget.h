#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <string>

namespace Zelk::Components {

// A picture at its natural size with two points placed by the mouse: the corners of a crop
// rectangle with draggable corners and edges, or (calibration) one point drawn as a labelled cross.
class CropPictureWidget : public QWidget {
    Q_OBJECT
public:
    CropPictureWidget(QWidget* parent, bool cropMode);

    // The whole picture is the first rectangle.
    void SetImage(const QImage& image);
    void SetLabel(const std::wstring& label) { m_label = label; }
    QPoint GetFirstPoint() const { return m_first; }
    QPoint GetSecondPoint() const { return m_second; }
    // The rectangle between the points, whichever way they lie.
    QRect GetCropRect() const { return QRect(m_first, m_second).normalized(); }
    bool IsDragging() const { return m_dragging; }

signals:
    void CalibratePointsCleared();
    void CalibratePointsReady();
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether p lies on the border line of the rectangle between the points.
    bool IsOnBorder(const QPoint& p) const;
    void SnapEdge(const QPoint& p, int tolerance);
    // A point that follows the mouse stays inside the picture's bottom-right corner.
    QPoint Follow(const QPoint& mouse) const;

    QImage m_image;
    bool m_cropMode;
    std::wstring m_label;
    QPoint m_first;
    QPoint m_second;
    bool m_dragging = false;
    bool m_movingEdge = false;
    bool m_draggingFirst = false;
    bool m_draggingSecond = false;
};

} // namespace Zelk::Components
