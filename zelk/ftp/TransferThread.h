#pragma once

#include "zelk/ftp/FtpClient.h"

#include <QString>
#include <QThread>

#include <atomic>

namespace Zelk::FTP {

// Common part of the background transfers: a thread that drives one FTP client, polls the state of
// each command, bounds every command and every stalled transfer in time, and keeps a result
// (succeeded, or an error text naming the failed step) for its owner to read after finished.
class TransferThread : public QThread {
    Q_OBJECT
public:
    ~TransferThread() override;

    // Ends the run at its next poll, without success and without a new error text; a run that has
    // not begun yet ends at its first step. Any thread.
    void Stop();
    bool IsSucceeded() const { return m_succeeded.load(); }
    // Valid after the thread has finished.
    QString GetErrorText() const { return m_errorText; }
    void SetPort(quint16 port) { m_port = port; }
    // The client's security, the server's certificate checked against caFile (empty: the
    // system's store); plain FTP unless set.
    void SetSecurity(FtpClient::Security security, const QString& caFile = QString())
    {
        m_security = security;
        m_caFile = caFile;
    }
    // A command may take commandPolls polls of 100 ms, a transfer transferPolls polls of 5 ms
    // without progress; 300 and 6000 (30 s each) unless set.
    void SetPollLimits(int commandPolls, int transferPolls);

signals:
    void setRange(int minimum, int maximum);
    void setValue(int progress);

public slots:
    void ftpCommandStarted(int id);
    void ftpCommandFinished(int id, bool bError);

protected:
    enum Command { ConnectCommand, LoginCommand, MkdirCommand, CdCommand, GetCommand, PutCommand, RemoveCommand,
                   RenameCommand, CloseCommand, CommandCount };
    enum class WaitResult { Done, Failed, TimedOut, Stopped };

    TransferThread(const QString& host, const QString& user, const QString& password, const QString& localFile,
                   const QString& remotePath);

    // Runs the transfer with a client of its own, which is gone when run returns.
    void run() final;
    virtual void RunTransfer() = 0;

    // Creates the client of this run on the running thread; the caller connects its progress.
    FtpClient* CreateClient();
    void DestroyClient();
    // Stores the identifier of the command just issued and waits for its end.
    WaitResult WaitForCommand(Command command, int id, bool transfer, int pollLimit = -1);
    // Connects and logs in, storing the error text of a failure. False ends the run.
    bool ConnectAndLogin();
    // Issues close and waits at most pollLimit polls, then cuts the client's connections.
    void CloseAndDisconnect(int pollLimit = 300);
    void SetErrorText(const QString& text) { m_errorText = text; }
    void FailWith(const QString& text);
    // True when the step is done; otherwise stores failedText or timeoutText for a refused or
    // timed-out step (a refused one also closes, when closeOnFailure) and nothing for a stop.
    bool CheckStep(WaitResult result, const QString& failedText, const QString& timeoutText,
                   bool closeOnFailure = true);

    QString m_host;
    QString m_user;
    QString m_password;
    QString m_localFile;
    QString m_remotePath;
    quint16 m_port = 21;
    FtpClient::Security m_security = FtpClient::Security::Plain;
    QString m_caFile;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_succeeded{false};
    bool m_firstProgress = true;
    QString m_errorText;
    std::atomic<qint64> m_bytesDone{0};
    FtpClient* m_ftp = nullptr;

private:
    void ConnectClient(FtpClient* client);
    // State of the waited command with this identifier: 1 started, 2 done, 3 failed.
    void SetCommandState(int id, int state);

    int m_commandPolls = 300;
    int m_transferPolls = 6000;
    // Written by the client's signals and Stop, read by the polling run.
    std::atomic<int> m_ids[CommandCount];
    std::atomic<int> m_states[CommandCount];
    std::atomic<FtpClient*> m_client{nullptr};
};

} // namespace Zelk::FTP
