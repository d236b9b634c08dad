#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

class QWidget;

namespace Older {

// The download window of the older programs: fetches one address while a modal progress window
// shows how far it got. HTTPS certificates are verified; a redirect never leaves HTTPS.
class DownloadWindow {
public:
    static constexpr int kTimeoutMs = 20000;

    // The body of a successful reply; false with the reason (address and the network's error).
    static bool Fetch(const QUrl& address, QByteArray& body, QString& error);
    // Writes the reply into the file, which appears only when the download completed; false when it
    // failed or the user cancelled, the reason in error.
    static bool Download(QWidget* parent, const QUrl& address, const QString& file, QString& error);
};

} // namespace Older
