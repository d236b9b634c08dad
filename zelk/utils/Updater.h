#pragma once

#include <QList>
#include <QObject>
#include <QSslError>

#include <array>

class QByteArray;
class QNetworkAccessManager;
class QNetworkReply;

namespace Zelk::Utils {

// Asks the maker's update service for the current version (the first line of a small text file,
// four numbers separated by dots) and compares it with the program's own. Lives on the GUI thread;
// the answer arrives through the event loop. A failure of any kind leaves the server version 0.0.0.0.
class Updater : public QObject {
    Q_OBJECT
public:
    using Version = std::array<quint32, 4>;

    Updater();
    ~Updater() override;

    void RequestServerVersion();
    // The server's version is above the program's, the first differing part deciding.
    bool IsServerVersionNewer() const;
    const Version& GetServerVersion() const { return m_server; }

    // Reads the first line of the version file into parts 1 to 4; a part that is not a number
    // gives 0 and missing parts keep their value.
    static void ParseVersionText(const QByteArray& body, Version& parts);
    static bool IsNewer(const Version& server, const Version& own);

public slots:
    void IsNeverVersionOnServer();
    void onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void GetFileVersionFinished();

signals:
    // The request has ended, with or without an answer.
    void VersionCheckFinished();

private:
    QNetworkAccessManager* m_manager;
    Version m_own{};
    Version m_server{};
    QNetworkReply* m_reply = nullptr;
};

} // namespace Zelk::Utils
