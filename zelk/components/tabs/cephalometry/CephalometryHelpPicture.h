#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <string>
#include <vector>

namespace Zelk::Components {

// Edits where a point lies on a help picture: marker 0 is the point's place, marker 1 the far
// corner of the rectangle the mouse drags. In show-all mode every marker is drawn with its text and
// the mouse is ignored. The owner reads and writes the markers and texts directly and keeps both
// lists the same length.
class CephalometryHelpPicture : public QWidget {
    Q_OBJECT
public:
    explicit CephalometryHelpPicture(QWidget* parent);

    // A copy of the picture; the markers go to its corners and the widget takes its size.
    void SetImage(QImage* picture);
    void SetLabel(std::wstring text);

    std::vector<QPoint> markers;
    std::vector<std::wstring> markerTexts;
    bool showAll = false;

signals:
    void CalibratePointsCleared();
    void CalibratePointsReady();
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect MarkerRect() const;
    bool InCornerSquare(const QPoint& position, int marker) const;
    void MoveEdges(const QPoint& position, int capture);
    void EnsureMarkers();

    QImage m_picture;
    bool m_dragging = false;
    bool m_edgeDrag = false;
    bool m_firstDrag = false;
    bool m_secondDrag = false;
};

} // namespace Zelk::Components
