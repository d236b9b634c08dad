/*
 * Arranges four 3D views in nested splitters: a horizontal one holds two vertical columns, so the
 * row border of one column moves without the other. The constructor makes just the splitters, and
 * BuildViews fills them with views. SetStudy brings the borders back to the middle, whatever the
 * user had dragged them to.
 */
#include "zelk/components/views/FourViewWidget.h"

#include "zelk/components/views/GLWidget.h"

#include <QHBoxLayout>
#include <QSplitter>

namespace Zelk::Components {

FourViewWidget::FourViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("FourViewWidget"));
    UseFixedLayoutState();
    m_outer = new QSplitter(Qt::Horizontal);
    m_left = new QSplitter(Qt::Vertical, m_outer);
    m_right = new QSplitter(Qt::Vertical, m_outer);
    for (QSplitter* splitter : { m_outer, m_left, m_right })
        splitter->setHandleWidth(1);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_outer);
}

void FourViewWidget::BuildViews()
{
    GLWidget* topLeft = MakeView(m_left, GLWidget::Left, 0.7f, -1);
    GLWidget* topRight = MakeView(m_right, GLWidget::Right, 0.7f, -1);
    GLWidget* bottomLeft = MakeView(m_left, GLWidget::Front, 0.7f, -1);
    GLWidget* bottomRight = MakeView(m_right, GLWidget::Oblique, 0.7f, -1);
    // Within a column the order of adding decides the place: the first view added is the upper
    // one.
    m_left->addWidget(topLeft);
    m_left->addWidget(bottomLeft);
    m_right->addWidget(topRight);
    m_right->addWidget(bottomRight);
    for (GLWidget* view : GetViews()) {
        view->setMinimumSize(200, 200);
        view->SetShowAnnotations(true);
        view->SetShowOrientationAids(true);
        view->SetShowPickHints(true);
        connect(view, &GLWidget::DoubleClick, this, &BaseViewWidget::ViewDoubleClick);
    }
    // The oblique view alone gets selection details and overlays here, and it starts as the active
    // view.
    bottomRight->SetShowSelectionInfo(true);
    bottomRight->SetShowOverlays(true);
    SetActiveGLWidget(bottomRight);
}

void FourViewWidget::SetStudy(Studies::Study* study)
{
    const int w = width();
    const int h = height();
    // The second size takes the remainder, so an odd width loses no pixel: 801 gives 400 and 401.
    m_outer->setSizes({ w * 2 / 4, w - w * 2 / 4 });
    BaseViewWidget::SetStudy(study);
    m_left->setSizes({ h * 2 / 4, h - h * 2 / 4 });
    m_right->setSizes({ h * 2 / 4, h - h * 2 / 4 });
}

} // namespace Zelk::Components
