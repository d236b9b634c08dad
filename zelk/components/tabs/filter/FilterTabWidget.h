#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

#include <cstdint>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace Zelk::Images {
struct ColorStop;
}

namespace Zelk::Components {

class GradientWidget;
class GroupBox;
class RangeSelectWidget;
class Slider;

// The right-panel tab "Filters": the value window of the volume's 2D views (image mode) or of its 3D
// drawing, by histogram handles, spin boxes, presets, brightness and contrast; the 3D object made
// from the volume; the mask actions.
class FilterTabWidget : public TabVisibility {
    Q_OBJECT
public:
    FilterTabWidget(const QString& title, QWidget* parent);
    ~FilterTabWidget() override;

    void SetStudy(Studies::Study* study, bool imageMode);
    void SetStudy(Studies::Study* study) override { SetStudy(study, m_imageMode); }
    bool IsImageMode() const { return m_imageMode; }
    void SetVolumeHistogram(const std::vector<int>& histogram, std::uint16_t rangeStart, std::uint16_t rangeEnd,
        std::uint16_t minimum, std::uint16_t maximum);
    void SetGradient(const std::vector<Images::ColorStop>& stops);
    // The controls from a window (start, end) and the volume's smallest and largest sample.
    void UpdateControls(std::uint16_t start, std::uint16_t end, std::uint16_t minimum, std::uint16_t maximum);
    void RetranslateUi();
    void TabsChanged() override {}
    // The index of the first preset equal to the window; 0 ("Custom") when none is.
    int FindPreset(std::uint16_t start, std::uint16_t end) const;

    // Brightness and contrast as windows of the volume's span, kept in 0..65535 with start <= end.
    static std::pair<std::uint16_t, std::uint16_t> GetBrightnessWindow(
        int brightness, int start, int end, int minimum, int maximum);
    static std::pair<std::uint16_t, std::uint16_t> GetContrastWindow(int contrast, int start, int minimum, int maximum);
    static int GetContrastValue(int start, int end, int minimum, int maximum);
    static int GetBrightnessValue(int start, int minimum, int maximum);

    // For the main window and tests.
    RangeSelectWidget* GetRangeSelect() const { return m_rangeSelect; }
    QSpinBox* GetMinimumSpin() const { return m_minimumSpin; }
    QSpinBox* GetMaximumSpin() const { return m_maximumSpin; }
    QComboBox* GetPresetCombo() const { return m_presetCombo; }
    Slider* GetBrightnessSlider() const { return m_brightnessSlider; }
    Slider* GetContrastSlider() const { return m_contrastSlider; }
    QGroupBox* GetCreate3DGroup() const { return m_create3DGroup; }
    QRadioButton* GetQualityButton(int quality) const;
    QPushButton* GetCreateButton() const { return m_createButton; }
    GroupBox* GetAdjustmentsGroup() const { return m_adjustmentsGroup; }

signals:
    void ImageRangeChangedSignal(std::uint16_t wRangeStart, std::uint16_t wRangeStop);
    void VolumeRangeChangedSignal(std::uint16_t wRangeStart, std::uint16_t wRangeStop);
    void BrightnessContrastChangedSignal(char cBrightness, char cContrast);

public slots:
    void RangeChangedSlot(std::uint16_t start, std::uint16_t end);
    void RangeStartValueChangedSlot(int value);
    void RangeEndValueChangedSlot(int value);
    void PredefinedValuesIndexChangedSlot(int index);
    void BrightnessSliderValueChangedSlot(int value);
    void ContrastSliderValueChangedSlot(int value);
    void AdjustmentsColapseChanged();
    void Create3DObjectClickSlot();
    void visibilityChangedSlot(bool visible) override;
    void CreateMaskActionTriggered();
    void CreatEmptyMaskActionTriggered();
    void AddMaskPointActionTriggered();
    void RemoveMaskPointActionTriggered();
    void ChangeMaskNameActionTriggered();
    void ChangeMaskColorActionTriggered();
    void RemoveMaskActionTriggered();
    void currentRowChanged(int row);
    void BrushSizeComboBoxChangedSlot(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The spin boxes' window, as the range signals carry it.
    void EmitWindow();
    // The volume's image or volume window, as the mode says.
    void SetVolumeWindow(std::uint16_t start, std::uint16_t end);
    // Question and message boxes of a failed creation; tests answer them.
    int AskClearHistory();
    void ShowCreationFailed(bool memory);

    bool m_imageMode = true;
    RangeSelectWidget* m_rangeSelect = nullptr;
    GradientWidget* m_gradient = nullptr;
    QSpinBox* m_minimumSpin = nullptr;
    QSpinBox* m_maximumSpin = nullptr;
    QComboBox* m_presetCombo = nullptr;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> m_presetRanges;
    bool m_updatingControls = false;
    QGroupBox* m_create3DGroup = nullptr;
    QRadioButton* m_qualityButtons[5] = {};
    QPushButton* m_createButton = nullptr;
    QGroupBox* m_thresholdGroup = nullptr;
    GroupBox* m_adjustmentsGroup = nullptr;
    QLabel* m_minimumLabel = nullptr;
    QLabel* m_maximumLabel = nullptr;
    QLabel* m_presetLabel = nullptr;
    QLabel* m_contrastLabel = nullptr;
    QLabel* m_brightnessLabel = nullptr;
    QAction* m_createMaskAction = nullptr;
    QAction* m_createEmptyMaskAction = nullptr;
    QAction* m_addMaskPointAction = nullptr;
    QAction* m_removeMaskPointAction = nullptr;
    QAction* m_changeMaskNameAction = nullptr;
    QAction* m_changeMaskColorAction = nullptr;
    QAction* m_removeMaskAction = nullptr;
    Slider* m_brightnessSlider = nullptr;
    Slider* m_contrastSlider = nullptr;
    bool m_settingStudy = true;
};

} // namespace Zelk::Components
