#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;

namespace Zelk::Components {

class PictureWidget;

// Shows one picture at its own size and, in calibration mode, scales it to 4 pixels per millimetre
// from two picked points and their real distance. In cephalometry mode it also asks whether the
// picture becomes the X-ray picture and where the nose points; its adjustments mirror the picture.
class ViewPictureWidget : public QWidget {
    Q_OBJECT
public:
    // holder is the window hidden by "Ok", "Cancel" and a click; not owned, may be null.
    ViewPictureWidget(QWidget* holder, bool hideOnClick, bool cephalometryMode);

    void SetImage(const QImage& picture);
    void SetCalibrationMode(bool on);
    // The mirror buttons and the canvas's orientation words.
    void ShowAdjustments(bool on);
    bool AreAdjustmentsShown() const { return m_adjustmentsShown; }
    // The calibrated copy; null before the first calibration, and not changed by later mirroring.
    QImage GetImage() const;
    bool IsSetAsCephalometry() const;
    bool IsNoseDirectionRight() const;
    bool IsCalibrated() const { return m_calibrated; }
    PictureWidget* GetCanvas() const { return m_canvas; }
    // A pick as the picking button makes it, in canvas pixels: the first, the second (ready to
    // calibrate), a third starts over.
    void PickPoint(const QPointF& point);
    // The distance of the picked points in millimetres.
    void SetLength(int millimetres);
    // The line above the calibration panel's fields that tells the next step.
    QLabel* GetHintLabel() const { return m_hintLabel; }

signals:
    // "Ok" after a calibration.
    void CalibrationDone();

private slots:
    void CalibratePointsReadySlot();
    void CalibratePointsClearedSlot();
    void ClickedSlot();
    void CalibrateClickedSlot();
    void OkClickedSlot();
    void CancelClickedSlot();
    void MirrorVerticallyPushButtonClickedSlot();
    void MirrorHorizontallyPushButtonClickedSlot();
    void SetAsCephalometryChanged(int state);
    void UpdateHint();

private:
    QWidget* m_holder;
    bool m_hideOnClick;
    QGroupBox* m_calibrationPanel;
    QLabel* m_hintLabel;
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
    QGroupBox* m_adjustmentsPanel;
    QPushButton* m_mirrorVertically;
    QPushButton* m_mirrorHorizontally;
    bool m_calibrationMode = false;
    bool m_adjustmentsShown = false;
    bool m_calibrated = false;
};

} // namespace Zelk::Components
