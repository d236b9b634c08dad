#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;

namespace Zelk::Components {

class PictureWidget;

// Shows one picture at its own size and, in calibration mode, scales it to 4 pixels per millimetre
// from two picked points and their real distance. In cephalometry mode it also asks whether the
// picture becomes the X-ray picture and where the nose points.
class ViewPictureWidget : public QWidget {
    Q_OBJECT
public:
    // holder is the window hidden by "Ok", "Cancel" and a click; not owned, may be null.
    ViewPictureWidget(QWidget* holder, bool hideOnClick, bool cephalometryMode);

    void SetImage(const QImage& picture);
    void SetCalibrationMode(bool on);
    // The calibrated copy; null before the first calibration.
    QImage GetImage() const { return m_calibratedImage; }
    bool IsSetAsCephalometry() const;
    bool IsNoseDirectionRight() const;
    bool IsCalibrated() const { return m_calibrated; }
    // A picked point in picture pixels: the first, the second (ready to calibrate), a third starts
    // over. Right clicks on the picture pick in calibration mode.
    void PickPoint(const QPointF& point);
    // The distance of the picked points in millimetres.
    void SetLength(int millimetres);

signals:
    // "Ok" after a calibration.
    void CalibrationDone();

private slots:
    void CalibrateClickedSlot();
    void OkClickedSlot();
    void CancelClickedSlot();
    void SetAsCephalometryChanged(int state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HideHolder();

    QWidget* m_holder;
    bool m_hideOnClick;
    QGroupBox* m_calibrationPanel;
    QScrollArea* m_scrollArea;
    PictureWidget* m_canvas;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QPushButton* m_calibrateButton;
    QSpinBox* m_lengthBox;
    QCheckBox* m_cephalometryBox;
    QGroupBox* m_noseDirectionPanel;
    QRadioButton* m_noseRight;
    QRadioButton* m_noseLeft;
    bool m_calibrationMode = false;
    bool m_calibrated = false;
    std::vector<QPointF> m_points;
    QImage m_calibratedImage;
};

} // namespace Zelk::Components
