/*
 * Puts two views of the study into a horizontal splitter, the only item of a layout without
 * margins. The constructor makes the splitter, BuildViews fills it, and SetStudy evens out the
 * halves before the base class binds the study.
 */
#include "zelk/components/DoubleViewWidget.h"

#include "zelk/components/GLWidget.h"
#include "zelk/studies/Study.h"

#include <QHBoxLayout>
#include <QSplitter>

namespace Zelk::Components {

DoubleViewWidget::DoubleViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("DoubleViewWidget"));
    UseFixedLayoutState();
    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setHandleWidth(3);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_splitter);
}

void DoubleViewWidget::BuildViews()
{
    // The view on the left looks from direction Right and the other from Left, so the directions
    // are the reverse of the screen sides.
    GLWidget* left = MakeView(m_splitter, GLWidget::Right, 0.7f, 0);
    GLWidget* right = MakeView(m_splitter, GLWidget::Left, 0.7f, 2);
    m_splitter->addWidget(left);
    m_splitter->addWidget(right);
    for (GLWidget* view : GetViews()) {
        view->setMinimumSize(250, 250);
        view->SetShowAnnotations(true);
        view->SetShowOrientationAids(true);
        view->SetShowPickHints(true);
        view->SetContextMenuEnabled(true);
        connect(view, &GLWidget::DoubleClick, this, &BaseViewWidget::ViewDoubleClick);
    }
    SetActiveGLWidget(left);
}

// Gives null until BuildViews has made the views.
GLWidget* DoubleViewWidget::GetFirstGLWidget() const { return GetViews().empty() ? nullptr : GetViews()[0]; }

GLWidget* DoubleViewWidget::GetSecondGLWidget() const { return GetViews().size() < 2 ? nullptr : GetViews()[1]; }

void DoubleViewWidget::SetStudy(Studies::Study* study)
{
    // QSplitter treats the sizes as proportions, so two equal numbers give equal halves whatever
    // the handle takes.
    m_splitter->setSizes({ width() / 2, width() / 2 });
    BaseViewWidget::SetStudy(study);
}

bool DoubleViewWidget::IsCameraLocked(const GLWidget* view) const
{
    return IsPolygonPickingView(view);
}

} // namespace Zelk::Components
