#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QString>

class QNetworkAccessManager;
class QSaveFile;

namespace Zelk::Utils {

// Client of the laboratory's order service (REST over HTTPS). Every request returns at once; the
// outcome arrives as a signal. The log-in state (LoggedIn, Token, UserId) lives in the application
// settings, so every client of the run shares it. Lives on the GUI thread.
class APIUtils : public QObject {
    Q_OBJECT
public:
    enum RequestKind { ServiceCheck = 0, LogInRequest = 1, ModelListRequest = 2, ModelDownload = 3, UserInfoRequest = 4 };

    APIUtils();
    ~APIUtils() override;

    void CheckService();
    void LogIn(const QString& email, const QString& password);
    // The three below do nothing while the settings say nobody is logged in.
    void RequestModelList();
    // The file at filePath is replaced only by a complete download; a failed one leaves it as it was.
    void DownloadModel(const QString& barcode, const QString& filePath);
    void RequestUserInfo();

    QJsonArray& GetModelList() { return m_modelList; }
    QJsonObject& GetUserInfo() { return m_userInfo; }

signals:
    void LogInSuccess();
    void LogInFailure(QString message);
    void ModelListAvaiable();
    // The list could not be loaded (transport or HTTP failure); the last list is kept.
    void ModelListUnavailable(QString message);
    void ModelFileAvaiable(QString fileName);
    void ServiceAvailable();
    void ServiceUnavailable();
    void UserInfoAvailable();
    void UserInfoUnavailable();
    void SetProgress(qint64 percent);
    void SetProgressRange(qint64 minimum, qint64 maximum);
    void Finish();
    // A download that failed (network error, HTTP error, unwritable file); nothing was written.
    void ModelFileUnavailable(QString message);

public slots:
    void ReportedProgress(qint64 bytesReceived, qint64 bytesTotal);
    void ReplyFinished(QNetworkReply* reply);
    void ErrorReply(QNetworkReply::NetworkError code);
    void SslErrorReply(const QList<QSslError>& errors);
    void ReplyReadyRead();

private:
    QUrl BuildUrl(const QString& key, const QString& barcode = QString()) const;
    QNetworkReply* SendPost(const QString& email, const QString& password, RequestKind kind);
    QNetworkReply* SendGet(const QUrl& url, RequestKind kind);
    void AppendDownload(QNetworkReply* reply);
    void FinishDownload(QNetworkReply* reply, bool ok, const QString& message);

    QMap<QString, QString> m_endpoints;
    // Keyed by reply, so two requests for the same address never share a row.
    QHash<QNetworkReply*, int> m_pending;
    QNetworkAccessManager* m_manager;
    bool m_progressRangeSent = false;
    QJsonArray m_modelList;
    QSaveFile* m_downloadFile = nullptr;
    QString m_downloadPath;
    QJsonObject m_userInfo;
};

} // namespace Zelk::Utils
