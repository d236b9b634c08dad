#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects, while it lives, the console messages of Qt that each betray a fault of the program: a
// style sheet or icon naming a picture that is not there, a repaint asked for inside a paint, a view
// swapping a frame while its window is not on screen, a widget touched from a worker thread. The messages still reach the handler that was
// there before.
class ConsoleFaultWatch {
public:
    ConsoleFaultWatch() : m_previous(qInstallMessageHandler(&Handle)), m_outer(s_current) { s_current = this; }
    ~ConsoleFaultWatch()
    {
        s_current = m_outer;
        qInstallMessageHandler(m_previous);
    }
    ConsoleFaultWatch(const ConsoleFaultWatch&) = delete;
    ConsoleFaultWatch& operator=(const ConsoleFaultWatch&) = delete;

    const QStringList& Faults() const { return m_faults; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (ConsoleFaultWatch* watch = s_current) {
            // The last three: a widget or its model called from a thread other than the GUI's.
            static const char* const kFaults[] = { "Could not create pixmap from", "Recursive repaint detected",
                "swapBuffers() called with non-exposed window", "Cannot queue arguments of type",
                "Cannot create children for a parent that is in a different thread",
                "Timers cannot be started from another thread" };
            for (const char* fault : kFaults)
                if (message.contains(QLatin1String(fault)) && watch->m_faults.size() < 20)
                    watch->m_faults << message;
            if (watch->m_previous)
                watch->m_previous(type, context, message);
        }
    }

    static inline ConsoleFaultWatch* s_current = nullptr;
    QtMessageHandler m_previous;
    ConsoleFaultWatch* m_outer;
    QStringList m_faults;
};
