#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QUrl>

class QLabel;
class QLocale;
class QProgressBar;
class QPushButton;

namespace Older {

// The texts of the download window, English unless the program gives its own.
struct DownloadTexts {
    QString info = QStringLiteral("This procedure will download and install the update automatically.");
    QString update = QStringLiteral("Update");
    QString stop = QStringLiteral("Stop");
    QString antivirus
        = QStringLiteral("If the antivirus program should block this procedure, download the program via "
                         "browser and manually install the program update.");
    QString browser = QStringLiteral("Download with your WEB browser");
    QString cancelClose = QStringLiteral("Cancel and close");
};

// The download window of the older programs: "Update" fetches one address into a file while a
// progress bar and a status line show how far it got; "Stop" ends the transfer, "Download with your
// WEB browser" hands the address to the browser, "Cancel and close" gives up. HTTPS certificates are
// verified and a redirect never leaves HTTPS. The file appears only when the whole announced length
// came with an HTTP 200 or 206; anything else leaves no file and says why.
class DownloadWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 20000;
    // The buttons by their number in the window.
    enum Button { ButtonBrowser = 0, ButtonStop = 1, ButtonUpdate = 2, ButtonCancel = 3 };

    explicit DownloadWindow(const DownloadTexts& texts = DownloadTexts(), QWidget* parent = nullptr);

    // Shows the window modally for the address and the file; true once the download completed.
    bool display_downloading(const QUrl& source, const QString& localFile);
    // Why the last download failed; empty after a success.
    const QString& Error() const { return m_error; }
    QString Status() const;
    QPushButton* ActionButton(int index) const;
    QProgressBar* Progress() const { return m_progress; }

    // "Downloading ...    " and the received megabytes, " / " and the announced ones (1 MB = 1048576
    // bytes, one decimal, the locale's separators); without a known total the received ones alone.
    static QString StatusLine(qint64 received, qint64 total, const QLocale& locale);

    // The body of a successful reply; false with the reason (address and the network's error). A
    // body longer than sizeLimit bytes fails it: a reply or a signature is a few kilobytes.
    static constexpr qint64 kTextLimit = 65536;
    static bool Fetch(const QUrl& address, QByteArray& body, QString& error, qint64 sizeLimit = kTextLimit);
    // The window with the given texts, as a program's update uses it; false when the download failed
    // or the user gave up, the reason in error. A body longer than sizeLimit bytes (when not negative)
    // fails it too.
    static bool Download(QWidget* parent, const QUrl& address, const QString& file, QString& error,
        const DownloadTexts& texts = DownloadTexts(), qint64 sizeLimit = -1);

private:
    bool DownloadFile();

    QUrl m_source;
    QString m_localFile;
    qint64 m_sizeLimit = -1;
    bool m_cancelled = false;
    bool m_result = false;
    QString m_error;
    QPushButton* m_buttons[4] = {};
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace Older
