/*
 * Waits by running the event loop on the calling thread, so a client's events and signals keep
 * coming while a test blocks.
 */
#include "ftp/FtpTestSupport.h"

#include "zelk/ftp/FtpClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

namespace ZelkTest {

bool RunFtpCommand(Zelk::FTP::FtpClient& client, const std::function<int()>& issue, bool* finished, int timeoutMs)
{
    bool done = false;
    bool error = true;
    int wanted = -1;
    // Destroyed first on return, which cuts the connection: a commandFinished that comes after a
    // time-out can't write to the locals captured by reference.
    QObject guard;
    QObject::connect(&client, &Zelk::FTP::FtpClient::commandFinished, &guard, [&](int id, bool failed) {
        if (id == wanted) {
            done = true;
            error = failed;
        }
    });
    wanted = issue();
    WaitUntil([&] { return done; }, timeoutMs);
    if (finished)
        *finished = done;
    return done && !error;
}

bool WaitUntil(const std::function<bool()>& predicate, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!predicate())
            QThread::msleep(5);
    }
    // Asked once more, so a condition met in the last round counts even when the time is up.
    return predicate();
}

} // namespace ZelkTest
