#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QSlider;

namespace Zelk::Components {

class ScaledViewPictureWidget;

// A picture with contrast, brightness and gamma sliders and a live preview of the adjusted picture.
// The preview is always computed from the source picture; alpha is never changed.
class AdjustmentPictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit AdjustmentPictureWidget(QWidget* parent);

    void SetImage(const QImage& image);
    int GetBrightness() const;
    int GetContrast() const;
    int GetGamma() const;
    const QImage& GetAdjustedImage() const { return m_adjusted; }
    QSlider* GetContrastSlider() const { return m_contrastSlider; }
    QSlider* GetBrightnessSlider() const { return m_brightnessSlider; }
    QSlider* GetGammaSlider() const { return m_gammaSlider; }
    ScaledViewPictureWidget* GetPreview() const { return m_preview; }

    void ApplyAdjustments();

public slots:
    void ValueSliderChanged(int value);

private:
    QImage m_source;
    QImage m_adjusted;
    QLabel* m_contrastLabel;
    QLabel* m_brightnessLabel;
    QLabel* m_gammaLabel;
    QSlider* m_contrastSlider;
    QSlider* m_brightnessSlider;
    QSlider* m_gammaSlider;
    ScaledViewPictureWidget* m_preview;
};

} // namespace Zelk::Components
