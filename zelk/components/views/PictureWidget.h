#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

class QScrollArea;

namespace Zelk::Components {

// The canvas of one picture: zoomed with the wheel, scrolled by dragging inside its host scroll area,
// marked with the patient's orientation, and calibrated from two picked points whose real distance
// the caller knows. It knows nothing of studies: a caller hands it a picture and reads back the
// rescaled copy.
class PictureWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr float kMinimumZoom = 0.2f;
    static constexpr float kMaximumZoom = 15.0f;

    // The host is the parent too and is scrolled by drags; the caller makes the canvas its widget.
    explicit PictureWidget(QScrollArea* host);
    // A plain parent: no drag scrolling and no fitting.
    explicit PictureWidget(QWidget* parent = nullptr);

    void SetImage(const QImage& image);
    // The picture as handed in, mirrored by the mirror operations.
    const QImage& GetImage() const { return m_source; }
    const QImage& GetDisplayedImage() const { return m_displayed; }
    enum class CalibrationResult { Calibrated, NoPair, NoDistance, TooLarge };
    // Rescales the source so that the picked pair measures 4 pixels per unit of length; nothing
    // unless exactly two points are picked. A pair on one pixel, or a copy larger than a picture may
    // be stored, drops the pair and keeps the earlier copy.
    CalibrationResult Calibrate(unsigned length);
    void SetCalibrationMode(bool on) { m_calibrationMode = on; }
    bool IsCalibrationMode() const { return m_calibrationMode; }
    void SetOrientationLabelsVisible(bool visible);
    bool AreOrientationLabelsVisible() const { return m_orientationLabels; }
    void SetFitToHost(bool fit) { m_fitToHost = fit; }
    void MirrorHorizontally();
    void MirrorVertically();
    // A null picture before the first calibration.
    QImage GetCalibratedImage() const { return m_calibrated; }
    float GetZoom() const { return m_zoom; }
    unsigned GetPointCount() const { return m_pointCount; }
    QPoint GetPoint(int index) const { return m_points[index]; }
    // A pick as a press of the picking button makes it, in widget pixels.
    void PickPoint(const QPoint& at);

signals:
    void CalibratePointsCleared();
    void CalibratePointsReady();
    // Every calibration pick and every end of a pair, so that a hint can follow the count.
    void CalibratePointsChanged();
    // A press of a picking button while calibration is off.
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FixSize(const QSize& size);

    bool m_dragging = false;
    QPoint m_lastDrag;
    bool m_calibrationMode = false;
    bool m_orientationLabels = false;
    QImage m_source;
    QImage m_displayed;
    QImage m_calibrated;
    bool m_fitToHost = false;
    QScrollArea* m_host = nullptr;
    float m_zoom = 1.0f;
    QPoint m_points[2];
    unsigned m_pointCount = 0;
};

} // namespace Zelk::Components
