/*
 * Arranges three GL views in nested splitters: a large front view on the left, and on the right a
 * column with the top view above the bottom one. The constructor makes only the empty splitters,
 * BuildViews fills them, and SetStudy shares out the space from the widget's current size.
 */
#include "zelk/components/views/OcclusionViewWidget.h"

#include "zelk/components/views/GLWidget.h"

#include <QHBoxLayout>
#include <QSplitter>

namespace Zelk::Components {

OcclusionViewWidget::OcclusionViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("OcclusionViewWidget"));
    UseFixedLayoutState();
    m_outer = new QSplitter(Qt::Horizontal);
    m_column = new QSplitter(Qt::Vertical);
    m_outer->setHandleWidth(1);
    m_column->setHandleWidth(1);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_outer);
}

void OcclusionViewWidget::BuildViews()
{
    GLWidget* front = MakeView(m_outer, GLWidget::Front, 0.7f, -1);
    GLWidget* upper = MakeView(m_column, GLWidget::Top, 1.2f, -1);
    GLWidget* lower = MakeView(m_column, GLWidget::Bottom, 1.2f, -1);
    // The order of these calls sets the places: front left of the column, upper above lower.
    m_outer->addWidget(front);
    m_outer->addWidget(m_column);
    m_column->addWidget(upper);
    m_column->addWidget(lower);
    for (GLWidget* view : GetViews()) {
        view->setMinimumSize(200, 200);
        view->SetShowPickHints(true);
        connect(view, &GLWidget::DoubleClick, this, &BaseViewWidget::ViewDoubleClick);
    }
    front->SetShowAnnotations(true);
    front->SetShowOrientationAids(true);
    front->SetShowSelectionInfo(true);
    front->SetShowOverlays(true);
    front->SetIconsInsteadOfLetters(true);
    SetActiveGLWidget(front);
}

void OcclusionViewWidget::SetStudy(Studies::Study* study)
{
    // A width of 1003 gives the column 401 and the front view 602, so the rounding remainder goes
    // to the front view.
    const int w = width();
    const int h = height();
    // The front view gets three fifths.
    m_outer->setSizes({ w - 2 * w / 5, 2 * w / 5 });
    BaseViewWidget::SetStudy(study);
    m_column->setSizes({ h / 2, h / 2 });
}

void OcclusionViewWidget::OnVolumeChanged()
{
    // An empty view list or a missing active view skips its step.
    if (!GetViews().empty())
        GetViews().front()->update();
    if (GLWidget* active = GetOwnActiveView())
        active->ApplyViewStateToGeometry();
}

} // namespace Zelk::Components
