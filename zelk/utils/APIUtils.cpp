/*
 * Sends requests to the order service and turns the replies into signals. SendPost and SendGet
 * note the kind of each request in m_pending, and ReplyFinished uses that note to decide how to
 * read the answer and what to emit. A successful log-in stores the token in the shared settings,
 * from which later GET requests take it. Downloads also write their data to a file as it arrives,
 * one download at a time.
 */
#include "zelk/utils/APIUtils.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QDebug>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrlQuery>

namespace Zelk::Utils {

namespace {

Zelk::ApplicationSettings::ApplicationSettings& Settings()
{
    return Zelk::ApplicationSettings::ApplicationSettings::Instance();
}

// A reply that never got an HTTP answer has no such attribute, and the conversion then gives 0.
// ReplyFinished relies on that 0 to recognise a transport failure.
int HttpStatus(QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

APIUtils::APIUtils() : m_manager(new QNetworkAccessManager(this))
{
    // One connection to the manager covers the end of every request, so the send methods need not
    // connect finished themselves.
    connect(m_manager, &QNetworkAccessManager::finished, this, &APIUtils::ReplyFinished);
    m_endpoints.insert(QStringLiteral("login"), QStringLiteral("/api/public/user/clients/logins"));
    m_endpoints.insert(QStringLiteral("modelList"), QStringLiteral("/api/model/models"));
    m_endpoints.insert(QStringLiteral("modelDownload"), QStringLiteral("/api/model/models/{barcode}/download"));
    m_endpoints.insert(QStringLiteral("userInfo"), QStringLiteral("/api/users/info"));
}

APIUtils::~APIUtils()
{
    // Replies still running are aborted with the manager; their partial file goes with them.
    delete m_downloadFile;
}

// Trailing slashes go first, because each path starts with one. A bar code "a/b" becomes "a%2Fb"
// and so cannot add a path level. Paths without the placeholder pass through unchanged.
QUrl APIUtils::BuildUrl(const QString& key, const QString& barcode) const
{
    QString base = Settings().orderServiceAddress;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QString path = m_endpoints.value(key);
    // The bar code is one path segment, whatever it holds.
    path.replace(QStringLiteral("{barcode}"), QString::fromLatin1(QUrl::toPercentEncoding(barcode)));
    return QUrl(base + path, QUrl::StrictMode);
}

QNetworkReply* APIUtils::SendPost(const QString& email, const QString& password, RequestKind kind)
{
    QNetworkRequest request(BuildUrl(QStringLiteral("login")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // Every reserved character is encoded, so an "&" or "=" in the password cannot split the form.
    const QByteArray body = "email=" + QUrl::toPercentEncoding(email) + "&password=" + QUrl::toPercentEncoding(password);
    QNetworkReply* reply = m_manager->post(request, body);
    m_pending.insert(reply, kind);
    connect(reply, &QNetworkReply::errorOccurred, this, &APIUtils::ErrorReply);
    connect(reply, &QNetworkReply::sslErrors, this, &APIUtils::SslErrorReply);
    return reply;
}

QNetworkReply* APIUtils::SendGet(const QUrl& url, RequestKind kind)
{
    QNetworkRequest request(url);
    // The token is read anew for each request, so a later log-in takes effect without rebuilding
    // this object.
    request.setRawHeader("Authorization", "Bearer " + Settings().Token.toUtf8());
    QNetworkReply* reply = m_manager->get(request);
    m_pending.insert(reply, kind);
    connect(reply, &QNetworkReply::errorOccurred, this, &APIUtils::ErrorReply);
    connect(reply, &QNetworkReply::sslErrors, this, &APIUtils::SslErrorReply);
    return reply;
}

// Logs in with empty credentials: a refusal in JSON is enough to show that the service is
// answering.
void APIUtils::CheckService() { SendPost(QString(), QString(), ServiceCheck); }

void APIUtils::LogIn(const QString& email, const QString& password) { SendPost(email, password, LogInRequest); }

void APIUtils::RequestModelList()
{
    if (!Settings().LoggedIn)
        return;
    SendGet(BuildUrl(QStringLiteral("modelList")), ModelListRequest);
}

void APIUtils::RequestUserInfo()
{
    if (!Settings().LoggedIn)
        return;
    SendGet(BuildUrl(QStringLiteral("userInfo")), UserInfoRequest);
}

void APIUtils::DownloadModel(const QString& barcode, const QString& filePath)
{
    if (!Settings().LoggedIn)
        return;
    // A non-null m_downloadFile marks a download in progress. There is one file and one path for
    // the whole object, so a second download would mix its bytes into the first.
    if (m_downloadFile) {
        qDebug() << "A model download is already running";
        emit ModelFileUnavailable(tr("Another model is being downloaded."));
        return;
    }
    m_downloadPath = filePath;
    m_downloadFile = new QSaveFile(filePath);
    // A file that did not open is kept all the same: AppendDownload skips it, and FinishDownload
    // reports its error text.
    if (!m_downloadFile->open(QIODevice::WriteOnly))
        qDebug() << "Cannot write" << filePath << m_downloadFile->errorString();
    m_progressRangeSent = false;
    QNetworkReply* reply = SendGet(BuildUrl(QStringLiteral("modelDownload"), barcode), ModelDownload);
    connect(reply, &QNetworkReply::downloadProgress, this, &APIUtils::ReportedProgress);
    connect(reply, &QNetworkReply::readyRead, this, &APIUtils::ReplyReadyRead);
}

void APIUtils::ReplyReadyRead()
{
    if (auto* reply = qobject_cast<QNetworkReply*>(sender()))
        AppendDownload(reply);
}

void APIUtils::AppendDownload(QNetworkReply* reply)
{
    // The data is taken out of the reply even when it is not written, so an error body is dropped
    // and does not pile up. A failed write needs no check here, since QSaveFile remembers it and
    // commit then returns false.
    const QByteArray data = reply->readAll();
    // The body of an error answer is not the model.
    const int status = HttpStatus(reply);
    if (m_downloadFile && m_downloadFile->isOpen() && (status == 0 || (status >= 200 && status < 300)))
        m_downloadFile->write(data);
}

void APIUtils::ReportedProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // Without a size (-1) or with nothing to fetch (0) the bar stays at its start.
    const qint64 percent = bytesTotal > 0 ? qBound<qint64>(0, bytesReceived * 100 / bytesTotal, 100) : 0;
    // The range goes out once per download, ahead of the first progress value; DownloadModel
    // resets the flag. With 512 of 2048 bytes received, percent is 25.
    if (!m_progressRangeSent) {
        emit SetProgressRange(percent, 100);
        m_progressRangeSent = true;
    }
    emit SetProgress(percent);
}

void APIUtils::FinishDownload(QNetworkReply* reply, bool ok, const QString& message)
{
    Q_UNUSED(reply);
    QSaveFile* file = m_downloadFile;
    // Cleared before any signal goes out, so a slot that reacts to the outcome can start the next
    // download.
    m_downloadFile = nullptr;
    if (ok && file && file->isOpen() && file->commit()) {
        delete file;
        emit ModelFileAvaiable(m_downloadPath);
    } else {
        // The file's error text must be read before cancelWriting, which sets a text of its own.
        // An empty message means the transfer was fine and the file was at fault.
        QString why = message;
        if (why.isEmpty() && file)
            why = file->errorString();
        if (file)
            file->cancelWriting();
        delete file;
        qDebug() << "Model download failed:" << why;
        emit ModelFileUnavailable(why);
    }
    emit Finish();
}

void APIUtils::ReplyFinished(QNetworkReply* reply)
{
    // The reply is still delivering its signal here, so it may only be deleted later, from the
    // event loop.
    reply->deleteLater();
    const auto row = m_pending.find(reply);
    if (row == m_pending.end())
        return;
    const int kind = row.value();
    // The row goes before any signal is emitted, so slots may send new requests, and a reply that
    // is not listed is ignored above.
    m_pending.erase(row);

    const int status = HttpStatus(reply);
    // An HTTP error still carries the service's JSON answer; only a transport failure has none.
    const bool transportFailed = status == 0;
    // The status alone is not enough: a connection lost midway can show 200 together with an
    // error, and a cut-off model must not be committed.
    const bool httpOk = status >= 200 && status < 300 && reply->error() == QNetworkReply::NoError;
    // A download's last bytes are left in the reply for AppendDownload; reading them here would
    // lose the end of the file.
    const QByteArray body = kind == ModelDownload ? QByteArray() : reply->readAll();
    const QJsonDocument document = QJsonDocument::fromJson(body);

    switch (kind) {
    case ServiceCheck: {
        const QJsonObject answer = document.object();
        // A body that is not a JSON object, such as an HTML page from a proxy, parses to an empty
        // object and counts as no service.
        if (transportFailed || answer.isEmpty())
            emit ServiceUnavailable();
        else if (!answer.contains(QStringLiteral("token")))
            emit ServiceAvailable();
        break;
    }
    case LogInRequest: {
        const QJsonObject answer = document.object();
        if (transportFailed) {
            emit LogInFailure(tr("The order service cannot be reached: %1").arg(reply->errorString()));
        } else if (httpOk && answer.contains(QStringLiteral("token"))) {
            // The settings are filled before the signal, so a slot of LogInSuccess can request the
            // model list at once.
            auto& settings = Settings();
            settings.LoggedIn = true;
            settings.Token = answer.value(QStringLiteral("token")).toString();
            emit LogInSuccess();
        } else if (!answer.isEmpty()) {
            emit LogInFailure(answer.value(QStringLiteral("message")).toString());
        } else {
            emit LogInFailure(tr("The order service refused the log-in (HTTP %1).").arg(status));
        }
        break;
    }
    case ModelListRequest:
        if (!httpOk || !document.isArray()) {
            const QString why = transportFailed ? reply->errorString()
                : httpOk ? tr("the answer is not a list") : tr("HTTP %1").arg(status);
            qDebug() << "Model list failed:" << why;
            emit ModelListUnavailable(why);
            break;
        }
        m_modelList = document.array();
        emit ModelListAvaiable();
        break;
    case ModelDownload:
        if (httpOk)
            AppendDownload(reply);
        FinishDownload(reply, httpOk,
                       httpOk ? QString() : tr("The model could not be downloaded: %1").arg(reply->errorString()));
        break;
    case UserInfoRequest: {
        // Unlike the model list, the previous user data is not kept after a failure.
        m_userInfo = httpOk ? document.object() : QJsonObject();
        if (m_userInfo.isEmpty()) {
            emit UserInfoUnavailable();
            break;
        }
        const QJsonValue id = m_userInfo.value(QStringLiteral("id"));
        // Without a non-zero id there is no user directory on the order server.
        const qint64 number = id.isDouble() ? qint64(id.toDouble()) : 0;
        // The number 42 gives "42"; an id that is missing, sent as text or not positive gives an
        // empty UserId.
        Settings().UserId = number > 0 ? QString::number(number) : QString();
        emit UserInfoAvailable();
        break;
    }
    default:
        break;
    }
}

// Only logs; the outcome is signalled by ReplyFinished, which Qt calls for failed replies too.
void APIUtils::ErrorReply(QNetworkReply::NetworkError code) { qDebug() << "Error code = " << code; }

// Only logs. The errors are not ignored, so Qt ends the request and it reaches ReplyFinished as a
// failure.
void APIUtils::SslErrorReply(const QList<QSslError>& errors) { qDebug() << errors; }

} // namespace Zelk::Utils
