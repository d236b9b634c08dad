#pragma once

#include "zelk/ftp/UrlInfo.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <deque>
#include <memory>

class QIODevice;

namespace Zelk::FTP {

// A small FTP client with the command queue and signals of the classic asynchronous Qt FTP
// class, built on libcurl. Every call queues one command and returns its id at once; the commands
// run one after the other from the event loop of the client's thread, each bounded by the
// time-outs, and report through commandStarted, listInfo, dataTransferProgress and
// commandFinished. A failed command drops the commands queued behind it.
// The commands of one client share one connection, its session, opened by the log-in and ended by
// close or the client's end: servers cap the sessions of an account, and a new log-in for every
// command costs more than the command. Renames, deletions and new directories run on a connection
// of their own, in the login directory. A connection the server closed is noticed by the next
// command, which then connects anew.
class FtpClient : public QObject {
    Q_OBJECT
public:
    enum TransferType { Binary, Ascii };
    // Plain FTP; TLS on the control and data connections with the server's certificate verified,
    // a server that cannot do TLS refused; or TLS (verified) when the server offers it, plain FTP
    // with a server that does not.
    enum class Security { Plain, TlsRequired, TlsIfOffered };

    explicit FtpClient(QObject* parent = nullptr);
    ~FtpClient() override;

    int connectToHost(const QString& host, quint16 port = 21);
    int login(const QString& user, const QString& password);
    int cd(const QString& dir);
    int list(const QString& dir = QString());
    int mkdir(const QString& dir);
    // The device must stay alive until the command finishes; get writes, put reads (and opens
    // the device for reading when it is not open yet).
    int get(const QString& file, QIODevice* device, TransferType type = Binary);
    int put(QIODevice* device, const QString& file, TransferType type = Binary);
    int rename(const QString& oldName, const QString& newName);
    int remove(const QString& file);
    int close();

    // Stops the running command and drops the queued ones. May be called from any thread.
    void abort();

    // Applies to the commands run after the call. caFile: the certificates to trust in PEM; empty
    // for the system's store.
    void SetSecurity(Security security, const QString& caFile = QString());
    Security security() const { return m_security; }

    // Time-out of a command without data (connect, reply wait) and of a transfer that stalls.
    void SetTimeouts(int commandMilliseconds, int stallMilliseconds);
    // Remote directory relative to the login directory, "/"-separated, empty at login.
    QString currentDirectory() const;
    QString errorString() const;
    // The last failed command ran out of time (no connection, no reply or a stalled transfer).
    bool lastErrorWasTimeout() const { return m_timedOut; }
    bool hasPendingCommands() const;

signals:
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void listInfo(const Zelk::FTP::UrlInfo& info);
    void dataTransferProgress(qint64 done, qint64 total);
    void done(bool error);

private:
    enum class Kind { Connect, Login, Cd, List, Mkdir, Get, Put, Rename, Remove, Close };
    struct Command {
        int id = 0;
        Kind kind = Kind::Close;
        QString first;
        QString second;
        QIODevice* device = nullptr;
        bool binary = true;
    };
    struct Transfer;

    int Enqueue(Kind kind, const QString& first = QString(), const QString& second = QString(),
                QIODevice* device = nullptr, bool binary = true);
    void RunNextCommand();
    bool Execute(const Command& command);
    bool ExecuteConnect(const Command& command);
    bool ExecuteCd(const Command& command);
    bool ExecuteList(const Command& command);
    bool ExecuteQuote(const QStringList& commands);
    bool ExecuteGet(const Command& command);
    bool ExecutePut(const Command& command);
    bool Perform(Transfer& transfer);
    // Perform, then a closing progress report at the known total.
    bool PerformWithFinalProgress(Transfer& transfer);
    QString ResolvePath(const QString& path) const;
    QByteArray UrlFor(const QString& path, bool directory) const;

    std::deque<Command> m_queue;
    int m_nextId = 1;
    bool m_running = false;
    QString m_host;
    quint16 m_port = 21;
    QString m_user;
    QString m_password;
    QString m_cwd;
    QString m_error;
    bool m_timedOut = false;
    Security m_security = Security::Plain;
    QString m_caFile;
    int m_commandTimeout = 30000;
    int m_stallTimeout = 30000;
    // Written by abort() from any thread, read by the transfer callbacks.
    std::atomic<bool> m_abort{false};
    // The session's curl handles (easy and multi, which keeps the connection); null before the
    // first command.
    void* m_session = nullptr;
    void* m_sessionConnections = nullptr;
    void EndSession();
    // curl_easy_perform on the session's connection; the curl result code.
    int PerformOnSession(void* easy);
    // Closes the sockets of the client's connections; see the definition.
    static int CloseSocket(void* client, int socket);
    bool LingerOnDataClose(int socket);
    // Set while an upload runs: its data connection is then closed only once the server has it all.
    bool m_uploading = false;
    // The last upload's data connection closed before the server had taken every byte.
    bool m_uploadUndelivered = false;
};

} // namespace Zelk::FTP
