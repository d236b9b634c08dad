// The study's notifications, handed to the layout on screen, its views and the tabs.
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabframe/TabVisibility.h"
#include "zelk/components/tabs/cephalometry/CephalometryTabWidget.h"
#include "zelk/components/tabs/pictures/PictureTabWidget.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/math/Vector.h"
#include "zelk/measurements/ReferencePointMeasurement.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QStackedLayout>
#include <QThread>

#include <algorithm>
#include <vector>

namespace Vexa {

// Tells a notification whether to stop. False means the caller already runs on the window's own
// thread and goes on with its work; true means the call was left for later and the caller must
// return without touching a widget. Each notification passes its own address, so the later run
// enters the same method again, this time on the GUI thread.
bool MainWindow::PostedToGuiThread(void (MainWindow::*notification)())
{
    if (QThread::currentThread() == thread())
        return false;
    const std::lock_guard<std::mutex> lock(m_postedMutex);
    // A repeat of a waiting notification is dropped: a worker that calls GeometryChanged fifty
    // times before the answer leaves one entry and causes one refresh.
    if (std::find(m_postedNotifications.begin(), m_postedNotifications.end(), notification) != m_postedNotifications.end())
        return true;
    // One answer serves all that are posted before it runs.
    if (m_postedNotifications.empty())
        QMetaObject::invokeMethod(this, [this] { AnswerPostedNotifications(); }, Qt::QueuedConnection);
    // The queued answer cannot overtake this line although it was requested first: it needs the
    // same mutex, which is held until the return. Entries keep the order in which they were first
    // posted.
    m_postedNotifications.push_back(notification);
    return true;
}

// Called through the event queue and directly by RunWorker once it has cleared m_workerRunning.
// The direct call is needed: after the early return below the list stays filled, and
// PostedToGuiThread queues a new answer only for an empty list, so nothing else would run those
// entries.
void MainWindow::AnswerPostedNotifications()
{
    // The worker may still be changing what the widgets would read: its run answers them at its end.
    if (m_workerRunning)
        return;
    std::vector<void (MainWindow::*)()> posted;
    {
        const std::lock_guard<std::mutex> lock(m_postedMutex);
        // Taking the whole list at once lets the handlers run without the mutex, so another thread
        // can post while widgets update. Such a post finds the list empty and queues a fresh
        // answer; it is not added to the round in progress.
        posted.swap(m_postedNotifications);
    }
    // This is the GUI thread, so PostedToGuiThread answers false inside each of these calls and
    // they do their work instead of being posted again.
    for (void (MainWindow::*notification)() : posted)
        (this->*notification)();
}

// Can be null, so callers test the result before they draw or measure.
Zelk::Components::GLWidget* MainWindow::GetActiveGLWidget() const
{
    const Zelk::Components::BaseViewWidget* layout = GetCurrentLayout();
    return layout ? layout->GetViewState().activeGLWidget : nullptr;
}

Zelk::Components::GLWidget* MainWindow::GetTextView() const
{
    // Texts come from inside a view's frame: written into another view, they would switch the GL
    // context under the frame, which then draws its models into the wrong one.
    if (Zelk::Components::GLWidget* painting = Zelk::Components::GLWidget::GetPaintingView())
        return painting;
    return GetActiveGLWidget();
}

// Without a layout the size is taken as 800 by 600, so a ratio of width to height gives 4:3 then,
// not a division by zero.
int MainWindow::GetCurrentViewWidth() const
{
    const Zelk::Components::BaseViewWidget* layout = GetCurrentLayout();
    return layout ? layout->GetWidth() : 800;
}

int MainWindow::GetCurrentViewHeight() const
{
    const Zelk::Components::BaseViewWidget* layout = GetCurrentLayout();
    return layout ? layout->GetHeight() : 600;
}

// The first reference point with exactly this name wins, and measurements of another kind are
// passed over even if their name matches. The pointer is borrowed from the scene's list and must
// not be deleted or kept beyond the measurement's life.
Zelk::Measurements::ReferencePointMeasurement* MainWindow::FindReferencePointMeasurement(
    const std::wstring& name) const
{
    const Zelk::Geometry::Geometry* scene = GetCurrentModel();
    if (!scene)
        return nullptr;
    for (const auto& measurement : Zelk::Geometry::MeasuringOf(*scene).GetMeasurements()) {
        auto* point = dynamic_cast<Zelk::Measurements::ReferencePointMeasurement*>(measurement.get());
        if (point && point->GetName() == name)
            return point;
    }
    return nullptr;
}

// Asks the stack which page is in front. The cast gives null for a page that is not a view layout,
// and the notifications below then do nothing.
Zelk::Components::BaseViewWidget* MainWindow::GetLayoutOnScreen() const
{
    return m_centralStack ? qobject_cast<Zelk::Components::BaseViewWidget*>(m_centralStack->currentWidget())
                          : nullptr;
}

namespace {

Zelk::Math::Point ToPoint(const Zelk::Math::Vector& v) { return Zelk::Math::Point(v.x, v.y, v.z); }

} // namespace

// With perspective on, a zoom of 2 becomes 3; without it, or with no layout shown, 2 stays 2.
float MainWindow::CorrectZoomForPerspective(float zoom) const
{
    // Scenes give zooms for the orthographic projection; at one zoom the perspective one shows more,
    // how much more by the view's shape (twice as high in a view a third wider than high). A zoom of
    // 0 fits and stays 0.
    const Zelk::Components::BaseViewWidget* layout = m_currentLayout.shown;
    if (layout && layout->GetViewState().perspective)
        return static_cast<float>(static_cast<double>(zoom) * 1.5);
    return zoom;
}

// Pattern for the notifications without arguments: off the GUI thread the call is only noted, and
// its second run there reaches the layout. That layout is looked up at the second run, so it is
// the one on screen then, not the one at the time of posting.
void MainWindow::ViewsChanged()
{
    if (PostedToGuiThread(&MainWindow::ViewsChanged))
        return;
    if (Zelk::Components::BaseViewWidget* layout = GetLayoutOnScreen())
        layout->OnViewsChanged();
}

// Posted as an entry of its own, so a waiting ViewsChanged does not swallow it.
void MainWindow::ViewsHook2()
{
    if (PostedToGuiThread(&MainWindow::ViewsHook2))
        return;
    if (Zelk::Components::BaseViewWidget* layout = GetLayoutOnScreen())
        layout->OnSliceViewsChanged();
}

void MainWindow::VolumeChanged()
{
    if (PostedToGuiThread(&MainWindow::VolumeChanged))
        return;
    if (Zelk::Components::BaseViewWidget* layout = GetLayoutOnScreen())
        layout->OnVolumeChanged();
}

void MainWindow::GeometryChanged()
{
    if (PostedToGuiThread(&MainWindow::GeometryChanged))
        return;
    if (Zelk::Components::BaseViewWidget* layout = GetLayoutOnScreen())
        layout->OnGeometryChanged();
}

// RunWorker answers a posted repaint before it switches rendering on again, which is why
// ResumeRendering calls this method once more afterwards.
void MainWindow::RepaintViews()
{
    if (PostedToGuiThread(&MainWindow::RepaintViews))
        return;
    if (Zelk::Components::BaseViewWidget* layout = GetLayoutOnScreen())
        layout->RepaintViews();
}

void MainWindow::ViewsHook6()
{
    if (PostedToGuiThread(&MainWindow::ViewsHook6))
        return;
    if (Zelk::Components::BaseViewWidget* layout = GetLayoutOnScreen())
        layout->UpdateLayoutFromStudy();
}

// Runs on the caller's thread: the posted list holds only methods without arguments and could not
// carry the pane.
void MainWindow::ViewsHook7(int pane)
{
    if (m_currentLayout.shown)
        m_currentLayout.shown->ApplyPaneViewDirection(pane);
}

// A picture edit, its undo or a picture added elsewhere: the pictures tab lists afresh while shown
// (it lists again whenever it comes to the front).
void MainWindow::PicturesChanged()
{
    if (PostedToGuiThread(&MainWindow::PicturesChanged))
        return;
    // The cast also gives null for an empty slot, so a window without this tab ignores the
    // notification.
    auto* tab = qobject_cast<Zelk::Components::PictureTabWidget*>(m_tabs[PicturesTab]);
    if (tab && tab->IsTabVisible())
        tab->UpdateImages();
}

void MainWindow::SetCameraXYZ(const Zelk::Math::Vector& translation, const Zelk::Math::Vector& rotation, float zoom,
    Zelk::History::HistorySet* set)
{
    if (m_currentLayout.shown)
        m_currentLayout.shown->SetCameraXYZ(
            ToPoint(translation), ToPoint(rotation), CorrectZoomForPerspective(zoom), set);
}

// The zoom is passed on as given, unlike in SetCameraXYZ and SetCameraOfView: with perspective on,
// 2 stays 2 here and becomes 3 there.
void MainWindow::SetCamera(const Zelk::Math::Vector& translation, const Zelk::Math::Vector& rotation, float zoom,
    Zelk::History::HistorySet* set)
{
    if (m_currentLayout.shown)
        m_currentLayout.shown->SetCamera(ToPoint(translation), ToPoint(rotation), zoom, set);
}

void MainWindow::SetCameraOfView(const Zelk::Math::Vector& translation, const Zelk::Math::Vector& rotation,
    float zoom, int view, Zelk::History::HistorySet* set)
{
    if (m_currentLayout.shown)
        m_currentLayout.shown->SetCameraOfView(
            ToPoint(translation), ToPoint(rotation), CorrectZoomForPerspective(zoom), view, set);
}

void MainWindow::SetJawsVisibilityOfView(bool upper, bool lower, int view, Zelk::History::HistorySet* set)
{
    if (m_currentLayout.shown)
        m_currentLayout.shown->SetJawsVisibilityOfView(upper, lower, view, set);
}

void MainWindow::SetJawsVisibility(bool upper, bool lower, Zelk::History::HistorySet* set)
{
    if (m_currentLayout.shown)
        m_currentLayout.shown->SetJawsVisibility(upper, lower, set);
}

// The three references are input as well as output: their values go to the layout as a starting
// point. Without a shown layout they come back untouched.
void MainWindow::GetCamera(Zelk::Math::Vector& translation, Zelk::Math::Vector& rotation, float& zoom)
{
    const Zelk::Components::BaseViewWidget* layout = m_currentLayout.shown;
    if (!layout)
        return;
    // The caller's zoom is taken as an orthographic one.
    if (layout->GetViewState().perspective)
        zoom *= 1.5f;
    // The layout works on Point and the callers on Vector, so copies are passed and written back
    // after the call.
    Zelk::Math::Point pan(translation.x, translation.y, translation.z);
    Zelk::Math::Point angles(rotation.x, rotation.y, rotation.z);
    layout->GetCamera(pan, angles, zoom);
    translation = Zelk::Math::Vector(pan.x, pan.y, pan.z);
    rotation = Zelk::Math::Vector(angles.x, angles.y, angles.z);
}

void MainWindow::DrawOverlay(const QPointF& anchor, const QPointF& textPoint, const std::wstring& text, int colour,
    int fontSize, int flag)
{
    Zelk::Components::GLWidget* view = GetTextView();
    if (!view)
        return;
    double anchorXY[2] = { anchor.x(), anchor.y() };
    const double labelXY[2] = { textPoint.x(), textPoint.y() };
    std::vector<std::wstring> lines;
    // Empty parts are kept: two breaks in a row leave a blank line, and an empty text still gives
    // one empty line.
    for (const QString& line : QString::fromStdWString(text).split(QLatin1Char('\n')))
        lines.push_back(line.toStdWString());
    Zelk::Components::GLWidget::DrawCallouts(view, anchorXY, labelXY, lines, colour, fontSize, flag);
}

// The requested point size is ignored in favour of the window's own font, so texts follow the
// program's font setting. Qt reports -1 there for a font whose size was set in pixels.
void MainWindow::DrawText(float x, float y, const std::wstring& text, int colour, float /*pointSize*/)
{
    if (Zelk::Components::GLWidget* view = GetTextView())
        Zelk::Components::GLWidget::DrawTextAtNormalized(view, x, y, text, colour, font().pointSizeF());
}

void MainWindow::DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float /*pointSize*/)
{
    if (Zelk::Components::GLWidget* view = GetTextView())
        Zelk::Components::GLWidget::DrawTextAt(view, x, y, text, colour, font().pointSizeF());
}

// Without an active view the width is 0, the same answer as for a text that takes no room.
int MainWindow::GetTextWidth(const std::wstring& text)
{
    const Zelk::Components::GLWidget* view = GetActiveGLWidget();
    return view ? view->GetTextWidth(text) : 0;
}

// Tabs in the background are told too, unlike in PicturesChanged, which skips a hidden tab. Slots
// without a tab hold null.
void MainWindow::TabsChanged()
{
    if (PostedToGuiThread(&MainWindow::TabsChanged))
        return;
    for (Zelk::Components::TabVisibility* tab : m_tabs)
        if (tab)
            tab->TabsChanged();
}

// Not posted to the GUI thread, for the value would be lost on the way; the call reaches the tab
// on the caller's thread.
void MainWindow::UpdateCephalometryHelp(bool value)
{
    if (auto* tab = qobject_cast<Zelk::Components::CephalometryTabWidget*>(m_tabs[CephalometryTab]))
        tab->UpdateHelpPicture(value);
}

void MainWindow::UpdateCephalometryLiveTable(bool value)
{
    if (auto* tab = qobject_cast<Zelk::Components::CephalometryTabWidget*>(m_tabs[CephalometryTab]))
        tab->UpdateResultsTable(value);
}

// Nothing the window holds follows the selected implant; the panoramic layout does, as its own observer.
void MainWindow::SelectedImplantChanged(int /*index*/) {}

} // namespace Vexa
