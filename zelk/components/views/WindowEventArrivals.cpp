/*
 * Notes, for each X11 window, the time of its latest expose, map, unmap, configure or visibility
 * event. Watch installs one Recorder as a native event filter on the running application, and the
 * filter writes times into a map that GetLatest reads. Recorded times and Now share one clock, so
 * they can be compared directly.
 */
#include "zelk/components/views/WindowEventArrivals.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>

#include <xcb/xcb.h>

#include <unordered_map>

namespace Zelk::Components::WindowEventArrivals {

namespace {

QElapsedTimer& Clock()
{
    // The clock starts at its first use, by Now or by an event, and is not restarted, so times
    // stay comparable.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock;
}

class Recorder : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, long*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit of response_type only marks events sent by another client, so it is masked
        // off before the type is compared.
        switch (event->response_type & 0x7f) {
        case XCB_EXPOSE:
            Record(reinterpret_cast<const xcb_expose_event_t*>(event)->window);
            break;
        case XCB_MAP_NOTIFY:
            Record(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
            break;
        case XCB_UNMAP_NOTIFY:
            Record(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window);
            break;
        case XCB_CONFIGURE_NOTIFY:
            Record(reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window);
            break;
        case XCB_VISIBILITY_NOTIFY:
            Record(reinterpret_cast<const xcb_visibility_notify_event_t*>(event)->window);
            break;
        default:
            break;
        }
        // False passes the event on, so Qt still handles what was recorded here.
        return false;
    }

    std::unordered_map<quint32, qint64> latest;

private:
    void Record(quint32 window) { latest[window] = Clock().nsecsElapsed(); }
};

// Lives as long as the program: an application keeps calling it until it ends.
Recorder* g_recorder = nullptr;
// The application it records for; another one made later starts a new record.
QPointer<QCoreApplication> g_application;

bool Recording()
{
    // The QPointer turns null when its application is destroyed, which ends the recording even
    // though the recorder itself lives on.
    return g_recorder && g_application && g_application == QCoreApplication::instance();
}

} // namespace

void Watch()
{
    if (Recording() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (!g_recorder)
        g_recorder = new Recorder;
    // Times noted under an earlier application are dropped, as window ids may be used again.
    g_recorder->latest.clear();
    g_application = QCoreApplication::instance();
    g_application->installNativeEventFilter(g_recorder);
}

qint64 Now()
{
    return Clock().nsecsElapsed();
}

qint64 GetLatest(quint32 window)
{
    if (!Recording())
        return -1;
    const auto found = g_recorder->latest.find(window);
    return found == g_recorder->latest.end() ? -1 : found->second;
}

} // namespace Zelk::Components::WindowEventArrivals
