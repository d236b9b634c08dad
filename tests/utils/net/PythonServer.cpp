/*
 * Runs Python scripts as local test servers and offers helpers for certificates and for waiting on
 * signals. StartHttpsServer builds the arguments and calls Start, which launches the script and
 * reads the port from its first output line. Freeze and Thaw stop and resume the live process with
 * signals and confirm the change through /proc. Stop ends the process and also runs from the
 * destructor, so a server lives no longer than its object.
 */
#include "utils/net/PythonServer.h"

#include "support/TempDir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>

#include <signal.h>
#include <unistd.h>

namespace ZelkTest {

namespace {

// The server runs in a session of its own. In the test's process group a frozen (stopped) server
// is hung up by the kernel as soon as that group loses its last parent outside it (a shell that
// started the tests in the background and ended, say): a stopped job nobody can resume.
class OwnSessionProcess : public QProcess {
protected:
    // Runs in the child process before the script is executed, so the new session holds from the
    // script's first instruction.
    void setupChildProcess() override { ::setsid(); }
};

// The state letter of /proc/<pid>/stat ('T' stopped), or 0 when it cannot be read.
char ProcessState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The name in parentheses may hold spaces and parentheses; the state follows the last one.
    const int close = line.lastIndexOf(')');
    // For "12 (python3) S 1" the state is two places after the parenthesis, behind a space.
    return close >= 0 && close + 2 < line.size() ? line.at(close + 2) : 0;
}

// Sends the signal and waits a bounded time until the process is stopped, or no longer is.
bool SignalAndWait(qint64 pid, int signal, bool stopped)
{
    // The pid check matters because kill treats 0 and negative numbers as process groups, and 0
    // would signal the test itself.
    if (pid <= 0 || ::kill(pid_t(pid), signal) != 0)
        return false;
    QElapsedTimer timer;
    timer.start();
    // kill returns before the state has necessarily changed, hence the polling. A process that has
    // vanished reads as 0, which counts as not stopped: a wait for resuming ends at once, a wait
    // for stopping runs into the time limit.
    while ((ProcessState(pid) == 'T') != stopped) {
        if (timer.elapsed() > 10000)
            return false;
        QThread::msleep(2);
    }
    return true;
}

} // namespace

QString PythonProgram()
{
    // Without the fixed path the plain name is looked up through PATH.
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

QString NetScript(const QString& name)
{
    return ZelkTest::DataFile(QStringLiteral("../utils/net/") + name);
}

PythonServer::PythonServer(const QString& script, const QStringList& arguments)
    : m_script(script), m_arguments(arguments)
{
}

PythonServer::~PythonServer() { Stop(); }

// Returns true only once the script has printed "PORT <number>" as its first output, so callers
// can use the port straight away. On failure m_process is kept until Stop.
bool PythonServer::Start()
{
    m_process = std::make_unique<OwnSessionProcess>();
    m_process->start(PythonProgram(), QStringList{m_script} + m_arguments);
    if (!m_process->waitForStarted(10000)) {
        m_error = m_process->errorString();
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    QByteArray out;
    while (!out.contains('\n') && timer.elapsed() < 20000) {
        // A false result may just mean that 500 ms passed without output; the loop ends early only
        // if the process is no longer running.
        if (!m_process->waitForReadyRead(500) && m_process->state() != QProcess::Running)
            break;
        out += m_process->readAllStandardOutput();
    }
    if (!out.startsWith("PORT ")) {
        m_error = QString::fromUtf8(out + m_process->readAllStandardError());
        return false;
    }
    // "PORT 43210\n" gives 43210. Text that is no number converts to 0, which is reported as a
    // failure.
    m_port = quint16(out.mid(5).trimmed().toUInt());
    return m_port != 0;
}

void PythonServer::Stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        // A frozen server is resumed first. The result is not needed, as kill follows either way.
        Thaw();
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    m_process.reset();
}

bool PythonServer::Freeze()
{
    return m_process && SignalAndWait(m_process->processId(), SIGSTOP, true);
}

bool PythonServer::Thaw()
{
    return m_process && SignalAndWait(m_process->processId(), SIGCONT, false);
}

bool MakeTestCertificates(const QString& folder)
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), {NetScript(QStringLiteral("make_test_certs.sh")), folder});
    // waitForFinished is also false when the shell could not be started, so true means that the
    // script ran to its end and returned 0.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList CertificateArguments(const QString& folder, const QString& cert)
{
    const QString base = folder + QLatin1Char('/') + cert;
    return {QStringLiteral("--cert"), base + QStringLiteral(".pem"), QStringLiteral("--key"), base + QStringLiteral(".key")};
}

// Adds the certificates to the default TLS configuration of the whole process, so it must run
// before the connections that rely on them are created. The existing authorities stay, and
// repeated calls add no duplicates. False means that the file gave no certificate.
bool TrustTestCa(const QString& caFile)
{
    const QList<QSslCertificate> ca = QSslCertificate::fromPath(caFile);
    if (ca.isEmpty())
        return false;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> all = config.caCertificates();
    for (const QSslCertificate& c : ca) {
        if (!all.contains(c))
            all.append(c);
    }
    config.setCaCertificates(all);
    QSslConfiguration::setDefaultConfiguration(config);
    return true;
}

} // namespace ZelkTest

namespace ZelkTest {

std::unique_ptr<PythonServer> StartHttpsServer(const QString& certFolder, const QString& cert, const QString& recordDir,
                                               const QString& filesDir, const QString& versionText)
{
    QStringList args = CertificateArguments(certFolder, cert) + QStringList{QStringLiteral("--record"), recordDir};
    if (!filesDir.isEmpty())
        args << QStringLiteral("--files") << filesDir;
    if (!versionText.isEmpty())
        args << QStringLiteral("--version-text") << versionText;
    auto server = std::make_unique<PythonServer>(NetScript(QStringLiteral("https_server.py")), args);
    // On failure the local pointer destroys the server, which also stops a process that started
    // but reported no port.
    if (!server->Start())
        return nullptr;
    return server;
}

} // namespace ZelkTest

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

namespace ZelkTest {

bool WaitForEither(QSignalSpy& first, QSignalSpy& second, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Events are processed here because queued signals and network activity need a running event
    // loop to reach the spies. If a spy already holds a signal, the loop is skipped and the result
    // is true at once.
    while (first.isEmpty() && second.isEmpty() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return !first.isEmpty() || !second.isEmpty();
}

bool WaitUntilCount(QSignalSpy& spy, int count, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (spy.size() < count && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    // Counts again after the loop, so signals from the last round still count even if the time is
    // up. One round can deliver several, hence >= and not ==.
    return spy.size() >= count;
}

} // namespace ZelkTest
