#pragma once

#include "support/PrivateDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>

namespace ZelkTest {

// A program of the build's bin/ folder, started as a new user starts it, in a process of its own:
// a home folder of its own with the configuration beneath it. It shows on the test's own screen
// unless put on a private display, or on none (so a window could not open). Killed, if still
// running, when it goes.
class StartedProgram {
public:
    StartedProgram(const QString& home, const QString& config)
        : m_environment(QProcessEnvironment::systemEnvironment())
    {
        m_environment.insert(QStringLiteral("HOME"), home);
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_answerTimer.setInterval(250);
        QObject::connect(&m_answerTimer, &QTimer::timeout, [this] { AnswerOutdatedVersionBox(); });
    }
    StartedProgram(const QString& home, const QString& config, const PrivateDisplay& display)
        : StartedProgram(home, config)
    {
        m_environment.insert(QStringLiteral("DISPLAY"), display.GetName());
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    // No X server at all.
    void WithoutDisplay()
    {
        m_environment.remove(QStringLiteral("DISPLAY"));
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    ~StartedProgram() { Kill(); }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    static QString Built(const QString& name)
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/") + name;
    }

    // Further variables, set before Start.
    void Set(const QString& name, const QString& value) { m_environment.insert(name, value); }

    bool Start(const QString& program, const QStringList& arguments)
    {
        m_process.setProcessEnvironment(m_environment);
        m_process.start(program, arguments);
        if (!m_process.waitForStarted(10000))
            return false;
        m_answerTimer.start();
        return true;
    }

    // The screen every quarter second until accept takes it, the program ends or the time is up;
    // the last picture taken.
    QImage GrabUntil(const PrivateDisplay& display, const std::function<bool(const QImage&)>& accept,
        int milliseconds = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        QImage shot;
        while (timer.elapsed() < milliseconds && IsRunning()) {
            QTest::qWait(250);
            shot = display.Grab();
            if (accept(shot))
                break;
        }
        return shot;
    }

    bool IsRunning() const { return m_process.state() == QProcess::Running; }
    qint64 ProcessId() const { return m_process.processId(); }
    QProcess& Process() { return m_process; }

    // Ends the program as a crash would: nothing of its own runs on the way out. Whether it was
    // still running.
    bool Kill()
    {
        if (!IsRunning())
            return false;
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished(10000);
        return true;
    }

private:
    // Once the calendar passes the program's release year, its window opens behind the
    // outdated-version box. The user presses Enter on it once it is shown with the focus, and
    // again if it stays; so does this, while the test waits. Keys sent before, to a box the window
    // manager has not mapped or focused yet, go to the window it blocks and are lost.
    void AnswerOutdatedVersionBox()
    {
        if (!IsRunning() || !m_environment.contains(QStringLiteral("DISPLAY"))) {
            m_answerTimer.stop();
            return;
        }
        const QString box = Xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                        QStringLiteral("^VERSION$") })
                                .section(QLatin1Char('\n'), 0, 0);
        if (box.isEmpty()) {
            // Answered: no other box of the kind comes.
            if (m_boxSeen)
                m_answerTimer.stop();
            return;
        }
        m_boxSeen = true;
        if (Xdotool({ QStringLiteral("getwindowfocus") }) != box)
            return;
        if (m_lastAnswer.isValid() && m_lastAnswer.elapsed() < 2000)
            return;
        // Typed as a user types, since the box has the focus.
        Xdotool({ QStringLiteral("key"), QStringLiteral("--window"), box, QStringLiteral("Return") });
        m_lastAnswer.start();
    }

    // xdotool on the program's display; its output, empty when it failed.
    QString Xdotool(const QStringList& arguments) const
    {
        QProcess tool;
        tool.setProcessEnvironment(m_environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        if (!tool.waitForFinished(5000) || tool.exitCode() != 0)
            return QString();
        return QString::fromLatin1(tool.readAllStandardOutput()).trimmed();
    }

    QProcessEnvironment m_environment;
    QProcess m_process;
    QTimer m_answerTimer;
    bool m_boxSeen = false;
    QElapsedTimer m_lastAnswer;
};

// Keeps a screenshot in the screenshots folder beside the test programs, where a failure message
// can point; that folder.
inline QString KeepScreenshot(const QImage& shot, const QString& name)
{
    const QString kept = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    QDir().mkpath(kept);
    shot.save(kept + QLatin1Char('/') + name);
    return kept;
}

} // namespace ZelkTest
