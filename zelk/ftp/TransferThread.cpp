/*
 * Turns an FTP client's command signals into blocking steps on a worker thread. A derived
 * RunTransfer calls CreateClient, issues a command and hands its id to WaitForCommand, which
 * handles this thread's events and sleeps until the slots have marked that id as ended. CheckStep
 * then makes an error text or a go-ahead of the result. Stop may come from another thread, so the
 * flag and client pointer it uses are atomic.
 */
#include "zelk/ftp/TransferThread.h"

#include "zelk/ftp/FtpClient.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>

namespace Zelk::FTP {

namespace {

const int kCommandPollMs = 100;
const int kTransferPollMs = 5;

} // namespace

TransferThread::TransferThread(const QString& host, const QString& user, const QString& password,
                               const QString& localFile, const QString& remotePath)
    : m_host(host), m_user(user), m_password(password), m_localFile(localFile), m_remotePath(remotePath)
{
    for (int i = 0; i < CommandCount; ++i) {
        m_ids[i] = 0;
        m_states[i] = 0;
    }
}

TransferThread::~TransferThread()
{
    Stop();
    wait();
}

void TransferThread::Stop()
{
    // Raised before the abort, so that a poll after the abort finds the stop and not just a failed
    // command.
    m_stopRequested = true;
    if (FtpClient* client = m_client.load())
        client->abort();
}

void TransferThread::SetPollLimits(int commandPolls, int transferPolls)
{
    // Zero and negative limits become 1, which times a command out at its second poll, after about
    // 200 ms. Set the limits before the run: ConnectClient copies them into the client's own
    // time-outs.
    m_commandPolls = qMax(1, commandPolls);
    m_transferPolls = qMax(1, transferPolls);
}

void TransferThread::ftpCommandStarted(int id) { SetCommandState(id, 1); }

void TransferThread::ftpCommandFinished(int id, bool bError) { SetCommandState(id, bError ? 3 : 2); }

void TransferThread::SetCommandState(int id, int state)
{
    // The signals carry only an id, so its slot is searched for; an id that is in no slot changes
    // nothing.
    for (int i = 0; i < CommandCount; ++i) {
        if (m_ids[i].load() == id)
            m_states[i] = state;
    }
}

void TransferThread::ConnectClient(FtpClient* client)
{
    // The client runs on this thread; direct connections let the run see command ends without an
    // event loop in the owner's thread.
    connect(client, &FtpClient::commandStarted, this, &TransferThread::ftpCommandStarted, Qt::DirectConnection);
    connect(client, &FtpClient::commandFinished, this, &TransferThread::ftpCommandFinished, Qt::DirectConnection);
    client->SetTimeouts(m_commandPolls * kCommandPollMs, m_transferPolls * kTransferPollMs);
    client->SetSecurity(m_security, m_caFile);
    // The running thread uses m_ftp and Stop uses m_client, which is set last, when the client is
    // fully set up.
    m_ftp = client;
    m_client = client;
}

void TransferThread::DestroyClient()
{
    m_client = nullptr;
    delete m_ftp;
    m_ftp = nullptr;
}

TransferThread::WaitResult TransferThread::WaitForCommand(Command command, int id, bool transfer, int pollLimit)
{
    m_ids[command] = id;
    m_states[command] = 0;
    // The wait gives up when polls exceeds the limit: 300 command polls end at the 301st, after
    // about 30 s.
    const int limit = pollLimit > 0 ? pollLimit : (transfer ? m_transferPolls : m_commandPolls);
    int polls = 0;
    qint64 lastBytes = m_bytesDone.load();
    for (;;) {
        // Stop aborts the running command, so a stop is checked before the command's failure.
        if (m_stopRequested.load())
            return WaitResult::Stopped;
        if (m_states[command].load() == 3)
            return m_ftp->lastErrorWasTimeout() ? WaitResult::TimedOut : WaitResult::Failed;
        // run starts no event loop, so pending events of the client get their turn here, between
        // the sleeps.
        QCoreApplication::processEvents();
        QThread::msleep(transfer ? kTransferPollMs : kCommandPollMs);
        if (transfer) {
            const qint64 bytes = m_bytesDone.load();
            // Progress restarts the count, so a transfer may last for hours and times out only
            // when the byte count stands still for the whole limit.
            if (bytes != lastBytes) {
                lastBytes = bytes;
                polls = 0;
            } else if (++polls > limit) {
                return WaitResult::TimedOut;
            }
        } else if (++polls > limit) {
            return WaitResult::TimedOut;
        }
        if (m_stopRequested.load())
            return WaitResult::Stopped;
        const int state = m_states[command].load();
        if (state == 2)
            return WaitResult::Done;
        if (state == 3)
            return m_ftp->lastErrorWasTimeout() ? WaitResult::TimedOut : WaitResult::Failed;
    }
}

void TransferThread::run()
{
    // A stop asked for before the thread began holds: the run then ends at its first step.
    RunTransfer();
    // Reached whichever way RunTransfer returns, and on the thread that created the client, where
    // a QObject has to be deleted.
    DestroyClient();
}

void TransferThread::FailWith(const QString& text)
{
    // Stored before closing. The result of close leaves no text, so the owner reads the step that
    // failed.
    SetErrorText(text);
    CloseAndDisconnect();
}

bool TransferThread::CheckStep(WaitResult result, const QString& failedText, const QString& timeoutText,
                               bool closeOnFailure)
{
    switch (result) {
    case WaitResult::Done:
        return true;
    case WaitResult::Failed:
        if (closeOnFailure)
            FailWith(failedText);
        else
            SetErrorText(failedText);
        return false;
    case WaitResult::TimedOut:
        // A silent server would not answer close either.
        SetErrorText(timeoutText);
        return false;
    case WaitResult::Stopped:
        return false;
    }
    return false;
}

bool TransferThread::ConnectAndLogin()
{
    // Nothing is open yet to close after a refused connection or login.
    if (!CheckStep(WaitForCommand(ConnectCommand, m_ftp->connectToHost(m_host, m_port), false),
                   tr("Server connection error"), tr("Server connection error (timeout)"), false))
        return false;
    Zelk::Utils::Log("Connected");
    // The wait ends before the text is built, because errorString has the reason only after the
    // refusal.
    const WaitResult login = WaitForCommand(LoginCommand, m_ftp->login(m_user, m_password), false);
    // Under TLS a refused certificate or a server without TLS fails the login too; the reason tells which.
    const QString refused = m_security == FtpClient::Security::Plain
        ? tr("Server login error (wrong user or password)")
        : tr("Server login error: %1").arg(m_ftp->errorString());
    return CheckStep(login, refused, tr("Server login error (timeout)"), false);
}

void TransferThread::CloseAndDisconnect(int pollLimit)
{
    if (!m_ftp)
        return;
    const WaitResult result = WaitForCommand(CloseCommand, m_ftp->close(), false, pollLimit);
    if (result == WaitResult::Stopped)
        return;
    // Drops every connection from the client to this object, progress included, so late signals
    // change nothing. A stopped run skips this, as DestroyClient follows anyway.
    disconnect(m_ftp, nullptr, this, nullptr);
}

// Call it once per run and from within it: the client belongs to the thread that creates it, and
// DestroyClient deletes only the one in m_ftp.
FtpClient* TransferThread::CreateClient()
{
    auto* client = new FtpClient;
    ConnectClient(client);
    return client;
}

} // namespace Zelk::FTP
