#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

class QAbstractScrollArea;

namespace Zelk::Images {
class ExternalImage;
class InternalImage;
}

namespace Zelk::Components {

// One picture on a canvas at a zoom, optionally turned; dragging it scrolls the scroll area that
// holds it. The pictures are not owned; at most one is set.
class ViewPictureWidgetFloating : public QWidget {
    Q_OBJECT
public:
    explicit ViewPictureWidgetFloating(QAbstractScrollArea* holder);

    void SetInternalPicture(Images::InternalImage* picture);
    void SetExternalPicture(Images::ExternalImage* picture);
    float GetZoom() const { return m_zoom; }

public slots:
    void ChangeRotate(int nValue);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The set picture's whole image scaled by the zoom; null when none decodes.
    QImage ScaledPicture() const;
    void ShowScaled();

    QAbstractScrollArea* m_holder;
    Images::InternalImage* m_internalPicture = nullptr;
    Images::ExternalImage* m_externalPicture = nullptr;
    QImage m_displayed;
    float m_zoom = 1.0f;
    float m_rotation = 0.0f;
    bool m_dragging = false;
    QPoint m_lastPosition;
};

} // namespace Zelk::Components
