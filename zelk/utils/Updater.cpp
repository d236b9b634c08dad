/*
 * Fetches a short version text over HTTPS and compares it with the program's own version. A check
 * starts in IsNeverVersionOnServer, which stores the own version before it sends the request. The
 * reply comes back through GetFileVersionFinished, which fills the server version and then emits
 * VersionCheckFinished. Read the comparison only after that signal.
 */
#include "zelk/utils/Updater.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/utils/VersionNumber.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace Zelk::Utils {

Updater::Updater() : m_manager(new QNetworkAccessManager(this))
{
    connect(m_manager, &QNetworkAccessManager::sslErrors, this, &Updater::onSslErrors);
}

Updater::~Updater() = default;

void Updater::IsNeverVersionOnServer()
{
    const auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // The order major, minor, year, patch sets the weight of the parts in the comparison. Calling
    // RequestServerVersion directly skips this step and leaves the own version as it was.
    m_own = {quint32(settings.GetVersionMajor()), quint32(settings.GetVersionMinor()),
             quint32(settings.GetVersionYear()), quint32(settings.GetVersionPatch())};
    RequestServerVersion();
}

void Updater::RequestServerVersion()
{
    const QString host = Zelk::ApplicationSettings::ApplicationSettings::Instance().updateHost;
    const QUrl url(QStringLiteral("https://") + host + QStringLiteral("/updater/vexa_version.txt"), QUrl::StrictMode);
    if (host.isEmpty() || !url.isValid() || url.host().isEmpty()) {
        // Emitted before this function returns, so listeners must be connected before the check
        // starts.
        emit VersionCheckFinished();
        return;
    }
    m_reply = m_manager->get(QNetworkRequest(url));
    connect(m_reply, &QNetworkReply::finished, this, &Updater::GetFileVersionFinished);
}

void Updater::onSslErrors(QNetworkReply* reply, const QList<QSslError>&)
{
    // A certificate problem ends the check without an answer.
    reply->abort();
}

void Updater::GetFileVersionFinished()
{
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    if (!reply)
        return;
    // The reply is the sender of the signal being handled, so its deletion waits for the event
    // loop.
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError)
        ParseVersionText(reply->readAll(), m_server);
    emit VersionCheckFinished();
}

void Updater::ParseVersionText(const QByteArray& body, Version& parts)
{
    // split yields at least one element, so first() is valid even for an empty body.
    const QString firstLine = QString::fromUtf8(body).split(QLatin1Char('\n')).first();
    const QStringList numbers = firstLine.split(QLatin1Char('.'));
    // "3.11" sets parts 0 and 1 to 3 and 11 and leaves parts 2 and 3 alone.
    for (int i = 0; i < 4 && i < numbers.size(); ++i) {
        bool ok = false;
        const uint value = numbers[i].toUInt(&ok, 10);
        parts[size_t(i)] = ok ? value : 0;
    }
}

bool Updater::IsNewer(const Version& server, const Version& own)
{
    return VersionNumber::Compare({ server[0], server[1], server[2], server[3] }, { own[0], own[1], own[2], own[3] }) > 0;
}

bool Updater::IsServerVersionNewer() const { return IsNewer(m_server, m_own); }

} // namespace Zelk::Utils
