/*
 * Lays out six panes in three columns of two, each a stack of a 3D view, a picture pane and a note
 * strip, and shows the page that the study's custom-view record asks for. The constructor makes
 * the splitters, pictures and notes; BuildViews adds the 3D views later, so code that can run in
 * between must allow for null views. SetStudy and UpdateLayoutFromStudy fill the panes through
 * ShowPaneFromRecord and then switch the stacks. ScreenShot paints the picture and note panes over
 * the image from the base class.
 */
#include "zelk/components/views/CustomViewWidget.h"

#include "zelk/components/views/CustomPictureWidget.h"
#include "zelk/components/views/CustomViewPaneShow.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/views/ScrollTextWidget.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/CustomViewPanes.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSplitter>
#include <QStackedWidget>

#include <algorithm>
#include <memory>

namespace Zelk::Components {

namespace {

constexpr int kPaneCount = CustomViewPanes::kPaneCount;
// The panes in the order their views are made, which is the order of the view numbers the study
// uses for one view of the layout.
constexpr int kViewOrder[kPaneCount] = { 0, 1, 2, 5, 4, 3 };

bool ValidPane(int pane) { return pane >= 0 && pane < kPaneCount; }

} // namespace

CustomViewWidget::CustomViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("CustomViewWidget"));
    UseFixedLayoutState();
    // Made without a parent; the box layout at the end of the constructor takes it into this
    // widget.
    m_outerSplitter = new QSplitter(Qt::Horizontal);
    m_innerSplitter = new QSplitter(Qt::Horizontal, m_outerSplitter);
    m_columns[0] = new QSplitter(Qt::Vertical, m_outerSplitter);
    m_columns[1] = new QSplitter(Qt::Vertical, m_innerSplitter);
    m_columns[2] = new QSplitter(Qt::Vertical, m_innerSplitter);
    // The inner splitter was created before the left column, so the order is settled here:
    // addWidget moves a widget already in the splitter to the end, which leaves the left column
    // first and the inner splitter second.
    m_outerSplitter->addWidget(m_columns[0]);
    m_outerSplitter->addWidget(m_innerSplitter);
    m_innerSplitter->addWidget(m_columns[1]);
    m_innerSplitter->addWidget(m_columns[2]);
    for (QSplitter* splitter : { m_outerSplitter, m_innerSplitter, m_columns[0], m_columns[1], m_columns[2] })
        splitter->setHandleWidth(1);
    // Left column: panes 0 over 5; middle: 1 over 4; right: 2 over 3.
    const int columnOf[kPaneCount] = { 0, 1, 2, 2, 1, 0 };
    // Names the upper pane of each column before the lower one, because addWidget appends: pane 0
    // goes in first and pane 5 lands below it.
    const int paneOrder[kPaneCount] = { 0, 5, 1, 4, 2, 3 };
    for (const int pane : paneOrder) {
        auto* stack = new QStackedWidget(m_columns[columnOf[pane]]);
        m_stacks[pane] = stack;
        m_pictures[pane] = new CustomPictureWidget(stack, pane);
        m_notes[pane] = new ScrollTextWidget(stack, pane);
        m_pictures[pane]->setMinimumSize(250, 250);
        m_notes[pane]->setMinimumSize(250, 250);
        stack->addWidget(m_pictures[pane]);
        stack->addWidget(m_notes[pane]);
        m_columns[columnOf[pane]]->addWidget(stack);
    }
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_outerSplitter);
}

void CustomViewWidget::BuildViews()
{
    Studies::Study* study = GetStudy();
    for (const int pane : kViewOrder) {
        const int direction = CustomViewPanes::GetDefaultViewDirection(pane);
        GLWidget* view = MakeView(m_stacks[pane], direction, 0.7f, pane);
        view->setMinimumSize(250, 250);
        view->SetShowAnnotations(true);
        view->SetShowOrientationAids(true);
        view->SetShowPickHints(true);
        view->SetContextMenuEnabled(true);
        if (pane == 3) {
            view->SetShowSelectionInfo(true);
            view->SetShowOverlays(true);
        }
        connect(view, &GLWidget::DoubleClick, this, &BaseViewWidget::ViewDoubleClick);
        // Inserting a page leaves the current widget current even when its index moves, so the
        // page to show is chosen after the loop. The other pages may change index too, which is
        // why the pages are told apart by widget pointer.
        m_stacks[pane]->insertWidget(ViewPage, view);
        m_paneViews[pane] = view;
    }
    SetActiveGLWidget(m_paneViews[1]);
    // Comes after the loop because filling a pane from the record may set the model of its view.
    if (study)
        UpdateLayoutFromStudy();
    else
        for (QStackedWidget* stack : m_stacks)
            stack->setCurrentIndex(ViewPage);
}

// Whatever is neither the picture nor the note counts as the view, and so does a pane number out
// of range. Before BuildViews the picture page stands in for the view, and PicturePage is the
// answer.
CustomViewWidget::Page CustomViewWidget::GetShownPage(int pane) const
{
    if (!ValidPane(pane))
        return ViewPage;
    const QWidget* shown = m_stacks[pane]->currentWidget();
    if (shown == m_pictures[pane])
        return PicturePage;
    if (shown == m_notes[pane])
        return NotePage;
    return ViewPage;
}

CustomPictureWidget* CustomViewWidget::GetPicturePane(int pane) const { return ValidPane(pane) ? m_pictures[pane] : nullptr; }
ScrollTextWidget* CustomViewWidget::GetNoteStrip(int pane) const { return ValidPane(pane) ? m_notes[pane] : nullptr; }
GLWidget* CustomViewWidget::GetPaneView(int pane) const { return ValidPane(pane) ? m_paneViews[pane] : nullptr; }

// Does not check the pane number, so callers must pass 0 to 5.
void CustomViewWidget::ShowPage(int pane, Page page)
{
    QWidget* target = page == PicturePage ? static_cast<QWidget*>(m_pictures[pane])
        : page == NotePage                ? static_cast<QWidget*>(m_notes[pane])
                                          : static_cast<QWidget*>(m_paneViews[pane]);
    // Before the views exist the empty picture page stands in for the view.
    m_stacks[pane]->setCurrentWidget(target ? target : m_pictures[pane]);
}

// Runs after the base class has handled the showing, so that a page left visible behind the
// current one is hidden again.
void CustomViewWidget::HideOtherPages()
{
    for (QStackedWidget* stack : m_stacks)
        for (int page = 0; page < stack->count(); ++page)
            if (stack->widget(page) != stack->currentWidget())
                stack->widget(page)->hide();
}

void CustomViewWidget::showEvent(QShowEvent* event)
{
    BaseViewWidget::showEvent(event);
    HideOtherPages();
}

void CustomViewWidget::OnShow()
{
    BaseViewWidget::OnShow();
    HideOtherPages();
}

void CustomViewWidget::SetStudy(Studies::Study* study)
{
    // The pictures need the new study before UpdateLayoutFromStudy runs: SetPictureNumber
    // refreshes at once from this pointer, and with a null one it would clear the picture.
    for (CustomPictureWidget* picture : m_pictures) {
        picture->study = study;
        picture->update();
    }
    const int w = width();
    // Gives three equal columns: at a width of 900 the outer splitter gets 300 and 600, and the
    // inner one divides its 600 into 300 and 300.
    m_outerSplitter->setSizes({ w / 3, 2 * w / 3 });
    m_innerSplitter->setSizes({ w / 3, w / 3 });
    BaseViewWidget::SetStudy(study);
    // Follows the base call because it takes the study from GetStudy.
    UpdateLayoutFromStudy();
    for (int pane = 0; pane < kPaneCount; ++pane) {
        m_pictures[pane]->study = study;
        m_pictures[pane]->update();
        m_notes[pane]->SetStudy(study);
        // Views are null until BuildViews has run. Without a study the direction passed is -1.
        if (GLWidget* view = m_paneViews[pane])
            view->SetStudy(study, study ? CustomViewPanes::GetPaneViewDirection(study->GetCustomViewLayout(), pane) : -1);
    }
    const int h = height();
    for (QSplitter* column : m_columns)
        column->setSizes({ 2 * h, 2 * h });
    for (int pane = 0; pane < kPaneCount; ++pane)
        ApplyPaneViewDirection(pane);
}

void CustomViewWidget::UpdateLayoutFromStudy()
{
    Studies::Study* study = GetStudy();
    // Without a study the pictures are emptied and each pane goes back to its view, so nothing of
    // the former study stays on show.
    if (!study) {
        for (int pane = 0; pane < kPaneCount; ++pane) {
            m_pictures[pane]->SetPictureNumber(-1);
            ShowPage(pane, ViewPage);
        }
        RepaintViews();
        return;
    }
    // A study without a current model leaves the pages as they are.
    if (!study->GetCurrentGeometry())
        return;
    for (const int pane : { 2, 3, 5, 0, 4, 1 }) {
        // The content is filled in before the page is switched, so the page comes up with its new
        // content. A missing picture or note is answered with the model view, which makes the pane
        // fall back to 3D.
        const CustomViewWidgetLayout::ContentKind shown
            = ShowPaneFromRecord(*study, pane, *m_pictures[pane], *m_notes[pane], m_paneViews[pane]);
        ShowPage(pane, shown == CustomViewWidgetLayout::Picture ? PicturePage
                : shown == CustomViewWidgetLayout::Note      ? NotePage
                                                             : ViewPage);
    }
}

void CustomViewWidget::ApplyPaneViewDirection(int pane)
{
    Studies::Study* study = GetStudy();
    // The checks let SetStudy call this for each pane, even with no study or before the views are
    // made.
    if (!study || !ValidPane(pane) || !m_paneViews[pane])
        return;
    m_paneViews[pane]->SetViewDirection(CustomViewPanes::GetPaneViewDirection(study->GetCustomViewLayout(), pane), true);
}

void CustomViewWidget::ReleasePanes()
{
    for (int pane = 0; pane < kPaneCount; ++pane) {
        m_pictures[pane]->SetPictureNumber(-1);
        // The picture page was emptied just above, so the pane shows no picture and its 3D view is
        // no longer the current page.
        ShowPage(pane, PicturePage);
    }
    // Lets the pending events of the page switch run before the repaint. Other waiting events are
    // delivered too, so callers must be ready for slots and handlers to run during this call.
    QCoreApplication::processEvents();
    RepaintViews();
}

void CustomViewWidget::SetRenderingEnabled(bool enabled) { BaseViewWidget::SetRenderingEnabled(enabled); }

bool CustomViewWidget::HasActiveViewGeometry() const
{
    const GLWidget* active = GetOwnActiveView();
    return active && active->HasVisibleGeometry();
}

bool CustomViewWidget::IsCameraLocked(const GLWidget* view) const
{
    return IsPolygonPickingView(view);
}

QRect CustomViewWidget::GetViewRect(const GLWidget* view) const
{
    // The view must be non-null and lie inside this widget, as mapTo requires.
    return QRect(view->mapTo(this, QPoint(0, 0)), view->size());
}

// Adds up the top row without the splitter handles; the height below comes from the right column
// in the same way.
int CustomViewWidget::GetWidth() const { return m_stacks[1]->width() + m_stacks[0]->width() + m_stacks[2]->width(); }

int CustomViewWidget::GetHeight() const { return m_stacks[2]->height() + m_stacks[3]->height(); }

QImage* CustomViewWidget::ScreenShot(int width, int height)
{
    // The unique_ptr frees the image on the early returns; at the end release() gives it to the
    // caller, who must delete it.
    std::unique_ptr<QImage> image(BaseViewWidget::ScreenShot(width, height));
    if (!image)
        return nullptr;
    // Scales from screen to image, and the max avoids a division by zero while the panes have no
    // width. With three panes of 300 and a requested width of 1800, sx is 2, so x[1] is 600 and
    // x[2] is 1200.
    const float sx = float(width) / float(std::max(1, GetWidth()));
    const float sy = float(height) / float(std::max(1, m_stacks[0]->height() + m_stacks[5]->height()));
    // Top row from the left: panes 0, 1, 2; bottom row: 5, 4, 3.
    int x[kPaneCount] = {};
    int y[kPaneCount] = {};
    // Each start is the sum of the widths to its left, cut to whole pixels one by one. The targets
    // below cut their widths the same way, so neighbours in a row meet without a gap or overlap.
    x[1] = int(float(m_stacks[0]->width()) * sx);
    x[2] = int(float(m_stacks[1]->width()) * sx) + x[1];
    x[4] = int(float(m_stacks[5]->width()) * sx);
    x[3] = int(float(m_stacks[4]->width()) * sx) + x[4];
    // The top row keeps the 0 from the initialisation; the bottom row starts at the scaled height
    // of pane 0.
    for (const int pane : { 3, 4, 5 })
        y[pane] = int(float(m_stacks[0]->height()) * sy);
    QPainter painter;
    if (!painter.begin(image.get())) {
        Utils::Log("Cannot paint the panes of the custom view");
        return nullptr;
    }
    Studies::Study* study = GetStudy();
    for (int pane = 0; pane < kPaneCount; ++pane) {
        const QRect target(x[pane], y[pane], int(float(m_stacks[pane]->width()) * sx),
            int(float(m_stacks[pane]->height()) * sy));
        // Panes on the view page match neither branch and keep what the base class put in the
        // image.
        const Page page = GetShownPage(pane);
        if (page == PicturePage && study) {
            PaintPanePicture(painter, *study, m_pictures[pane]->GetPictureNumber(), target);
        } else if (page == NotePage) {
            QPixmap note(m_stacks[pane]->size());
            // A new pixmap has undefined content, so the window background is drawn along with the
            // children. The note is rendered at its screen size and then stretched to the target,
            // so its text grows with the image.
            m_stacks[pane]->render(&note, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
            painter.drawPixmap(target, note);
        }
    }
    // Ends the painting before the image leaves this function.
    painter.end();
    return image.release();
}

void CustomViewWidget::OnGeometryChanged() { RepaintViews(); }

void CustomViewWidget::OnVolumeChanged() { RepaintViews(); }

void CustomViewWidget::RepaintViews()
{
    BaseViewWidget::RepaintViews();
    for (CustomPictureWidget* picture : m_pictures)
        picture->update();
    // There may be no active view, for instance before BuildViews has run.
    if (GLWidget* active = GetOwnActiveView())
        active->ApplyViewStateToGeometry();
}

} // namespace Zelk::Components
