/*
 * Mirrors and turns a picture by the slider's angle and shows the result in a scaled view. The
 * slider and the two mirror flags are the whole state of the transform, and a change to either
 * leads to UpdatePreview, which starts again from the untouched small copy. Turns therefore never
 * add up losses from earlier steps. The full-size picture goes through the same function only when
 * the caller asks for it.
 */
#include "zelk/components/tabs/pictures/RotatePictureWidget.h"

#include "zelk/components/views/ScaledViewPictureWidget.h"
#include "zelk/images/PictureTurn.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace Zelk::Components {

RotatePictureWidget::RotatePictureWidget(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(tr("Rotate"), this))
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_autoCrop(new QCheckBox(tr("Crop automaticly"), this))
    , m_mirrorVertical(new QPushButton(tr("Mirror verticaly"), this))
    , m_mirrorHorizontal(new QPushButton(tr("Mirror horizontaly"), this))
    , m_rotateRight(new QPushButton(tr("Rotate right"), this))
    , m_rotateLeft(new QPushButton(tr("Rotate left"), this))
    , m_view(new ScaledViewPictureWidget(this, false, true))
{
    // The size must be taken before the geometry below is worked out from width() and height().
    // For an 800 x 600 parent the view gets 770 x 390 and the control rows start at heights 400,
    // 435 and 470.
    if (parent)
        resize(parent->size());
    setWindowModality(Qt::ApplicationModal);
    setMouseTracking(true);
    m_slider->setRange(-180, 180);
    m_slider->setValue(0);
    m_autoCrop->hide();

    const int w = width();
    const int h = height();
    const int half = int(w * 0.5);
    m_view->setGeometry(0, 2, w - 30, h - 210);
    m_view->setMinimumSize(w - 30, h - 210);
    m_view->setMaximumSize(w - 30, h - 210);
    m_label->setGeometry(0, h - 200, 100, 30);
    m_slider->setGeometry(105, h - 200, w - 130, 30);
    m_mirrorVertical->setGeometry(0, h - 165, half - 20, 30);
    m_mirrorHorizontal->setGeometry(half - 5, h - 165, half - 20, 30);
    m_rotateLeft->setGeometry(0, h - 130, half - 20, 30);
    m_rotateRight->setGeometry(half - 5, h - 130, half - 20, 30);

    connect(m_slider, &QSlider::valueChanged, this, &RotatePictureWidget::ValueSliderChanged);
    connect(m_rotateLeft, &QPushButton::clicked, this, &RotatePictureWidget::RotateLeft);
    connect(m_rotateRight, &QPushButton::clicked, this, &RotatePictureWidget::RotateRight);
    connect(m_mirrorVertical, &QPushButton::clicked, this, &RotatePictureWidget::MirrorVerticalClicked);
    connect(m_mirrorHorizontal, &QPushButton::clicked, this, &RotatePictureWidget::MirrorHorizontalClicked);
}

void RotatePictureWidget::SetImage(const QImage& image)
{
    // The deep copy keeps the source independent of the caller's pixel buffer.
    m_source = image.copy();
    // Never larger than the picture itself; a picture smaller than the view is kept as it is.
    const QSize room = m_view->size().boundedTo(m_source.size());
    // In a 770 x 390 view a 4000 x 3000 picture becomes 520 x 390. A null picture gives an empty
    // room and is passed on unscaled.
    m_small = room.isEmpty() ? m_source : m_source.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_preview = m_small;
    m_view->SetImage(m_preview);
}

int RotatePictureWidget::GetAngle() const { return m_slider->value(); }

QImage RotatePictureWidget::GetTransformedImage() const
{
    return Images::MirrorAndTurn(m_source, GetAngle(), m_mirrorHorizontally, m_mirrorVertically);
}

void RotatePictureWidget::ValueSliderChanged(int /*value*/) { UpdatePreview(); }

void RotatePictureWidget::MirrorVerticalClicked()
{
    m_mirrorVertically = !m_mirrorVertically;
    UpdatePreview();
}

void RotatePictureWidget::MirrorHorizontalClicked()
{
    m_mirrorHorizontally = !m_mirrorHorizontally;
    UpdatePreview();
}

// The slider's valueChanged signal refreshes the preview, so no direct call is needed. The slider
// holds the value within its range: at -180 nothing changes and no signal comes.
void RotatePictureWidget::RotateLeft() { m_slider->setValue(m_slider->value() - 90); }

void RotatePictureWidget::RotateRight() { m_slider->setValue(m_slider->value() + 90); }

void RotatePictureWidget::UpdatePreview()
{
    m_preview = Images::MirrorAndTurn(m_small, GetAngle(), m_mirrorHorizontally, m_mirrorVertically);
    m_view->SetImage(m_preview);
    m_view->update();
    m_view->repaint();
}

} // namespace Zelk::Components
