/*
 * Measures how long a command takes from the user's last answer until the views show the model.
 * BenchDialogs answers the dialogs and starts the clock, while FirstFrameWatch filters the
 * application's events, draws each awaited frame itself and compares the screen before and after
 * it. WaitForFirstFrames keeps events running meanwhile, and PrintFirstFrames reports the figures.
 * The watch holds references to the window and the dialogs, so both must outlive it.
 */
#include "FirstFrameWatch.h"

#include "mainwindow/MainWindow.h"
#include "zelk/applicationsettings/ApplicationSettings.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include "tests/support/PictureCompare.h"
#include "tests/support/ViewOnScreen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace VexaBench {

BenchDialogs::BenchDialogs(QString path, bool startAtFile)
    : m_path(std::move(path))
    , m_startAtFile(startAtFile)
{
}

QString BenchDialogs::GetOpenFileName(QWidget*, const QString&, const QString&, const QString&)
{
    if (m_startAtFile)
        started.start();
    return m_path;
}

bool BenchDialogs::ExecDialog(QDialog*)
{
    // Started just before the acceptance is returned, so the command's work after the dialog is
    // timed.
    if (!m_startAtFile)
        started.start();
    return true;
}

void BenchDialogs::ShowCritical(QWidget*, const QString& title, const QString& text)
{
    // Reported without opening a box, and the flag ends WaitForFirstFrames early.
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    failed = true;
}

FirstFrameWatch::FirstFrameWatch(Vexa::MainWindow& window, BenchDialogs& dialogs)
    : m_window(window)
    , m_dialogs(dialogs)
{
    // A filter on the application object sees events before their receivers do, so the views need
    // no change.
    QCoreApplication::instance()->installEventFilter(this);
}

FirstFrameWatch::~FirstFrameWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool FirstFrameWatch::HasModel() const
{
    if (!Zelk::OpenGL::Extensions::GetInstance()->IsRenderingEnabled() || !m_window.GetStudy())
        return false;
    const Zelk::Geometry::Geometry* scene = m_window.GetStudy()->GetCurrentGeometry();
    if (!scene)
        return false;
    // One object with a face is enough; an empty one does not count as a model.
    for (const auto* item : ItemsOf(*scene).GetObjects())
        if (const auto* object = dynamic_cast<const Zelk::Geometry::GeometryObject*>(item))
            if (object->GetFaceCount() > 0)
                return true;
    return false;
}

bool FirstFrameWatch::ShowsModel(const QImage& before, const QImage& after)
{
    // The model fills the middle of a fitted view.
    return ZelkTest::DrawnShareOfMiddle(before, after, ZelkTest::ViewBackground()) >= 0.05;
}

double FirstFrameWatch::Elapsed() const
{
    // Nanoseconds become milliseconds, less the screen checks so far: 500 ms on the clock with 40
    // ms of checks gives 460.
    return m_dialogs.started.nsecsElapsed() / 1e6 - m_checking;
}

bool FirstFrameWatch::eventFilter(QObject* object, QEvent* event)
{
    // Returning false lets the event go on as usual. Views already counted and paints before the
    // clock starts are left alone.
    if (event->type() != QEvent::Paint || m_drawn.count(object) || !m_dialogs.started.isValid())
        return false;
    Zelk::Components::BaseViewWidget* layout = m_window.GetCurrentLayout();
    if (!layout)
        return false;
    const std::vector<Zelk::Components::GLWidget*>& views = layout->GetViews();
    // The search also shows that object is one of the layout's views, which the casts to QWidget
    // below rely on.
    if (std::find(views.begin(), views.end(), object) == views.end() || !HasModel())
        return false;
    // Zero means not yet set. The value is kept when the first frame turns out unseen, so it marks
    // the first attempt.
    if (m_drawn.empty() && m_firstStart == 0.0)
        m_firstStart = Elapsed();
    QElapsedTimer check;
    check.start();
    const QImage before = ZelkTest::GrabFromScreen(static_cast<QWidget*>(object));
    m_checking += check.nsecsElapsed() / 1e6;
    QElapsedTimer paint;
    paint.start();
    // The frame is drawn here, so that its end is timed; the view then needs it no more.
    QCoreApplication::instance()->removeEventFilter(this);
    // With the filter still installed, this call would come back into eventFilter for the same
    // paint without end.
    QCoreApplication::sendEvent(object, event);
    QCoreApplication::instance()->installEventFilter(this);
    const double painted = paint.nsecsElapsed() / 1e6;
    // Read before the second look at the screen, so that look cannot enter this frame's time.
    const double now = Elapsed();
    // A frame the user does not see does not count; the look is not timed.
    check.start();
    const bool seen = ShowsModel(before, ZelkTest::GrabFromScreen(static_cast<QWidget*>(object)));
    m_checking += check.nsecsElapsed() / 1e6;
    if (!seen) {
        ++m_unseen;
        // The view is not added to m_drawn, so its next paint is tried again. True is returned
        // because the event has already been delivered.
        return true;
    }
    m_paints.push_back(painted);
    m_drawn.insert(object);
    // Stays 0 until a frame has been seen, which keeps IsDone false for a layout not yet looked
    // at.
    m_total = views.size();
    if (m_drawn.size() == 1)
        m_firstView = now;
    if (IsDone())
        m_milliseconds = now;
    return true;
}

bool WaitForFirstFrames(const FirstFrameWatch& watch, const BenchDialogs& dialogs)
{
    QElapsedTimer limit;
    limit.start();
    // Each pass handles events for about 5 ms at most, so the three conditions are checked often;
    // a single slow handler can still overrun the limit.
    while (!watch.IsDone() && !dialogs.failed && limit.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return watch.IsDone();
}

void PrintFirstFrames(const char* label, const FirstFrameWatch& watch)
{
    std::printf("  %zu views: %s %.0f ms (the first view %.0f ms), of which until the first view starts "
                "drawing %.0f ms; the frames:",
        watch.GetViewCount(), label, watch.GetMilliseconds(), watch.GetFirstViewMilliseconds(),
        watch.GetFirstStart());
    for (double paint : watch.GetPaints())
        std::printf(" %.0f", paint);
    std::printf(" ms");
    if (watch.GetUnseenFrames() > 0)
        std::printf(
            " (before them %zu frames with the model that the screen did not show)", watch.GetUnseenFrames());
    std::printf("\n");
}

void UseScratchEnvironment(const QTemporaryDir& scratch)
{
    qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("ZELK_DOCUMENTS_DIR", scratch.filePath(QStringLiteral("documents")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("LIBGL_ALWAYS_SOFTWARE"))
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
}

void SilenceProgram()
{
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    // After the release year every main window opens behind the outdated-version box; the timings
    // are the program's in any year.
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    settings.FixCalendarYear(settings.GetVersionYear());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Needs at least one value. For an even count this is the upper of the middle two: 1, 2, 3, 4
    // gives 3. The vector is a copy, so the caller's order is kept.
    return values[values.size() / 2];
}

} // namespace VexaBench
