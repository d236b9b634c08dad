#include "zelk/components/views/SixViewWidget.h"

#include "zelk/components/views/GLWidget.h"

#include <QHBoxLayout>
#include <QSplitter>

namespace Zelk::Components {

namespace {

struct SixViewPlace {
    int direction;
    int column;
};

// In view-index order; the top row's view comes before the bottom row's of each column.
constexpr SixViewPlace kSixViewPlaces[6] = {
    { GLWidget::Right, 0 },
    { GLWidget::Front, 1 },
    { GLWidget::Left, 2 },
    { GLWidget::Top, 0 },
    { GLWidget::Back, 1 },
    { GLWidget::Bottom, 2 },
};

} // namespace

SixViewWidget::SixViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("SixViewWidget"));
    UseFixedLayoutState();
    m_outer = new QSplitter(Qt::Horizontal);
    m_inner = new QSplitter(Qt::Horizontal);
    m_outer->setHandleWidth(1);
    m_inner->setHandleWidth(1);
    for (QSplitter*& column : m_columns) {
        column = new QSplitter(Qt::Vertical);
        column->setHandleWidth(1);
    }
    m_outer->addWidget(m_columns[0]);
    m_outer->addWidget(m_inner);
    m_inner->addWidget(m_columns[1]);
    m_inner->addWidget(m_columns[2]);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_outer);
    // Below the views' least size the splitters lay one pane over the next, which the covered pane
    // is not told of: each draws its texts again within what is left of it.
    for (QSplitter* splitter : { m_outer, m_inner })
        connect(splitter, &QSplitter::splitterMoved, this, &SixViewWidget::UpdateAllViews);
}

void SixViewWidget::resizeEvent(QResizeEvent* event)
{
    BaseViewWidget::resizeEvent(event);
    UpdateAllViews();
}

void SixViewWidget::BuildViews()
{
    for (const SixViewPlace& place : kSixViewPlaces) {
        QSplitter* column = m_columns[place.column];
        GLWidget* view = MakeView(column, place.direction, 0.7f, -1);
        column->addWidget(view);
        view->setMinimumSize(200, 200);
        view->SetShowAnnotations(true);
        view->SetShowPickHints(true);
        connect(view, &GLWidget::DoubleClick, this, &SixViewWidget::ViewDoubleClickSlot);
    }
    GetView(BottomView)->SetShowOverlays(true);
    SetActiveGLWidget(GetView(FrontView));
}

GLWidget* SixViewWidget::GetView(ViewIndex index) const
{
    const std::vector<GLWidget*>& views = GetViews();
    return static_cast<std::size_t>(index) < views.size() ? views[static_cast<std::size_t>(index)] : nullptr;
}

void SixViewWidget::ViewDoubleClickSlot(GLWidget* view)
{
    emit ViewDoubleClick(view);
    // The press of the double click would otherwise go on turning the view.
    view->EndMouseDrag();
}

void SixViewWidget::SetStudy(Studies::Study* study)
{
    const int w = width();
    m_outer->setSizes({ w / 3, 2 * w / 3 });
    m_inner->setSizes({ w / 3, w / 3 });
    for (QSplitter* column : m_columns) {
        const int h = column->height();
        column->setSizes({ h / 2, h / 2 });
    }
    BaseViewWidget::SetStudy(study);
}

void SixViewWidget::UpdateAllViews()
{
    for (GLWidget* view : GetViews())
        view->update();
}

void SixViewWidget::RepaintViews()
{
    UpdateAllViews();
    // The scene's jaw and grid flags follow the active view.
    if (GLWidget* active = GetOwnActiveView())
        active->ApplyViewStateToGeometry();
}

void SixViewWidget::OnGeometryChanged() { RepaintViews(); }
void SixViewWidget::OnVolumeChanged() { RepaintViews(); }

void SixViewWidget::RetranslateUi()
{
    for (GLWidget* view : GetViews())
        view->RetranslateUi();
}

int SixViewWidget::ViewWidth(ViewIndex index) const
{
    const GLWidget* view = GetView(index);
    return view ? view->width() : 0;
}

int SixViewWidget::ViewHeight(ViewIndex index) const
{
    const GLWidget* view = GetView(index);
    return view ? view->height() : 0;
}

int SixViewWidget::GetWidth() const { return ViewWidth(RightView) + ViewWidth(FrontView) + ViewWidth(LeftView); }

int SixViewWidget::GetHeight() const { return ViewHeight(RightView) + ViewHeight(TopView); }

QRect SixViewWidget::GetViewRect(const GLWidget* view) const
{
    const int x[3] = { 0, ViewWidth(RightView), ViewWidth(RightView) + ViewWidth(FrontView) };
    for (int index = 0; index < 6; ++index) {
        if (GetView(static_cast<ViewIndex>(index)) != view)
            continue;
        const int column = kSixViewPlaces[index].column;
        // A bottom-row view starts below the top-row view of its own column.
        const int y = index < 3 ? 0 : ViewHeight(static_cast<ViewIndex>(index - 3));
        return QRect(x[column], y, view->width(), view->height());
    }
    return QRect();
}

} // namespace Zelk::Components
