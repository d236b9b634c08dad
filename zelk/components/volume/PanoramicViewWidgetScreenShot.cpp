// The panoramic layout's natural size and its composed picture of the four views.
#include "zelk/components/volume/PanoramicViewWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/volume/DICOMWidget.h"
#include "zelk/components/volume/PanoramicSlicesWidget.h"
#include "zelk/components/volume/PanoramicWidget.h"
#include "zelk/utils/Log.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cstdint>
#include <memory>

namespace Zelk::Components {

// Measures the layout from its live widgets and composes its views into one picture of a requested
// size. The natural width is that of the bottom row, the natural height that of the slice view
// above the panoramic view. ScreenShot divides by these two sums to scale each view's position and
// size. The image views are rebuilt and grabbed by DrawImageView, while the 3D view, when there is
// one, is drawn by RenderViewInto.
int PanoramicViewWidget::GetWidth() const
{
    return (m_view3D ? m_view3D->width() : m_3DPane->width()) + m_panoramicView->width();
}

int PanoramicViewWidget::GetHeight() const { return m_panoramicView->height() + m_sliceView->height(); }

void PanoramicViewWidget::DrawImageView(ImageWidget* view, QPainter& painter, const QRect& target)
{
    // A view of zero width or height gives an empty target and is skipped before the cost of a
    // rebuild.
    if (target.width() <= 0 || target.height() <= 0)
        return;
    view->RebuildImage();
    painter.drawPixmap(target, view->grab());
}

QImage* PanoramicViewWidget::ScreenShot(int width, int height)
{
    // Must come before the measuring: GetWidth takes the 3D view's width once that view exists and
    // its pane's width until then.
    EnsureViews();
    const std::uint32_t W = std::uint32_t(GetWidth());
    const std::uint32_t H = std::uint32_t(GetHeight());
    if (width <= 0 || height <= 0 || W == 0 || H == 0) {
        Utils::Log("PanoramicViewWidget::ScreenShot Memory error (1)");
        return nullptr;
    }
    auto image = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
    if (image->isNull()) {
        Utils::Log("PanoramicViewWidget::ScreenShot Memory error (1)");
        return nullptr;
    }
    const Math::Color background = ApplicationSettings::ApplicationSettings::Instance().GetColor(0);
    image->fill(GetPrintRender().white ? QColor(Qt::white) : QColor::fromRgbF(double(background.r), double(background.g), double(background.b)));
    QPainter painter;
    if (!painter.begin(image.get())) {
        Utils::Log("PanoramicViewWidget::ScreenShot Memory error (2)");
        return nullptr;
    }
    const std::uint32_t w = std::uint32_t(width), h = std::uint32_t(height);
    // Multiplies before dividing, because these are integers: a view 800 wide in a layout 1600
    // wide, drawn into 400 pixels, gets 400 * 800 / 1600 = 200, where 800 / 1600 first would give
    // 0.
    const auto scaled = [&](const QWidget* view) {
        return QSize(int(w * std::uint32_t(view->width()) / W), int(h * std::uint32_t(view->height()) / H));
    };
    DrawImageView(m_sliceView, painter, QRect(QPoint(0, 0), scaled(m_sliceView)));
    DrawImageView(m_slicesView, painter,
        QRect(QPoint(int(std::uint32_t(m_sliceView->width()) * w / W), 0), scaled(m_slicesView)));
    DrawImageView(m_panoramicView, painter,
        QRect(QPoint(0, int(h * std::uint32_t(m_sliceView->height()) / H)), scaled(m_panoramicView)));
    if (m_view3D)
        RenderViewInto(m_view3D, painter,
            QRect(QPoint(int(std::uint32_t(m_panoramicView->width()) * w / W), int(h * std::uint32_t(m_sliceView->height()) / H)),
                scaled(m_view3D)));
    // Painting has to end before the image is handed out. The caller owns the result; the early
    // returns above leave the image to the unique_ptr.
    painter.end();
    return image.release();
}

} // namespace Zelk::Components
