/*
 * Previews contrast, brightness and gamma changes on a picture. The sliders alone hold the
 * settings; moving one of them recomputes the preview from the source picture kept by SetImage,
 * using all three values.
 */
#include "zelk/components/tabs/pictures/AdjustmentPictureWidget.h"

#include "zelk/components/views/ScaledViewPictureWidget.h"
#include "zelk/images/PictureTone.h"

#include <QLabel>
#include <QSlider>

namespace Zelk::Components {

namespace {

QSlider* MakeSlider(QWidget* parent, int minimum, int maximum, int value)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    // The range comes first: a new slider ends at 99, so a start value of 100 set earlier would be
    // cut to 99.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    return slider;
}

} // namespace

AdjustmentPictureWidget::AdjustmentPictureWidget(QWidget* parent)
    : QWidget(parent)
    , m_contrastLabel(new QLabel(tr("Contrast"), this))
    , m_brightnessLabel(new QLabel(tr("Brightness"), this))
    , m_gammaLabel(new QLabel(tr("Gamma"), this))
    , m_contrastSlider(MakeSlider(this, 0, 260, 100))
    , m_brightnessSlider(MakeSlider(this, -75, 75, 0))
    , m_gammaSlider(MakeSlider(this, 0, 260, 100))
    , m_preview(new ScaledViewPictureWidget(this, false, false))
{
    // Connected after the start values are set, so building the sliders triggers no adjustment
    // before there is an image.
    for (QSlider* slider : { m_contrastSlider, m_brightnessSlider, m_gammaSlider })
        connect(slider, &QSlider::valueChanged, this, &AdjustmentPictureWidget::ValueSliderChanged);
    if (parent)
        resize(parent->size());
    setWindowModality(Qt::ApplicationModal);
    setMouseTracking(true);
    // Placed once; the dialog that holds the widget keeps its size.
    const int w = width();
    const int h = height();
    // In an 800 by 600 parent the preview takes 800 by 400, the rows start at 420, 450 and 480,
    // and each slider is 660 wide, ending at 765.
    m_preview->setGeometry(0, 0, w, h - 200);
    const struct {
        QLabel* label;
        QSlider* slider;
        int y;
    } rows[] = { { m_contrastLabel, m_contrastSlider, h - 180 }, { m_brightnessLabel, m_brightnessSlider, h - 150 },
        { m_gammaLabel, m_gammaSlider, h - 120 } };
    for (const auto& row : rows) {
        row.label->setGeometry(0, row.y, 100, 30);
        row.slider->setGeometry(105, row.y, w - 140, 30);
    }
}

void AdjustmentPictureWidget::SetImage(const QImage& image)
{
    // The picture is first shown unadjusted, wherever the sliders stand; their values take effect
    // at the next slider change.
    m_source = image;
    m_adjusted = image;
    m_preview->SetImage(image);
}

int AdjustmentPictureWidget::GetBrightness() const { return m_brightnessSlider ? m_brightnessSlider->value() : 0; }
int AdjustmentPictureWidget::GetContrast() const { return m_contrastSlider ? m_contrastSlider->value() : 100; }
int AdjustmentPictureWidget::GetGamma() const { return m_gammaSlider ? m_gammaSlider->value() : 100; }

void AdjustmentPictureWidget::ValueSliderChanged(int /*value*/) { ApplyAdjustments(); }

void AdjustmentPictureWidget::ApplyAdjustments()
{
    // Always from the source: the preview never compounds earlier previews.
    m_adjusted = Images::PictureTone::Adjust(m_source, GetBrightness(), GetContrast(), GetGamma());
    m_preview->SetImage(m_adjusted);
    // Paints at once rather than at the next pass of the event loop, so the preview keeps up while
    // a slider is dragged.
    m_preview->repaint();
}

} // namespace Zelk::Components
