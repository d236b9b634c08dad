/*
 * Fills a margin-free layout with a single front view. BuildViews creates that view and makes it
 * the active one, so GetView answers null as long as the view list is empty.
 */
#include "zelk/components/views/OneViewWidget.h"

#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/SceneCephalometry.h"
#include "zelk/studies/Study.h"

#include <QHBoxLayout>

namespace Zelk::Components {

OneViewWidget::OneViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("OneViewWidget"));
    UseFixedLayoutState();
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
}

void OneViewWidget::BuildViews()
{
    GLWidget* view = MakeView(this, GLWidget::Front, 0.6f, -1);
    view->setMinimumSize(200, 200);
    layout()->addWidget(view);
    view->SetShowAnnotations(true);
    view->SetShowOrientationAids(true);
    view->SetShowPickHints(true);
    view->SetShowSelectionInfo(true);
    view->SetShowOverlays(true);
    view->SetIconsInsteadOfLetters(true);
    SetActiveGLWidget(view);
}

GLWidget* OneViewWidget::GetView() const { return GetViews().empty() ? nullptr : GetViews().front(); }

// EnsureViews comes first because the camera may be copied before this layout was ever shown;
// without a view the copy would be dropped silently.
void OneViewWidget::CopyCameraFrom(GLWidget* source, History::HistorySet* set)
{
    EnsureViews();
    if (GLWidget* view = GetView())
        view->CopyCameraFrom(source, set);
}

// False without a study or a current geometry, which also keeps the reference below from being
// taken from null.
bool OneViewWidget::CanShowOutline() const
{
    const Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    return scene && Geometry::CephalometryOf(*scene).IsCephalometryMode();
}

} // namespace Zelk::Components
