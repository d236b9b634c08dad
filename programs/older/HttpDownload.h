#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace Older {

// Fetches one address into a file, the way the older programs' downloads share: HTTPS
// certificates verified, a redirect never leaving HTTPS, every silent stretch bounded. The file
// appears only when the whole announced length came with HTTP 200, or 206 from byte 0; a stop,
// an error page, a cut transfer or a time-out leave no file and keep an earlier one untouched.
class HttpDownload : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 20000;

    explicit HttpDownload(QObject* parent = nullptr);

    // Runs the transfer on a local event loop; false with the reason (address or file named) in Error.
    bool Run(const QUrl& source, const QString& localFile);
    // Ends a running transfer as failed; for a slot called while Run waits.
    void Stop();
    bool Stopped() const { return m_stopped; }
    const QString& Error() const { return m_error; }
    // The time-out of a silent stretch; kTimeoutMs unless set.
    void SetTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    // The most bytes the file may have: a longer body ends the transfer as failed. No bound when negative.
    void SetSizeLimit(qint64 bytes) { m_sizeLimit = bytes; }

signals:
    // Bytes received so far and the announced total (0 when the server gave none).
    void progress(qint64 received, qint64 total);
    void stopRequested();

private:
    QString m_error;
    bool m_stopped = false;
    int m_timeoutMs = kTimeoutMs;
    qint64 m_sizeLimit = -1;
};

} // namespace Older
