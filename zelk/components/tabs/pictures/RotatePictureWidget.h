#pragma once

#include <QImage>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace Zelk::Components {

class ScaledViewPictureWidget;

// The content of the picture rotation dialog: a preview with a rotation slider, quarter turns and
// two mirror toggles. It only previews; the caller applies the angle and the mirrors to the stored
// picture once, mirroring first and then rotating, as the preview does.
class RotatePictureWidget : public QWidget {
    Q_OBJECT
public:
    // Takes the parent's size; the children are placed for it once.
    explicit RotatePictureWidget(QWidget* parent);

    // The slider and the mirrors keep their state; the preview shows the picture untransformed until
    // one of them is used.
    void SetImage(const QImage& image);
    // Degrees, -180 to 180.
    int GetAngle() const;
    bool IsMirrorHorizontal() const { return m_mirrorHorizontally; }
    bool IsMirrorVertical() const { return m_mirrorVertically; }
    // What the preview shows: a copy of the picture at the preview's size, transformed.
    const QImage& GetPreviewImage() const { return m_preview; }
    // The whole picture as the preview shows it, for a caller without a rotate operation of its own.
    QImage GetTransformedImage() const;

    QSlider* GetSlider() const { return m_slider; }
    QPushButton* GetRotateLeftButton() const { return m_rotateLeft; }
    QPushButton* GetRotateRightButton() const { return m_rotateRight; }
    QPushButton* GetMirrorVerticalButton() const { return m_mirrorVertical; }
    QPushButton* GetMirrorHorizontalButton() const { return m_mirrorHorizontal; }
    ScaledViewPictureWidget* GetPreview() const { return m_view; }

public slots:
    void ValueSliderChanged(int value);
    void MirrorVerticalClicked();
    void MirrorHorizontalClicked();
    void RotateLeft();
    void RotateRight();

private:
    void UpdatePreview();

    QImage m_source;
    // The picture at the preview's size, so that a slider step transforms no more than is shown.
    QImage m_small;
    QImage m_preview;
    bool m_mirrorVertically = false;
    bool m_mirrorHorizontally = false;
    QLabel* m_label;
    QSlider* m_slider;
    QCheckBox* m_autoCrop;
    QPushButton* m_mirrorVertical;
    QPushButton* m_mirrorHorizontal;
    QPushButton* m_rotateRight;
    QPushButton* m_rotateLeft;
    ScaledViewPictureWidget* m_view;
};

} // namespace Zelk::Components
