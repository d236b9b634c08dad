/*
 * Decides whether this process is the first copy by trying to take a lock file, then plays one of
 * two roles. The holder of the lock listens on a local socket and either emits each line it
 * receives or queues it until SetListening is called. A process that fails to get the lock
 * connects to that socket, writes its command line and reports through m_handedOver. The lock
 * comes before any touch of the socket, so the lock alone settles who is first.
 */
#include "programs/older/SingleInstance.h"

#include "programs/older/SettingsFolder.h"

#include "zelk/utils/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

namespace Older {

SingleInstance::SingleInstance(QString lockPath, QString serverName, QObject* parent)
    : QObject(parent)
    , m_lockPath(std::move(lockPath))
    , m_serverName(std::move(serverName))
{
}

SingleInstance::~SingleInstance() = default;

std::unique_ptr<SingleInstance> SingleInstance::OnSettingsFolder(const QString& program, QObject* parent)
{
    const QString folder = SettingsFolder::Path();
    // One copy per settings folder: the socket is named after it, as the lock lies in it.
    const QByteArray key = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return std::make_unique<SingleInstance>(QDir(folder).filePath(program + QStringLiteral(".lock")),
        program + QLatin1Char('-') + QString::fromLatin1(key), parent);
}

bool SingleInstance::Claim(const QString& commandLine)
{
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // Zero turns off staleness by age, so a copy that runs for days keeps its lock; QLockFile
    // still drops a lock whose process is gone.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        m_server = new QLocalServer(this);
        // A killed copy can leave its socket file behind, and listen would then fail. Removing it
        // is right only here, with the lock held.
        QLocalServer::removeServer(m_serverName);
        if (!m_server->listen(m_serverName))
            Zelk::Utils::Log("the hand-over socket %s cannot listen: %s", qPrintable(m_serverName),
                qPrintable(m_server->errorString()));
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = m_server->nextPendingConnection()) {
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                    // readyRead can fire on part of a line; wait for the newline that Claim writes
                    // at the end.
                    if (!socket->canReadLine())
                        return;
                    const QString handed = QString::fromUtf8(socket->readLine()).chopped(1);
                    if (m_listening)
                        emit CommandLineReceived(handed);
                    else
                        m_pending << handed;
                    socket->disconnectFromServer();
                });
            }
        });
        return true;
    }
    m_lock.reset();
    // The first copy may hold its lock a moment before it listens.
    QLocalSocket socket;
    for (int attempt = 0; attempt < 10; ++attempt) {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(1000))
            break;
        socket.abort();
        QThread::msleep(200);
    }
    if (socket.state() == QLocalSocket::ConnectedState) {
        socket.write(commandLine.toUtf8() + '\n');
        // The write may already have gone out, and waitForBytesWritten then returns false, so an
        // empty buffer counts as success too.
        m_handedOver = socket.waitForBytesWritten(3000) || socket.bytesToWrite() == 0;
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState)
            socket.waitForDisconnected(1000);
    } else {
        Zelk::Utils::Log("the running copy does not answer on %s", qPrintable(m_serverName));
    }
    return false;
}

QStringList SingleInstance::TakePending()
{
    QStringList pending;
    pending.swap(m_pending);
    return pending;
}

} // namespace Older
