/*
 * Creates a layout's 3D views late and passes study, rendering switch and camera resets on to
 * them. CreateViews only records the placements, and EnsureViews turns them into widgets at the
 * first showing. Setters called before that still count, because the study and the switch are kept
 * in members that EnsureViews applies to the new views. Focus moves the active view, which the
 * size and camera getters read.
 */
#include "zelk/components/BaseViewWidget.h"

#include "zelk/components/GLWidget.h"
#include "zelk/math/Point.h"

#include <QGridLayout>

namespace Zelk::Components {

BaseViewWidget::BaseViewWidget(QWidget* parent)
    : QWidget(parent)
{
}

BaseViewWidget::~BaseViewWidget() = default;

void BaseViewWidget::CreateViews(const std::vector<ViewPlacement>& placements)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    m_placements = placements;
}

void BaseViewWidget::EnsureViews()
{
    // Makes repeated calls harmless, and also guards the cast below: placements exist only after
    // CreateViews has installed the grid.
    if (!m_views.empty() || m_placements.empty())
        return;
    auto* grid = static_cast<QGridLayout*>(layout());
    for (const ViewPlacement& placement : m_placements) {
        // The last argument is the view's index, 0 for the first placement, since the view is
        // added to the list only afterwards.
        auto* view = new GLWidget(this, this, placement.direction, placement.zoom, static_cast<int>(m_views.size()));
        grid->addWidget(view, placement.row, placement.column);
        connect(view, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
        connect(view, &GLWidget::DoubleClick, this, &BaseViewWidget::ViewDoubleClick);
        view->SetRenderingEnabled(m_renderingEnabled);
        m_views.push_back(view);
    }
    m_viewState.activeGLWidget = m_views.front();
    for (GLWidget* view : m_views) {
        if (m_study)
            view->SetStudy(m_study, view->GetInitialViewDirection());
        // Qt does not show a child added to a parent that is already visible, and during showEvent
        // this widget already counts as visible.
        if (isVisible())
            view->show();
    }
}

void BaseViewWidget::showEvent(QShowEvent* event)
{
    EnsureViews();
    QWidget::showEvent(event);
}

void BaseViewWidget::SetStudy(Studies::Study* study)
{
    m_study = study;
    for (GLWidget* view : m_views)
        view->SetStudy(study, view->GetInitialViewDirection());
}

void BaseViewWidget::SetRenderingEnabled(bool enabled)
{
    m_renderingEnabled = enabled;
    for (GLWidget* view : m_views)
        view->SetRenderingEnabled(enabled);
}

void BaseViewWidget::ResetViews(History::HistorySet* set)
{
    for (GLWidget* view : m_views)
        view->ResetView(set);
}

void BaseViewWidget::RepaintViews()
{
    for (GLWidget* view : m_views)
        view->update();
}

void BaseViewWidget::OnShow()
{
    EnsureViews();
    if (!m_firstShowPending)
        return;
    // Cleared for good, so later showings keep the cameras as the user left them.
    m_firstShowPending = false;
    ResetViews(nullptr);
}

void BaseViewWidget::SetPerspective(bool on)
{
    m_viewState.perspective = on;
    RepaintViews();
}

int BaseViewWidget::GetWidth() const
{
    return m_viewState.activeGLWidget ? m_viewState.activeGLWidget->width() : 0;
}

int BaseViewWidget::GetHeight() const
{
    return m_viewState.activeGLWidget ? m_viewState.activeGLWidget->height() : 0;
}

void BaseViewWidget::GetCamera(Math::Point& translation, Math::Point& rotation, float& zoom) const
{
    if (m_viewState.activeGLWidget)
        m_viewState.activeGLWidget->GetCamera(translation, rotation, zoom);
}

bool BaseViewWidget::AreObjectsShownIn(const GLWidget* /*view*/) const
{
    return m_viewState.sceneEnabled && m_viewState.show3DObjects;
}

unsigned BaseViewWidget::GetFirstPickType(const GLWidget* /*view*/) const { return 0; }

// One below the largest 32-bit value, so by default every type number except 0xFFFFFFFF lies in
// the pick range.
unsigned BaseViewWidget::GetLastPickType(const GLWidget* /*view*/) const { return 0xFFFFFFFEu; }

bool BaseViewWidget::IsCameraLocked(const GLWidget* /*view*/) const { return false; }

void BaseViewWidget::FocusInGLWidgetSlot(GLWidget* view)
{
    // Focus returning to the active view changes nothing, so no update signal goes out.
    if (m_viewState.activeGLWidget == view)
        return;
    m_viewState.activeGLWidget = view;
    emit UpdateComponentsSignal();
}

} // namespace Zelk::Components
