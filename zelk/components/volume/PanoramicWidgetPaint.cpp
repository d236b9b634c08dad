// The panoramic view's picture: the reconstruction rendered into a cached image with the implant and
// nerve cuts over it, and on every paint the frame, texts, scale and the two markers.
#include "zelk/components/volume/PanoramicWidget.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QLocale>
#include <QPainter>

#include <cmath>

namespace Zelk::Components {

namespace {

// Takes just the family from the painter's current font and fixes the rest, so DrawTexts and
// DrawScale measure and draw in the same small face whatever size the widget's own font has.
QFont InfoFont(const QPainter& painter) { return QFont(painter.font().family(), 8, 50, false); }

} // namespace

// The rebuild has to come first: repaint runs paintEvent at once for a visible widget, and
// paintEvent copies the cached image without refreshing it.
void PanoramicWidget::UpdateImage()
{
    RebuildImage();
    repaint();
}

// Bounds are half-open, so panes lying side by side share no pixel: a pane at x 0 with width 100
// takes 0 to 99, and x 100 belongs to the next. If panes overlap, the lowest index wins; -1 means
// no pane, which GetPanePoint accepts.
int PanoramicWidget::FindPane(int x, int y) const
{
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        const Layers::SlicesPane& pane = m_panes[i];
        if (pane.x <= x && x < pane.x + pane.width && pane.y <= y && y < pane.y + pane.height)
            return int(i);
    }
    return -1;
}

// Measures the pixel from the pane's centre and hands those offsets with the scale to the volume's
// plane mapping. The pan is taken off the row because RebuildImage zeroes pane.y. In a pane 400
// high with pan.y -50, row 150 gives 150 - 200 + 50 = 0, the centre row. Without a volume or with
// a bad index the result is (0, 0, 0), which a caller can't tell from a real point there.
Math::Point PanoramicWidget::GetPanePoint(int index, float x, float y) const
{
    Math::Point out(0, 0, 0);
    const Layers::LayerContainer* volume = GetVolume();
    if (!volume || index < 0 || std::size_t(index) >= m_panes.size())
        return out;
    const Layers::SlicesPane& pane = m_panes[std::size_t(index)];
    const float a = x - float(pane.width / 2) - float(pane.x);
    const float b = float(int(y - float(pane.height / 2) - float(pane.y) - m_state.pan.y));
    return volume->GetPlanePoint(out, pane.centre, pane.axisU, pane.axisV, a, b, m_state.scale);
}

void PanoramicWidget::RebuildImage()
{
    // Cleared ahead of the early returns, so a rebuild that stops short leaves neither old circles
    // nor a marker over a picture that is gone.
    m_nerveCircles.clear();
    m_slicesMarkerVisible = false;
    Layers::LayerContainer* volume = GetVolume();
    if (!volume || width() <= 0 || height() <= 0) {
        m_image.reset();
        m_panes.clear();
        m_implantHandles.clear();
        return;
    }
    Images::ImageBuffer buffer(0);
    if (!buffer.Resize(width(), height())) {
        m_image.reset();
        return;
    }
    if (m_state.scale < 0.001f) {
        // Fits the whole curve into the widget's width, in millimetres per pixel: a 120 mm curve
        // across 600 pixels gives 0.2. The pan then puts the section height on the centre row: 10
        // mm at 0.2 gives pan.y -50, which m_sectionMarkerY below cancels again.
        m_state.scale = volume->GetPanoramicCurveLength() / float(width());
        // No curve yet: the scale stays unfitted and the next rebuild tries again.
        if (m_state.scale > 0.0f)
            m_state.pan.y = -volume->GetSectionHeight(true) / m_state.scale;
    }
    m_panes.clear();
    // With no usable scale no pane is produced, so the picture stays black and the overlay loops
    // below have nothing to go through.
    if (m_state.scale > 0.0f) {
        const float offset[2] = { m_state.pan.x, m_state.pan.y };
        volume->RenderPanoramicImage(&buffer, m_state.scale, offset, m_panes);
    }
    // The strips fill the picture from its top; their rows are shifted by the pan, which the view
    // adds itself wherever it maps pixels.
    for (Layers::SlicesPane& pane : m_panes)
        pane.y = 0;
    m_image = std::make_unique<QImage>(width(), height(), QImage::Format_RGB32);
    m_image->fill(Qt::black);
    std::unique_ptr<Images::ImageBuffer> sharpened;
    // A factor of 0 copies the rendered buffer itself. Otherwise Sharpen returns a new buffer,
    // which the unique_ptr owns until the copy is done.
    if (m_state.sharpenFactor != 0)
        sharpened.reset(buffer.Sharpen(m_state.sharpenFactor));
    (sharpened ? *sharpened : buffer).CopyToImage(*m_image);

    QPainter painter(m_image.get());
    // The overlays go into the cached image, so an ordinary repaint doesn't draw them again. They
    // need the final panes, scale and pan, so they come after the fitting and the rendering.
    DrawImplants(&painter);
    DrawNerveSections(&painter);
    DrawToolMarks(&painter);
    painter.end();

    const float length = volume->GetPanoramicCurveLength();
    if (length > 0.01f && m_state.scale > 0.0f) {
        m_slicesMarkerVisible = true;
        // Slice index times slice distance gives millimetres along the curve, whose middle lies at
        // the widget's centre plus the pan. For a 120 mm curve at 0.2 in 600 pixels, position 30
        // gives 300 + (30 - 60) / 0.2 = 150.
        const double position = double(volume->viewState.slicesPosition) * double(volume->viewState.slicesDistance);
        m_slicesMarkerX = int(double(width() / 2) + double(m_state.pan.x) + (position - 0.5 * double(length)) / double(m_state.scale));
        m_sectionMarkerY = int(float(height() / 2) + m_state.pan.y + volume->GetSectionHeight(true) / m_state.scale);
    }
}

// The index must be a valid one, since it isn't checked here; the overlay methods call this from
// loops over m_panes. GetPanePoint subtracts the same pan when going from pixels back to the
// volume.
SectionMapping PanoramicWidget::GetPaneMapping(int index) const
{
    SectionMapping mapping = SectionMapping::FromPane(m_panes[std::size_t(index)], m_state.scale, GetVolume());
    // The strips' rows are drawn shifted by the view's pan, which the records leave out.
    mapping.originY += m_state.pan.y;
    return mapping;
}

void PanoramicWidget::DrawImplants(QPainter* painter)
{
    // Emptied before the scene check, so handles from an earlier scene don't outlast it; the same
    // list is then passed along for each pane.
    m_implantHandles.clear();
    const Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    const SectionPainter overlays(*scene);
    ImplantDrawStyle style;
    style.bodyAxis = false;
    for (std::size_t i = 0; i < m_panes.size(); ++i)
        overlays.DrawImplants(*painter, GetPaneMapping(int(i)), int(i), style, m_implantHandles);
}

void PanoramicWidget::DrawNerveSections(QPainter* painter)
{
    const Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    const SectionPainter overlays(*scene);
    for (std::size_t i = 0; i < m_panes.size(); ++i)
        overlays.DrawObjectOutlines(*painter, GetPaneMapping(int(i)), false, false);
}

// Unlike the implant handles, m_nerveCircles isn't emptied here but at the start of RebuildImage,
// so calling this on its own would start from the circles already there.
void PanoramicWidget::DrawToolMarks(QPainter* painter)
{
    const Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    const SectionPainter overlays(*scene);
    for (std::size_t i = 0; i < m_panes.size(); ++i)
        overlays.DrawToolMarks(*painter, GetPaneMapping(int(i)), m_nerveCircles);
}

// Works from what RebuildImage left behind: the image and both marker coordinates. Without an
// image the background stays black, and each check that follows drops a further layer: first the
// frame, then the texts, scale and markers.
void PanoramicWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_image)
        painter.drawImage(0, 0, *m_image);
    if (!m_ownerView)
        return;
    const int w = width(), h = height();
    DrawActiveFrame(painter);
    if (!m_study || !m_showInfo)
        return;
    DrawTexts(&painter);
    DrawScale(&painter);
    if (m_slicesMarkerVisible) {
        painter.setPen(QPen(QColor(255, 255, 0), 1));
        painter.drawLine(m_slicesMarkerX, 0, m_slicesMarkerX, h);
        painter.setPen(QPen(QColor(64, 64, 255), 1));
        painter.drawLine(0, m_sectionMarkerY, w, m_sectionMarkerY);
    }
}

void PanoramicWidget::DrawTexts(QPainter* painter)
{
    const Layers::LayerContainer* volume = GetVolume();
    painter->setFont(InfoFont(*painter));
    painter->setPen(Qt::white);
    const QFontMetrics metrics(painter->font());
    // Draws one line at its baseline and, if asked, keeps the area it covers in a member that
    // outlasts the paint. With a font height of 12, baseline 16 gives a rectangle from y 4 to 16;
    // its width follows the translated text, so it is measured anew on each paint.
    const auto draw = [&](int baseline, const QString& text, QRect* stored) {
        painter->drawText(10, baseline, text);
        if (stored)
            *stored = QRect(QPoint(10, baseline - metrics.height()), QPoint(10 + metrics.horizontalAdvance(text), baseline));
    };
    draw(16, tr("Th:") + " " + QLocale().toString(double(volume->viewState.panoramicThickness), 'f', 2) + " " + tr("mm"),
        &m_thicknessTextRect);
    draw(32, tr("Sl:") + " " + QLocale().toString(double(volume->viewState.slicesDistance), 'f', 2) + " " + tr("mm"),
        &m_distanceTextRect);
    draw(48, tr("MPR"), nullptr);
    draw(64,
        m_state.showDensity ? tr("Value") + ": " + QString::number(m_densityValue) + " " + tr("Hu")
                            : tr("Value") + ": " + tr("Off"),
        &m_densityTextRect);
    draw(80,
        m_state.sharpenFactor != 0 ? tr("Sharpen") + ": x " + QString::number(int(m_state.sharpenFactor))
                                   : tr("Sharpen") + ": " + tr("Off"),
        &m_sharpenTextRect);
}

// Picks a labelled step of at least 40 pixels, rounded up to a handy number of millimetres, and
// returns the pixel column of each labelled tick. At scale 0.25, k is 10, so the step is 10 mm and
// ticks fall at 10, 50, 90 and so on. Above 100 the step is k itself, with minor steps of 1 mm.
std::vector<int> PanoramicWidget::GetScaleTicks(int width, float scale, int& stepMm, int& minorStepMm)
{
    std::vector<int> ticks;
    stepMm = 0;
    minorStepMm = 0;
    // The negated comparison also turns away NaN. A width of 20 or less leaves nothing between the
    // 10 pixel margins; past this check the first tick always fits, so an empty result means the
    // input was refused.
    if (!(scale >= 0.0001f) || !std::isfinite(scale) || width <= 20)
        return ticks;
    const int k = int(std::ceil(scale * 40.0f));
    int a = k, b = 1;
    if (k <= 1)
        a = 1;
    else if (k == 2)
        a = 2;
    else if (k <= 5)
        a = 5;
    else if (k <= 10)
        a = 10;
    else if (k <= 20)
        a = 20, b = 2;
    else if (k <= 50)
        a = 50, b = 5;
    else if (k <= 100)
        a = 100, b = 10;
    stepMm = a;
    minorStepMm = b;
    const int x0 = 10, end = x0 + width - 20;
    for (int i = 0;; ++i) {
        // Each column is computed from the tick's index rather than by adding to the last one, so
        // rounding doesn't build up along the ruler.
        const int g = i == 0 ? x0 : int(float(i * a) / scale + float(x0));
        if (g >= end)
            break;
        ticks.push_back(g);
    }
    return ticks;
}

void PanoramicWidget::DrawScale(QPainter* painter)
{
    int a = 0, b = 0;
    const std::vector<int> ticks = GetScaleTicks(width(), m_state.scale, a, b);
    if (ticks.empty())
        return;
    painter->setFont(InfoFont(*painter));
    painter->setPen(Qt::white);
    const QString unit = tr("[mm]");
    const int hgt = QFontMetrics(painter->font()).boundingRect(unit).height();
    const int H = height();
    const int x0 = 10, end = x0 + width() - 20;
    const float scale = m_state.scale;
    painter->drawLine(x0, H - hgt - 6, end, H - hgt - 6);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const int g = ticks[i];
        const int value = a * int(i);
        painter->drawLine(g, H - hgt - 25, g, H - hgt - 6);
        // Minor ticks lie strictly between labelled ones: a step of 10 with minor 1 gives nine, a
        // step of 1 gives none. Those after the last labelled tick may pass the ruler's end, hence
        // the check.
        for (int m = b; m < a; m += b) {
            const int minor = int(float(value + m) / scale + float(x0));
            if (minor < end)
                painter->drawLine(minor, H - hgt - 15, minor, H - hgt - 6);
        }
        const QString label = i == 0 ? QString::number(value) + " " + unit : QString::number(value);
        painter->drawText(QRect(g - 30, H - hgt - 5, 60, hgt), Qt::AlignCenter, label);
    }
}

} // namespace Zelk::Components
