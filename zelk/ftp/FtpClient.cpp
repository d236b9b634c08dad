#include "zelk/ftp/FtpClient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QPointer>
#include <QSslError>
#include <QTcpSocket>
#include <QUrl>

#include "zelk/utils/Log.h"

#include <curl/curl.h>
#include <openssl/x509_vfy.h>

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace Zelk::FTP {

namespace {

// Why the server's certificate was refused, in Qt's words (translated with Qt's own texts) rather
// than curl's English: the verify result is OpenSSL's, the flavour of libcurl the suite builds on. A
// chain that verified but failed is the host name's; a result Qt has no word for keeps curl's text.
QString CertificateRefusal(long verifyResult, const QString& curlText)
{
    struct Row {
        long openSsl;
        QSslError::SslError qt;
    };
    static const Row kRows[] = {
        { X509_V_OK, QSslError::HostNameMismatch },
        { X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT, QSslError::UnableToGetIssuerCertificate },
        { X509_V_ERR_UNABLE_TO_DECRYPT_CERT_SIGNATURE, QSslError::UnableToDecryptCertificateSignature },
        { X509_V_ERR_UNABLE_TO_DECODE_ISSUER_PUBLIC_KEY, QSslError::UnableToDecodeIssuerPublicKey },
        { X509_V_ERR_CERT_SIGNATURE_FAILURE, QSslError::CertificateSignatureFailed },
        { X509_V_ERR_CERT_NOT_YET_VALID, QSslError::CertificateNotYetValid },
        { X509_V_ERR_CERT_HAS_EXPIRED, QSslError::CertificateExpired },
        { X509_V_ERR_ERROR_IN_CERT_NOT_BEFORE_FIELD, QSslError::InvalidNotBeforeField },
        { X509_V_ERR_ERROR_IN_CERT_NOT_AFTER_FIELD, QSslError::InvalidNotAfterField },
        { X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT, QSslError::SelfSignedCertificate },
        { X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN, QSslError::SelfSignedCertificateInChain },
        { X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY, QSslError::UnableToGetLocalIssuerCertificate },
        { X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE, QSslError::UnableToVerifyFirstCertificate },
        { X509_V_ERR_CERT_REVOKED, QSslError::CertificateRevoked },
        { X509_V_ERR_INVALID_CA, QSslError::InvalidCaCertificate },
        { X509_V_ERR_PATH_LENGTH_EXCEEDED, QSslError::PathLengthExceeded },
        { X509_V_ERR_INVALID_PURPOSE, QSslError::InvalidPurpose },
        { X509_V_ERR_CERT_UNTRUSTED, QSslError::CertificateUntrusted },
        { X509_V_ERR_CERT_REJECTED, QSslError::CertificateRejected },
        { X509_V_ERR_HOSTNAME_MISMATCH, QSslError::HostNameMismatch },
    };
    for (const Row& row : kRows)
        if (row.openSsl == verifyResult)
            return QSslError(row.qt).errorString();
    return curlText;
}

QString CurlText(const char* errorBuffer, CURLcode result)
{
    return QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(result));
}

long VerifyResult(CURL* handle)
{
    long result = X509_V_OK;
    if (curl_easy_getinfo(handle, CURLINFO_SSL_VERIFYRESULT, &result) != CURLE_OK)
        return -1;
    return result;
}

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// CR or LF in a name would let it smuggle a second command onto the control connection.
bool HasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

} // namespace

struct FtpClient::Transfer {
    FtpClient* client = nullptr;
    QByteArray url;
    bool noBody = false;
    bool upload = false;
    bool text = false;
    bool wantFileTime = false;
    // On a connection of its own rather than the session's.
    bool ownConnection = false;
    QByteArray customRequest;
    curl_slist* quote = nullptr;
    QIODevice* device = nullptr;
    QByteArray received;
    qint64 knownTotal = 0;
    qint64 lastReported = -1;
    bool writeFailed = false;
    qint64 contentLength = -1;
    int result = 0;
    // The server took "AUTH" (reply 234) before the account was sent, or the account went in the clear.
    bool tlsTaken = false;
    bool accountInClear = false;

    // Sees the control connection's lines as curl sends and receives them (before encryption).
    static int Watch(CURL*, curl_infotype type, char* data, size_t size, void* user)
    {
        auto* self = static_cast<Transfer*>(user);
        if (type == CURLINFO_HEADER_IN && size >= 4 && std::memcmp(data, "234 ", 4) == 0)
            self->tlsTaken = true;
        if (type == CURLINFO_HEADER_OUT && size >= 5 && !self->tlsTaken
            && (std::memcmp(data, "USER ", 5) == 0 || std::memcmp(data, "PASS ", 5) == 0))
            self->accountInClear = true;
        return 0;
    }

    static size_t Write(char* data, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (self->device) {
            if (self->device->write(data, qint64(bytes)) != qint64(bytes)) {
                self->writeFailed = true;
                return 0;
            }
        } else {
            self->received.append(data, int(bytes));
        }
        return bytes;
    }

    static size_t Read(char* buffer, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<Transfer*>(user);
        const qint64 got = self->device->read(buffer, qint64(size * count));
        if (got < 0)
            return CURL_READFUNC_ABORT;
        return size_t(got);
    }

    static int Progress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)
    {
        auto* self = static_cast<Transfer*>(user);
        if (self->client->m_abort.load())
            return 1;
        if (self->noBody || (!self->device && self->customRequest.isEmpty() && !self->upload))
            return 0;
        const qint64 now = self->upload ? qint64(ulNow) : qint64(dlNow);
        qint64 total = self->upload ? qint64(ulTotal) : qint64(dlTotal);
        if (total <= 0)
            total = self->knownTotal;
        if (self->device && now != self->lastReported) {
            self->lastReported = now;
            emit self->client->dataTransferProgress(now, total);
        }
        return 0;
    }
};

FtpClient::FtpClient(QObject* parent) : QObject(parent)
{
    InitCurlOnce();
    qRegisterMetaType<Zelk::FTP::UrlInfo>("Zelk::FTP::UrlInfo");
}

FtpClient::~FtpClient() { EndSession(); }

void FtpClient::EndSession()
{
    if (m_session)
        curl_easy_cleanup(static_cast<CURL*>(m_session));
    m_session = nullptr;
    // The multi handle holds the connection itself; its end closes it.
    if (m_sessionConnections)
        curl_multi_cleanup(static_cast<CURLM*>(m_sessionConnections));
    m_sessionConnections = nullptr;
}

int FtpClient::PerformOnSession(void* easy)
{
    auto* h = static_cast<CURL*>(easy);
    if (!m_sessionConnections)
        m_sessionConnections = curl_multi_init();
    auto* multi = static_cast<CURLM*>(m_sessionConnections);
    if (!multi || curl_multi_add_handle(multi, h) != CURLM_OK)
        return CURLE_FAILED_INIT;
    int running = 1;
    bool failed = false;
    while (running > 0) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            failed = true;
            break;
        }
        if (running == 0)
            break;
        // On a kept connection libcurl sets up the data connection but leaves it out of what it
        // waits on, so its own wait would pause a second before connecting: wait in short slices.
        long wait = 0;
        curl_multi_timeout(multi, &wait);
        curl_multi_poll(multi, nullptr, 0, int(wait < 0 ? 1 : std::min<long>(wait, 1)), nullptr);
    }
    int result = CURLE_FAILED_INIT;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == h && !failed)
            result = int(message->data.result);
    curl_multi_remove_handle(multi, h);
    return result;
}

namespace {

// Bytes the peer has not acknowledged yet; -1 when unknown.
int UnacknowledgedBytes(int socket)
{
    int bytes = 0;
    return ioctl(socket, SIOCOUTQ, &bytes) == 0 ? bytes : -1;
}

int PeerPort(int socket)
{
    sockaddr_storage address {};
    socklen_t length = sizeof(address);
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return -1;
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
    return -1;
}

} // namespace

// The control connection (the one to the server's own port) closes at once: a silent server must not
// hold up an error or the session's end.
int FtpClient::CloseSocket(void* client, int socket)
{
    auto* self = static_cast<FtpClient*>(client);
    if (self && self->m_uploading && PeerPort(socket) != int(self->m_port) && !self->LingerOnDataClose(socket))
        self->m_uploadUndelivered = true;
    return ::close(socket);
}

// libcurl (before 8.10) closes an upload's data connection right after its last write and TLS
// close_notify, while the bytes may still wait in the socket's send queue. Anything the server sends
// after that (a TLS 1.3 session ticket written once it reads the handshake's end) finds the socket
// closed; the kernel answers with a reset and drops the unsent bytes, and servers that take a
// dropped data connection for the upload's end (pyftpdlib) store a truncated file and reply 226.
// So the sending side is shut and the socket read until the server closes it: it has read
// everything by then. False when the server stopped taking the bytes or the wait was aborted
// before it had them all.
bool FtpClient::LingerOnDataClose(int socket)
{
    ::shutdown(socket, SHUT_WR);
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    int unacknowledged = UnacknowledgedBytes(socket);
    char discard[4096];
    for (;;) {
        pollfd wait {socket, POLLIN, 0};
        const int ready = ::poll(&wait, 1, 100);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0) {
            const ssize_t got = ::recv(socket, discard, sizeof(discard), 0);
            if (got == 0)
                return true;
            if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                break;
        }
        const int now = UnacknowledgedBytes(socket);
        if (now < unacknowledged)
            sinceProgress.restart();
        unacknowledged = now;
        if (m_abort.load() || sinceProgress.elapsed() >= m_stallTimeout)
            break;
    }
    return unacknowledged == 0;
}

int FtpClient::Enqueue(Kind kind, const QString& first, const QString& second, QIODevice* device, bool binary)
{
    Command command;
    command.id = m_nextId++;
    command.kind = kind;
    command.first = first;
    command.second = second;
    command.device = device;
    command.binary = binary;
    if (m_queue.empty() && !m_running)
        m_abort.store(false);
    m_queue.push_back(command);
    if (!m_running && m_queue.size() == 1)
        QMetaObject::invokeMethod(this, &FtpClient::RunNextCommand, Qt::QueuedConnection);
    return command.id;
}

int FtpClient::connectToHost(const QString& host, quint16 port)
{
    return Enqueue(Kind::Connect, host, QString::number(port));
}

int FtpClient::login(const QString& user, const QString& password) { return Enqueue(Kind::Login, user, password); }

int FtpClient::cd(const QString& dir) { return Enqueue(Kind::Cd, dir); }

int FtpClient::list(const QString& dir) { return Enqueue(Kind::List, dir); }

int FtpClient::mkdir(const QString& dir) { return Enqueue(Kind::Mkdir, dir); }

int FtpClient::get(const QString& file, QIODevice* device, TransferType type)
{
    return Enqueue(Kind::Get, file, QString(), device, type == Binary);
}

int FtpClient::put(QIODevice* device, const QString& file, TransferType type)
{
    return Enqueue(Kind::Put, file, QString(), device, type == Binary);
}

int FtpClient::rename(const QString& oldName, const QString& newName) { return Enqueue(Kind::Rename, oldName, newName); }

int FtpClient::remove(const QString& file) { return Enqueue(Kind::Remove, file); }

int FtpClient::close() { return Enqueue(Kind::Close); }

void FtpClient::abort() { m_abort.store(true); }

void FtpClient::SetSecurity(Security security, const QString& caFile)
{
    m_security = security;
    m_caFile = caFile;
}

void FtpClient::SetTimeouts(int commandMilliseconds, int stallMilliseconds)
{
    m_commandTimeout = qMax(1, commandMilliseconds);
    m_stallTimeout = qMax(1000, stallMilliseconds);
}

QString FtpClient::currentDirectory() const { return m_cwd; }

QString FtpClient::errorString() const { return m_error; }

bool FtpClient::hasPendingCommands() const { return !m_queue.empty(); }

void FtpClient::RunNextCommand()
{
    if (m_running || m_queue.empty())
        return;
    const Command command = m_queue.front();
    m_queue.pop_front();
    m_running = true;
    QPointer<FtpClient> alive(this);
    emit commandStarted(command.id);
    if (!alive)
        return;
    const bool ok = !m_abort.load() && Execute(command);
    if (!ok && m_abort.load() && m_error.isEmpty())
        m_error = tr("Operation aborted");
    m_running = false;

    // Commands queued behind a failed one are not run, but each still reports its end so that
    // nobody waits for it forever.
    std::deque<Command> dropped;
    if (!ok)
        dropped.swap(m_queue);
    emit commandFinished(command.id, !ok);
    for (const Command& c : dropped) {
        if (!alive)
            return;
        emit commandStarted(c.id);
        if (alive)
            emit commandFinished(c.id, true);
    }
    if (!alive)
        return;
    if (m_queue.empty())
        emit done(!ok);
    else
        QMetaObject::invokeMethod(this, &FtpClient::RunNextCommand, Qt::QueuedConnection);
}

bool FtpClient::Execute(const Command& command)
{
    m_error.clear();
    m_timedOut = false;
    switch (command.kind) {
    case Kind::Connect:
        return ExecuteConnect(command);
    case Kind::Login: {
        EndSession();
        m_user = command.first;
        m_password = command.second;
        m_cwd.clear();
        Transfer t;
        t.url = UrlFor(QString(), true);
        t.noBody = true;
        return Perform(t);
    }
    case Kind::Cd:
        return ExecuteCd(command);
    case Kind::List:
        return ExecuteList(command);
    case Kind::Mkdir:
        return ExecuteQuote({QStringLiteral("MKD ") + ResolvePath(command.first)});
    case Kind::Get:
        return ExecuteGet(command);
    case Kind::Put:
        return ExecutePut(command);
    case Kind::Rename:
        return ExecuteQuote({QStringLiteral("RNFR ") + ResolvePath(command.first),
                             QStringLiteral("RNTO ") + ResolvePath(command.second)});
    case Kind::Remove:
        return ExecuteQuote({QStringLiteral("DELE ") + ResolvePath(command.first)});
    case Kind::Close:
        EndSession();
        m_cwd.clear();
        return true;
    }
    return false;
}

bool FtpClient::ExecuteConnect(const Command& command)
{
    EndSession();
    m_host = command.first;
    m_port = quint16(command.second.toUInt());
    m_cwd.clear();
    if (m_host.isEmpty() || HasLineBreak(m_host)) {
        m_error = tr("No server host given");
        return false;
    }
    // Checks that an FTP server answers with its greeting; the commands connect on their own.
    QTcpSocket socket;
    QElapsedTimer elapsed;
    elapsed.start();
    // Waits in short slices so that abort() is seen while the server is silent.
    const auto waitSlice = [&] { return qMax(1, qMin(100, m_commandTimeout - int(elapsed.elapsed()))); };
    socket.connectToHost(m_host, m_port);
    while (!socket.waitForConnected(waitSlice())) {
        const bool sliceEnded = socket.error() == QAbstractSocket::SocketTimeoutError;
        if (!sliceEnded || m_abort.load() || elapsed.elapsed() >= m_commandTimeout) {
            m_timedOut = sliceEnded && !m_abort.load();
            m_error = m_abort.load() ? tr("Operation aborted") : socket.errorString();
            return false;
        }
        // A timed-out wait may have given up the attempt; start it again.
        if (socket.state() == QAbstractSocket::UnconnectedState)
            socket.connectToHost(m_host, m_port);
    }
    QByteArray greeting;
    while (!greeting.contains('\n')) {
        if (m_abort.load() || elapsed.elapsed() >= m_commandTimeout) {
            m_timedOut = !m_abort.load();
            m_error = m_abort.load() ? tr("Operation aborted") : tr("The server sent no greeting");
            return false;
        }
        if (!socket.waitForReadyRead(waitSlice()) && socket.error() != QAbstractSocket::SocketTimeoutError) {
            m_error = socket.errorString();
            return false;
        }
        greeting += socket.readAll();
    }
    socket.abort();
    if (!greeting.startsWith("220")) {
        m_error = tr("Unexpected server greeting: %1").arg(QString::fromUtf8(greeting.trimmed()));
        return false;
    }
    return true;
}

bool FtpClient::ExecuteCd(const Command& command)
{
    if (HasLineBreak(command.first)) {
        m_error = tr("Invalid directory name");
        return false;
    }
    const QString target = ResolvePath(command.first);
    Transfer t;
    t.url = UrlFor(target, true);
    t.noBody = true;
    if (!Perform(t))
        return false;
    m_cwd = target;
    return true;
}

bool FtpClient::ExecuteList(const Command& command)
{
    if (HasLineBreak(command.first)) {
        m_error = tr("Invalid directory name");
        return false;
    }
    const QString target = command.first.isEmpty() ? m_cwd : ResolvePath(command.first);
    Transfer t;
    t.client = this;
    t.url = UrlFor(target, true);
    t.customRequest = "MLSD";
    bool machineReadable = true;
    if (!Perform(t)) {
        // Only a refused MLSD is worth a second try; a dead or silent server stays so.
        const int r = t.result;
        if (m_abort.load() || r == CURLE_OPERATION_TIMEDOUT || r == CURLE_COULDNT_CONNECT || r == CURLE_LOGIN_DENIED
            || r == CURLE_REMOTE_ACCESS_DENIED || r == CURLE_GOT_NOTHING || r == CURLE_RECV_ERROR
            || r == CURLE_SEND_ERROR || r == CURLE_FTP_ACCEPT_TIMEOUT)
            return false;
        // Servers without MLSD still know the plain listing.
        Transfer plain;
        plain.url = t.url;
        if (!Perform(plain))
            return false;
        t.received = plain.received;
        machineReadable = false;
    }
    QPointer<FtpClient> alive(this);
    const QList<QByteArray> lines = t.received.split('\n');
    for (const QByteArray& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QString text = QString::fromUtf8(line);
        const UrlInfo info = machineReadable ? UrlInfo::FromMlsdLine(text) : UrlInfo::FromListLine(text);
        if (!info.isValid())
            continue;
        emit listInfo(info);
        if (!alive)
            return false;
    }
    return true;
}

bool FtpClient::ExecuteQuote(const QStringList& commands)
{
    for (const QString& c : commands) {
        if (HasLineBreak(c)) {
            m_error = tr("Invalid file name");
            return false;
        }
    }
    std::unique_ptr<curl_slist, SlistDeleter> list;
    for (const QString& c : commands) {
        curl_slist* grown = curl_slist_append(list.get(), c.toUtf8().constData());
        if (!grown) {
            m_error = tr("Out of memory");
            return false;
        }
        (void)list.release();
        list.reset(grown);
    }
    Transfer t;
    // Quote commands run right after login, in the login directory, so the paths are given
    // relative to it; the session's connection may stand in another directory.
    t.ownConnection = true;
    t.url = UrlFor(QString(), true);
    t.noBody = true;
    t.quote = list.get();
    return Perform(t);
}

bool FtpClient::ExecuteGet(const Command& command)
{
    if (!command.device || !command.device->isOpen() || !command.device->isWritable()) {
        m_error = tr("The target of the download is not open for writing");
        return false;
    }
    const QString path = ResolvePath(command.first);
    // Ask for the size first: many servers do not give it with the transfer, and the progress
    // needs a total.
    Transfer probe;
    probe.url = UrlFor(path, false);
    probe.noBody = true;
    if (!Perform(probe))
        return false;

    Transfer t;
    t.client = this;
    t.url = probe.url;
    t.device = command.device;
    t.text = !command.binary;
    t.knownTotal = qMax<qint64>(0, probe.contentLength);
    return PerformWithFinalProgress(t);
}

bool FtpClient::ExecutePut(const Command& command)
{
    if (!command.device) {
        m_error = tr("No source for the upload");
        return false;
    }
    if (!command.device->isOpen() && !command.device->open(QIODevice::ReadOnly)) {
        m_error = command.device->errorString();
        return false;
    }
    if (!command.device->isReadable()) {
        m_error = tr("The source of the upload is not readable");
        return false;
    }
    if (HasLineBreak(command.first)) {
        m_error = tr("Invalid file name");
        return false;
    }
    Transfer t;
    t.client = this;
    t.url = UrlFor(ResolvePath(command.first), false);
    t.device = command.device;
    t.upload = true;
    t.text = !command.binary;
    t.knownTotal = command.device->isSequential() ? 0 : command.device->size() - command.device->pos();
    m_uploading = true;
    m_uploadUndelivered = false;
    bool ok = PerformWithFinalProgress(t);
    m_uploading = false;
    if (ok && m_uploadUndelivered) {
        m_error = m_abort.load() ? tr("Operation aborted") : tr("The server did not take the whole upload");
        ok = false;
    }
    return ok;
}

bool FtpClient::PerformWithFinalProgress(Transfer& transfer)
{
    if (!Perform(transfer))
        return false;
    // The last progress call may come before the last bytes; the bar must end full.
    if (transfer.lastReported != transfer.knownTotal && transfer.knownTotal > 0)
        emit dataTransferProgress(transfer.knownTotal, transfer.knownTotal);
    return true;
}

bool FtpClient::Perform(Transfer& transfer)
{
    if (m_host.isEmpty()) {
        m_error = tr("Not connected");
        return false;
    }
    transfer.client = this;
    std::unique_ptr<CURL, EasyDeleter> own;
    CURL* h = nullptr;
    if (transfer.ownConnection) {
        own.reset(curl_easy_init());
        h = own.get();
    } else {
        // A reset keeps the handle's live connection; only the options start afresh.
        if (m_session)
            curl_easy_reset(static_cast<CURL*>(m_session));
        else
            m_session = curl_easy_init();
        h = static_cast<CURL*>(m_session);
    }
    if (!h) {
        m_error = tr("Could not start the FTP session");
        return false;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    const QByteArray user = m_user.toUtf8();
    const QByteArray password = m_password.toUtf8();
    curl_easy_setopt(h, CURLOPT_URL, transfer.url.constData());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    const QByteArray caFile = QFile::encodeName(m_caFile);
    if (m_security != Security::Plain) {
        curl_easy_setopt(h, CURLOPT_USE_SSL, long(m_security == Security::TlsRequired ? CURLUSESSL_ALL : CURLUSESSL_TRY));
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!caFile.isEmpty())
            curl_easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
    }
    // A connection keeps the close function of the handle that opened it, so every handle sets it.
    curl_easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, &FtpClient::CloseSocket);
    curl_easy_setopt(h, CURLOPT_CLOSESOCKETDATA, this);
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, &Transfer::Watch);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    if (transfer.ownConnection) {
        curl_easy_setopt(h, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(h, CURLOPT_FORBID_REUSE, 1L);
    }
    // One CWD to the whole path: on a kept connection every directory level would cost a round trip.
    curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(m_commandTimeout));
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, long((m_commandTimeout + 999) / 1000));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long((m_stallTimeout + 999) / 1000));
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Transfer::Progress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    if (transfer.noBody) {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        // A reply-only exchange never moves data, so it is bounded as a whole.
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(m_commandTimeout) * 2);
    }
    if (transfer.text)
        curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, 1L);
    if (!transfer.customRequest.isEmpty())
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, transfer.customRequest.constData());
    if (transfer.quote)
        curl_easy_setopt(h, CURLOPT_QUOTE, transfer.quote);
    if (transfer.upload) {
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_READFUNCTION, &Transfer::Read);
        curl_easy_setopt(h, CURLOPT_READDATA, &transfer);
        if (transfer.knownTotal > 0)
            curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(transfer.knownTotal));
    }

    const CURLcode result = transfer.ownConnection ? curl_easy_perform(h) : CURLcode(PerformOnSession(h));
    transfer.result = int(result);
    if (transfer.accountInClear)
        Zelk::Utils::Log("FtpClient: %s offers no TLS; the user name and password went in the clear", qPrintable(m_host));
    if (result != CURLE_OK) {
        m_timedOut = result == CURLE_OPERATION_TIMEDOUT || result == CURLE_FTP_ACCEPT_TIMEOUT;
        if (transfer.writeFailed)
            m_error = tr("Could not write the downloaded data: %1").arg(transfer.device->errorString());
        else if (result == CURLE_ABORTED_BY_CALLBACK)
            m_error = tr("Operation aborted");
        else if (result == CURLE_PEER_FAILED_VERIFICATION)
            m_error = tr("The certificate of the server %1 is not trusted by this system (%2)")
                          .arg(m_host, CertificateRefusal(VerifyResult(h), CurlText(errorBuffer, result)));
        else
            m_error = CurlText(errorBuffer, result);
        return false;
    }
    if (transfer.noBody) {
        curl_off_t length = -1;
        if (curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            transfer.contentLength = qint64(length);
    }
    return true;
}

QString FtpClient::ResolvePath(const QString& path) const
{
    QStringList parts;
    if (!path.startsWith(QLatin1Char('/')))
        parts = m_cwd.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return parts.join(QLatin1Char('/'));
}

QByteArray FtpClient::UrlFor(const QString& path, bool directory) const
{
    QByteArray url = "ftp://";
    url += QUrl::toAce(m_host).isEmpty() ? m_host.toUtf8() : QUrl::toAce(m_host);
    url += ':' + QByteArray::number(m_port) + '/';
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            url += '/';
        url += QUrl::toPercentEncoding(parts[i]);
    }
    if (directory && !parts.isEmpty())
        url += '/';
    return url;
}

} // namespace Zelk::FTP
