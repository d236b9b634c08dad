#include "ftp/FtpTestServer.h"

#include "support/TempDir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <signal.h>

namespace ZelkTest {

QString PythonProgram()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

FtpTestServer::FtpTestServer(const QString& root, const QString& user, const QString& password)
    : m_root(root), m_user(user), m_password(password)
{
}

FtpTestServer::~FtpTestServer() { Stop(); }

bool FtpTestServer::Start()
{
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    const QString script = ZelkTest::DataFile(QStringLiteral("../ftp/ftp_server.py"));
    m_process->start(PythonProgram(), {script, QStringLiteral("--root"), m_root, QStringLiteral("--user"),
                                       m_user, QStringLiteral("--password"), m_password});
    if (!m_process->waitForStarted(10000)) {
        m_error = m_process->errorString();
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    QByteArray out;
    while (!out.contains('\n') && timer.elapsed() < 15000) {
        if (!m_process->waitForReadyRead(500) && m_process->state() != QProcess::Running)
            break;
        out += m_process->readAllStandardOutput();
    }
    if (!out.startsWith("PORT ")) {
        m_error = QString::fromUtf8(out + m_process->readAllStandardError());
        return false;
    }
    m_port = quint16(out.mid(5).trimmed().toUInt());
    return m_port != 0;
}

void FtpTestServer::Stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        Thaw();
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    m_process.reset();
}

void FtpTestServer::Freeze()
{
    if (m_process && m_process->processId() > 0)
        ::kill(pid_t(m_process->processId()), SIGSTOP);
}

void FtpTestServer::Thaw()
{
    if (m_process && m_process->processId() > 0)
        ::kill(pid_t(m_process->processId()), SIGCONT);
}

} // namespace ZelkTest
