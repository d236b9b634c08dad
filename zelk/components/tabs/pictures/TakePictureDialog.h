#pragma once

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTextEdit;

namespace Zelk::Components {

// The options of a picture of the current view: where it goes, its name and description, its size
// in pixels (also shown in inches at a DPI) and its JPEG quality. Stores nothing itself.
class TakePictureDialog : public QDialog {
    Q_OBJECT
public:
    explicit TakePictureDialog(QWidget* parent);

    // The size of the view; without insideModelAllowed the picture can only go to the picture folder.
    void SetSize(int width, int height, bool insideModelAllowed);
    bool IsInsideModelFile() const;
    QString GetName() const;
    QString GetDescription() const;
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    int GetQuality() const;

    QRadioButton* GetInsideModelButton() const { return m_inside; }
    QRadioButton* GetGlobalFolderButton() const { return m_global; }
    QLineEdit* GetNameEdit() const { return m_name; }
    QTextEdit* GetDescriptionEdit() const { return m_description; }
    QRadioButton* GetInchesButton() const { return m_inches; }
    QRadioButton* GetPixelsButton() const { return m_pixels; }
    QSpinBox* GetPixelWidthBox() const { return m_pixelWidth; }
    QSpinBox* GetPixelHeightBox() const { return m_pixelHeight; }
    QDoubleSpinBox* GetInchWidthBox() const { return m_inchWidth; }
    QDoubleSpinBox* GetInchHeightBox() const { return m_inchHeight; }
    QDoubleSpinBox* GetDpiBox() const { return m_dpi; }
    QPushButton* GetOkButton() const { return m_ok; }

public slots:
    void NameTextEditedSlot(const QString& text);
    void sizeToggledSlot(bool bChecked);
    void DPIValueChangedSlot(double value);
    void PixelsWidthValueChangedSlot(int value);
    void PixelsHeightValueChangedSlot(int value);
    void InchesWidthValueChangedSlot(double value);
    void InchesHeightValueChangedSlot(double value);
    void KeepProportionStateChangedSlot(int state);
    void OkClickSlot();
    void CancelClickSlot();

private:
    // One unit derived from the other at the DPI: the inches from the pixels, or the pixels from
    // the inches (truncated). The unit the user can edit drives; a size given by the caller is in
    // pixels.
    void Recalculate(bool fromPixels);

    QRadioButton* m_inside;
    QRadioButton* m_global;
    QLineEdit* m_name;
    QTextEdit* m_description;
    QCheckBox* m_keepProportion;
    QDoubleSpinBox* m_dpi;
    QRadioButton* m_inches;
    QRadioButton* m_pixels;
    QSpinBox* m_pixelWidth;
    QSpinBox* m_pixelHeight;
    QDoubleSpinBox* m_inchWidth;
    QDoubleSpinBox* m_inchHeight;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QSlider* m_quality;
    int m_baseWidth = 0;
    int m_baseHeight = 0;
    float m_proportion = 1.0f;
    bool m_updating = false;
};

} // namespace Zelk::Components
