/*
 * Shows a slider above a 3D view and passes the slider's moves, its release and the pointer and
 * close events on as signals. Callers steer it the other way, through the slider value, the camera
 * and the refresh calls. When a scene changes, it asks the study source for its study and updates
 * the preview only if that study owns the scene.
 */
#include "zelk/components/tabs/segmentation/CutTeethFloatingWindow.h"

#include "zelk/components/tabs/segmentation/UpdateCutTeethPreview.h"
#include "zelk/components/views/OneViewWidget.h"
#include "zelk/contours/ContourScene.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/studies/Study.h"

#include <QSlider>
#include <QVBoxLayout>

namespace Zelk::Components {

CutTeethFloatingWindow::CutTeethFloatingWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(tr("Cut teeth"));
    setWindowOpacity(0.9);
    setMouseTracking(true);
    resize(500, 500);
    auto* layout = new QVBoxLayout(this);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setRange(0, 999);
    m_slider->setValue(0);
    m_view = new OneViewWidget(this);
    layout->addWidget(m_slider, 0);
    layout->addWidget(m_view, 5000);
    // Connected after the range and start value are set, so building the window sends no OnChange.
    connect(m_slider, &QSlider::valueChanged, this, &CutTeethFloatingWindow::ValueChangedSlot);
    connect(m_slider, &QSlider::sliderReleased, this, &CutTeethFloatingWindow::OnReleasedSlot);
}

void CutTeethFloatingWindow::enterEvent(QEvent* event)
{
    setWindowOpacity(0.9);
    emit OnEnter();
    QWidget::enterEvent(event);
}

void CutTeethFloatingWindow::leaveEvent(QEvent* event)
{
    emit OnLeave();
    QWidget::leaveEvent(event);
}

void CutTeethFloatingWindow::closeEvent(QCloseEvent* event)
{
    // Sent while the window is still open; the base class accepts the event afterwards.
    emit OnClose();
    QWidget::closeEvent(event);
}

int CutTeethFloatingWindow::GetSliderValue() const
{
    return m_slider->value();
}

void CutTeethFloatingWindow::SetSliderValue(int value)
{
    // QSlider clamps the value to 0..999 and, if it changes, emits valueChanged, so a call from
    // code sends OnChange just as a drag does; 1200 arrives as 999.
    m_slider->setValue(value);
}

void CutTeethFloatingWindow::SetPreviewCamera(
    const Math::Point& translation, const Math::Point& angles, float zoom, History::HistorySet* set)
{
    // Comes first so that the views exist by the time the camera is set.
    m_view->EnsureViews();
    m_view->SetCamera(translation, angles, zoom, set);
}

void CutTeethFloatingWindow::RefreshPreview()
{
    m_view->OnGeometryChanged();
}

void CutTeethFloatingWindow::UpdatePreviewOf(const Contours::ContourScene* scene)
{
    // Without a source, a study or a scene there is nothing to update.
    Studies::Study* study = m_studySource ? m_studySource() : nullptr;
    if (!study || !scene)
        return;
    // A scene of another study (a comparison, a batch) leaves this preview alone.
    for (std::size_t i = 0; i < study->GetGeometryCount(); ++i)
        if (Geometry::ContoursOf(study->GetGeometry(static_cast<unsigned>(i))) == scene) {
            // UpdateCutTeethPreview takes the address of a window pointer of the base type, and
            // the address of a derived pointer does not convert to that.
            Contours::CutTeethPreviewWindow* self = this;
            Contours::UpdateCutTeethPreview(&self, study);
            return;
        }
}

} // namespace Zelk::Components
