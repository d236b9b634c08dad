// The DICOM layout's natural size and its composed picture of all four views.
#include "zelk/components/volume/DICOMViewWidget.h"

#include "zelk/components/views/GLWidget.h"
#include "zelk/components/volume/DICOMWidget.h"
#include "zelk/utils/Log.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <memory>

namespace Zelk::Components {

// Composes the layout's views into one image of a requested size and reports the size the layout
// has on screen. ScreenShot takes the natural size from the views' current widget sizes, scales
// each view's rectangle by requested over natural size, and passes it to RenderViewAt, which grabs
// a plain widget or renders a 3D view. One large view beside three others has its own path; the
// other arrangements are composed as a 2x2 grid.
int DICOMViewWidget::GetWidth() const
{
    if (m_arrangement == OneByThree && m_mainView) {
        // The three smaller views are stacked in one column, so the width of one stands for all;
        // the coronal view serves unless it is the main view itself.
        const QWidget* beside = m_mainView == m_coronalView ? static_cast<QWidget*>(m_axialView) : m_coronalView;
        return m_mainView->width() + beside->width();
    }
    return m_coronalView->width() + m_sagittalView->width();
}

int DICOMViewWidget::GetHeight() const
{
    if (m_arrangement == OneByThree && m_mainView)
        return m_mainView->height();
    return m_coronalView->height() + m_axialView->height();
}

void DICOMViewWidget::RenderViewAt(QWidget* view, QPainter& painter, const QRect& target)
{
    // A view not yet made or a rectangle scaled down to nothing is skipped, and the rest of the
    // picture is still painted.
    if (!view || target.width() <= 0 || target.height() <= 0)
        return;
    auto* glView = qobject_cast<GLWidget*>(view);
    if (!glView) {
        painter.drawPixmap(target, view->grab());
        return;
    }
    RenderViewInto(glView, painter, target);
}

QImage* DICOMViewWidget::ScreenShot(int width, int height)
{
    // The 3D view is made on demand; without this call a layout that was never shown would be
    // pictured without it.
    EnsureViews();
    const bool oneByThree = m_arrangement == OneByThree && m_mainView;
    // Full screen pictures all four views as 2x2, at the sizes they had when last placed.
    const int naturalWidth = oneByThree ? GetWidth() : m_coronalView->width() + m_sagittalView->width();
    const int naturalHeight = oneByThree ? GetHeight() : m_coronalView->height() + m_axialView->height();
    if (width <= 0 || height <= 0 || naturalWidth <= 0 || naturalHeight <= 0) {
        Utils::Log("DICOMViewWidget::ScreenShot Memory error (1)");
        return nullptr;
    }
    std::unique_ptr<QImage> image = MakeScreenShotImage(width, height);
    if (!image) {
        Utils::Log("DICOMViewWidget::ScreenShot Memory error (1)");
        return nullptr;
    }
    QPainter painter;
    if (!painter.begin(image.get())) {
        Utils::Log("DICOMViewWidget::ScreenShot Memory error (2)");
        return nullptr;
    }
    // Multiplying before dividing keeps the integer arithmetic from truncating the ratio to zero:
    // a view 600 wide in a natural width of 1000, pictured at 500, becomes 600 * 500 / 1000 = 300.
    const auto scaledSize = [&](const QWidget* view) {
        return QSize(view->width() * width / naturalWidth, view->height() * height / naturalHeight);
    };
    if (oneByThree) {
        RenderViewAt(m_mainView, painter, QRect(QPoint(0, 0), scaledSize(m_mainView)));
        const int x = m_mainView->width() * width / naturalWidth;
        int y = 0;
        for (QWidget* view : std::initializer_list<QWidget*> { m_coronalView, m_axialView, m_sagittalView, m_3DView }) {
            // Comparing the placed widgets recognises the main view even when one side is the 3D
            // view and the other its pane.
            if (!view || PlacedWidget(view) == PlacedWidget(m_mainView))
                continue;
            const QSize size = scaledSize(view);
            RenderViewAt(view, painter, QRect(QPoint(x, y), size));
            // Advancing by the scaled height makes the next view start exactly where this one
            // ends.
            y += size.height();
        }
    } else {
        const int column = m_coronalView->width() * width / naturalWidth;
        RenderViewAt(m_coronalView, painter, QRect(QPoint(0, 0), scaledSize(m_coronalView)));
        RenderViewAt(m_sagittalView, painter, QRect(QPoint(column, 0), scaledSize(m_sagittalView)));
        RenderViewAt(m_axialView, painter,
            QRect(QPoint(0, m_coronalView->height() * height / naturalHeight), scaledSize(m_axialView)));
        if (m_3DView)
            RenderViewAt(m_3DView, painter,
                QRect(QPoint(m_axialView->width() * width / naturalWidth, m_sagittalView->height() * height / naturalHeight),
                    scaledSize(m_3DView)));
    }
    // Painting has to end before the image is handed over; from the release on, the caller owns
    // it.
    painter.end();
    return image.release();
}

} // namespace Zelk::Components
