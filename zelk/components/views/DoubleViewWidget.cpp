/*
 * Puts two halves side by side in a splitter, each a stack that turns between a 3D view, a picture
 * and a note. The constructor makes the pictures and notes, while the views come later in
 * BuildViews, so the code that may run in between has to accept null views. SetStudy and
 * BuildViews both lead to UpdateLayoutFromStudy, which fills each half from its pane of the
 * study's record and turns the stack through ShowPage. ScreenShot starts from the base class's
 * picture and paints over the halves that show a picture or a note.
 */
#include "zelk/components/views/DoubleViewWidget.h"

#include "zelk/components/views/CustomPictureWidget.h"
#include "zelk/components/views/CustomViewPaneShow.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/views/ScrollTextWidget.h"
#include "zelk/studies/CustomViewPanes.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSplitter>
#include <QStackedWidget>

#include <memory>

namespace Zelk::Components {

namespace {

// The panes of the custom-view record the two halves show.
constexpr int kHalfPane[2] = { 0, 2 };

// Guards the accessors that take a half from outside, since the member arrays hold two entries.
bool ValidHalf(int half)
{
    return half == 0 || half == 1;
}

} // namespace

DoubleViewWidget::DoubleViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("DoubleViewWidget"));
    UseFixedLayoutState();
    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setHandleWidth(3);
    // The pictures and notes get the pane number of the record (0 or 2), not the index of their
    // half.
    for (int half = 0; half < 2; ++half) {
        auto* stack = new QStackedWidget(m_splitter);
        m_stacks[half] = stack;
        m_pictures[half] = new CustomPictureWidget(stack, kHalfPane[half]);
        m_notes[half] = new ScrollTextWidget(stack, kHalfPane[half]);
        // For now the picture is page 0 and the note page 1. BuildViews later inserts the view at
        // index 0, which moves them to 1 and 2 and so matches the Page enum.
        stack->addWidget(m_pictures[half]);
        stack->addWidget(m_notes[half]);
        m_splitter->addWidget(stack);
    }
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_splitter);
}

void DoubleViewWidget::BuildViews()
{
    const int directions[2] = { GLWidget::Right, GLWidget::Left };
    for (int half = 0; half < 2; ++half) {
        GLWidget* view = MakeView(m_stacks[half], directions[half], 0.7f, kHalfPane[half]);
        view->setMinimumSize(250, 250);
        view->SetShowAnnotations(true);
        view->SetShowOrientationAids(true);
        view->SetShowPickHints(true);
        view->SetContextMenuEnabled(true);
        connect(view, &GLWidget::DoubleClick, this, &BaseViewWidget::ViewDoubleClick);
        // Inserting ahead of the current page leaves the current widget as it was, so the view
        // does not come up until ShowPage asks for it.
        m_stacks[half]->insertWidget(ViewPage, view);
        m_halfViews[half] = view;
    }
    SetActiveGLWidget(m_halfViews[0]);
    // A study may have been set before there were views, so the record is applied again now that
    // the halves can show them.
    if (GetStudy())
        UpdateLayoutFromStudy();
    else
        for (int half = 0; half < 2; ++half)
            ShowPage(half, ViewPage);
}

GLWidget* DoubleViewWidget::GetFirstGLWidget() const
{
    return m_halfViews[0];
}

GLWidget* DoubleViewWidget::GetSecondGLWidget() const
{
    return m_halfViews[1];
}

// Compares widgets instead of page indexes, because the indexes shift when the views are inserted.
// A picture page standing in for a view not yet made is therefore reported as PicturePage.
DoubleViewWidget::Page DoubleViewWidget::GetShownPage(int half) const
{
    if (!ValidHalf(half))
        return ViewPage;
    const QWidget* shown = m_stacks[half]->currentWidget();
    if (shown == m_pictures[half])
        return PicturePage;
    if (shown == m_notes[half])
        return NotePage;
    return ViewPage;
}

CustomPictureWidget* DoubleViewWidget::GetPicturePane(int half) const
{
    return ValidHalf(half) ? m_pictures[half] : nullptr;
}

void DoubleViewWidget::ShowPage(int half, Page page)
{
    // The casts give the three branches one common pointer type, which the conditional operator
    // needs.
    QWidget* target = page == PicturePage ? static_cast<QWidget*>(m_pictures[half])
        : page == NotePage                ? static_cast<QWidget*>(m_notes[half])
                                          : static_cast<QWidget*>(m_halfViews[half]);
    // Before the views exist the empty picture page stands in for the view.
    m_stacks[half]->setCurrentWidget(target ? target : m_pictures[half]);
}

void DoubleViewWidget::HideOtherPages()
{
    for (QStackedWidget* stack : m_stacks)
        for (int page = 0; page < stack->count(); ++page)
            if (stack->widget(page) != stack->currentWidget())
                stack->widget(page)->hide();
}

void DoubleViewWidget::showEvent(QShowEvent* event)
{
    // The base class goes first, so that a page shown during its handling is hidden again
    // afterwards.
    BaseViewWidget::showEvent(event);
    HideOtherPages();
}

void DoubleViewWidget::OnShow()
{
    BaseViewWidget::OnShow();
    HideOtherPages();
}

void DoubleViewWidget::SetStudy(Studies::Study* study)
{
    m_splitter->setSizes({ width() / 2, width() / 2 });
    for (int half = 0; half < 2; ++half) {
        m_pictures[half]->study = study;
        m_pictures[half]->update();
        m_notes[half]->SetStudy(study);
    }
    // UpdateLayoutFromStudy reads the study back through GetStudy, so the base class must have
    // received it first.
    BaseViewWidget::SetStudy(study);
    UpdateLayoutFromStudy();
}

// Without a study both halves drop their picture number and turn to the view page. With a study
// that has no current geometry the pages stay as they are and nothing is repainted. Otherwise each
// half follows its pane of the record.
void DoubleViewWidget::UpdateLayoutFromStudy()
{
    Studies::Study* study = GetStudy();
    if (!study) {
        for (int half = 0; half < 2; ++half) {
            m_pictures[half]->SetPictureNumber(-1);
            ShowPage(half, ViewPage);
        }
        RepaintViews();
        return;
    }
    if (!study->GetCurrentGeometry())
        return;
    for (int half = 0; half < 2; ++half) {
        const CustomViewWidgetLayout::ContentKind shown = ShowPaneFromRecord(
            *study, kHalfPane[half], *m_pictures[half], *m_notes[half], m_halfViews[half]);
        ShowPage(half,
            shown == CustomViewWidgetLayout::Picture    ? PicturePage
                : shown == CustomViewWidgetLayout::Note ? NotePage
                                                        : ViewPage);
    }
    RepaintViews();
}

// The pane is a number of the record, so pane 2 lands in the right half. A pane that neither half
// shows, or a null picture, returns false and changes nothing. The next UpdateLayoutFromStudy with
// a geometry chooses the page from the record again.
bool DoubleViewWidget::ShowFilePicture(int pane, const QImage& picture, const QString& caption)
{
    for (int half = 0; half < 2; ++half)
        if (pane == kHalfPane[half] && !picture.isNull()) {
            m_pictures[half]->ShowFilePicture(picture, caption);
            ShowPage(half, PicturePage);
            HideOtherPages();
            return true;
        }
    return false;
}

void DoubleViewWidget::ApplyPaneViewDirection(int pane)
{
    Studies::Study* study = GetStudy();
    for (int half = 0; half < 2; ++half)
        if (study && pane == kHalfPane[half] && m_halfViews[half])
            m_halfViews[half]->SetViewDirection(
                CustomViewPanes::GetPaneViewDirection(study->GetCustomViewLayout(), pane), true);
}

void DoubleViewWidget::RepaintViews()
{
    BaseViewWidget::RepaintViews();
    for (CustomPictureWidget* picture : m_pictures)
        picture->update();
    if (GLWidget* active = GetOwnActiveView())
        active->ApplyViewStateToGeometry();
}

QRect DoubleViewWidget::GetViewRect(const GLWidget* view) const
{
    // The view's direct parent is its stack, so its own position would be the same in both halves;
    // mapping to this widget tells them apart.
    return QRect(view->mapTo(this, QPoint(0, 0)), view->size());
}

// The caller owns the returned picture. Without a study the base class's picture goes back
// unchanged, and when painting cannot begin the picture is freed and null returned.
QImage* DoubleViewWidget::ScreenShot(int width, int height)
{
    std::unique_ptr<QImage> image(BaseViewWidget::ScreenShot(width, height));
    Studies::Study* study = GetStudy();
    if (!image || !study)
        return image.release();
    // At least 1, because both values are divisors below and a layout that has not been sized may
    // measure 0.
    const int naturalWidth = std::max(1, m_stacks[0]->width() + m_stacks[1]->width());
    const int naturalHeight = std::max(1, m_stacks[0]->height());
    // Declared after the image, so on an early return the painter is destroyed before the image it
    // refers to.
    QPainter painter;
    if (!painter.begin(image.get())) {
        Utils::Log("Cannot paint the halves of the two-view layout");
        return nullptr;
    }
    for (int half = 0; half < 2; ++half) {
        const QRect rect(m_stacks[half]->mapTo(this, QPoint(0, 0)) - m_stacks[0]->mapTo(this, QPoint(0, 0)),
            m_stacks[half]->size());
        // Multiplying before dividing keeps the integer arithmetic useful: 400 * 1000 / 800 is
        // 500, while 400 / 800 * 1000 would be 0.
        const QRect target(rect.x() * width / naturalWidth, rect.y() * height / naturalHeight,
            rect.width() * width / naturalWidth, rect.height() * height / naturalHeight);
        const Page page = GetShownPage(half);
        if (page == PicturePage) {
            // A negative number means that no picture of the study is set here, so the one handed
            // over by ShowFilePicture is painted.
            if (m_pictures[half]->GetPictureNumber() < 0)
                PaintFittedPicture(painter, m_pictures[half]->GetFilePicture(), target);
            else
                PaintPanePicture(painter, *study, m_pictures[half]->GetPictureNumber(), target);
        } else if (page == NotePage) {
            // The note is drawn at its size on screen and then stretched to the target, so its
            // line breaks stay as the user sees them.
            QPixmap note(m_stacks[half]->size());
            m_stacks[half]->render(
                &note, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
            painter.drawPixmap(target, note);
        }
    }
    painter.end();
    return image.release();
}

bool DoubleViewWidget::IsCameraLocked(const GLWidget* view) const
{
    return IsPolygonPickingView(view);
}

} // namespace Zelk::Components
