#pragma once

#include <QPointF>
#include <QWidget>

#include <vector>

class QLabel;
class QScrollBar;

namespace Older {
class IconToolButton;
}

namespace Byx {

class CanvasStrip;

struct ProjectRecord;
class ToothMeasureSurface;

// The canvas of the tooth-measurement step: an arch picture shown at a zoom in a scrolling viewport,
// on which the user drags a segment across a tooth while its length in millimetres follows the
// pointer. The picture is only shown, never changed.
class ToothMeasureCanvas : public QWidget {
    Q_OBJECT
public:
    enum Tool { ToolRight = 0, ToolFront = 1, ToolLeft = 2, ToolZoom100 = 8, ToolZoomIn = 9, ToolZoomOut = 10 };
    // The upper and the lower arch.
    enum View { UpperArch = 31, LowerArch = 32 };

    explicit ToothMeasureCanvas(ProjectRecord& record, QWidget* parent = nullptr);
    ~ToothMeasureCanvas() override;

    void SetPicture(const QImage* picture);
    const QImage* Picture() const { return m_picture; }
    // Measuring starts once an arch is chosen.
    void SetVistaAttiva(int32_t view);
    int32_t VistaAttiva() const { return m_vista; }
    // Makes the segment (image pixels) the current one and draws it.
    void MisuraAttiva(float x1, float y1, float x2, float y2);
    void DisplayPicture();

    float Zoom() const { return m_zoom; }
    bool Measuring() const { return m_measuring; }
    Older::IconToolButton* ToolButton(int index) const;
    QWidget* Surface() const;
    QLabel* LengthLabel() const { return m_lblMisura; }
    QLabel* ZoomLabel() const { return m_lblInfo; }
    QScrollBar* VerticalBar() const { return m_vScroll; }
    QScrollBar* HorizontalBar() const { return m_hScroll; }

signals:
    // A finished segment: its length in millimetres and its ends in image pixels.
    void MisuraDente(float misura, float x1, float y1, float x2, float y2);
    // A side-view button: "RIGHT", "FRONT" or "LEFT" of the current arch, for the side-view window.
    void SideViewClicked(const QString& side, int view);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ToothMeasureSurface;

    void ToolClicked(int index);
    void LayoutControl();
    float Length() const;
    void SurfaceMove(Qt::MouseButtons buttons, const QPointF& at);
    void SurfaceRelease();

    ProjectRecord& m_record;
    const QImage* m_picture = nullptr;
    int32_t m_vista = 0;
    bool m_measuring = false;
    float m_zoom = 1.f;
    QPointF m_start;
    QPointF m_end;
    // The segment drawn, in display pixels.
    QPointF m_drawnStart;
    QPointF m_drawnEnd;
    bool m_showSegment = false;

    CanvasStrip* m_strip = nullptr;
    QWidget* m_viewport = nullptr;
    ToothMeasureSurface* m_surface = nullptr;
    QLabel* m_lblMisura = nullptr;
    QLabel* m_lblInfo = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QScrollBar* m_hScroll = nullptr;
    std::vector<Older::IconToolButton*> m_tools;
};

} // namespace Byx
