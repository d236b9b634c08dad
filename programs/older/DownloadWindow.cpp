/*
 * Downloads over the network in two ways: into memory without a window, or into a file behind a
 * modal window with progress and a stop button. The window's path runs from Download through
 * display_downloading to the update button, whose handler does the transfer and then closes the
 * window. The members m_result, m_error and m_cancelled carry the outcome back, and
 * display_downloading resets them each time. Both ways block the caller until they end, while a
 * size limit and a time limit apply.
 */
#include "programs/older/DownloadWindow.h"
#include "programs/older/CertificateWatch.h"

#include "programs/older/HttpDownload.h"
#include "programs/older/LanguageTable.h"
#include "zelk/utils/Log.h"

#include "zelk/components/tabframe/UserDialogs.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace Older {

namespace {

constexpr double kMegabyte = 1048576.0;

// Runs the request to its end (or the time limit) on a local event loop; a body longer than
// sizeLimit (when not negative) ends it as failed.
bool FetchWhole(const QUrl& address, QByteArray& body, QString& error, qint64 sizeLimit)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    // Redirects are followed, except from https to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Declared after the manager, so the reply is destroyed before it.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    const CertificateWatch certificate(reply.get());
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    bool tooLong = false;
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        // The flag is set before abort, because abort itself finishes the reply with an error and
        // ends the loop; the flag tells a timeout from other failures.
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        // The announced total can end the transfer before the body arrives. It is -1 when the
        // server gives no length, and then only the received bytes count. With a limit of 1000,
        // 1000 bytes pass and 1001 fail.
        if (sizeLimit >= 0 && (received > sizeLimit || total > sizeLimit)) {
            tooLong = true;
            reply->abort();
            return;
        }
        // Each progress restarts the timer, so the limit is on silence, not on the whole transfer;
        // a slow but steady download may take longer.
        limit.start(DownloadWindow::kTimeoutMs);
    });
    // Covers the wait for the connection and the first bytes, before any progress is reported.
    limit.start(DownloadWindow::kTimeoutMs);
    // A reply that has already finished would not signal again, and the loop would wait for the
    // timer.
    if (!reply->isFinished())
        loop.exec();
    if (!tooLong && reply->error() == QNetworkReply::NoError && !timedOut)
        body = reply->readAll();
    // Checks the body as read, in case the last bytes came without a progress signal.
    tooLong = tooLong || (sizeLimit >= 0 && body.size() > sizeLimit);
    if (tooLong || reply->error() != QNetworkReply::NoError || timedOut) {
        body.clear();
        // The flags are asked before the reply's own reason, since an abort made here also leaves
        // an error on the reply.
        error = QStringLiteral("%1: %2").arg(address.toString(),
            tooLong        ? LanguageTable::Pick("più lungo dei %1 byte attesi", "longer than the %1 bytes expected").arg(sizeLimit)
                : timedOut ? LanguageTable::Pick("nessuna risposta", "no answer")
                           : certificate.Reason());
        return false;
    }
    return true;
}

} // namespace

// The window flags leave out the usual title bar buttons, so the window is left through its own
// buttons. The progress bar stays hidden until a download starts.
DownloadWindow::DownloadWindow(const DownloadTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frm_download"));
    auto* info = new QLabel(texts.info, this);
    info->setObjectName(QStringLiteral("lbl_info_scaricare0"));
    info->setWordWrap(true);
    auto* antivirus = new QLabel(texts.antivirus, this);
    antivirus->setObjectName(QStringLiteral("lbl_info_scaricare1"));
    antivirus->setWordWrap(true);
    // The order must match the Button constants that index m_buttons; otherwise captions and
    // actions would part.
    const QString captions[] = { texts.browser, texts.stop, texts.update, texts.cancelClose };
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = new QPushButton(captions[i], this);
        m_buttons[i]->setObjectName(QStringLiteral("cmd_action%1").arg(i));
        // Buttons in a dialog otherwise become the default when focused, and Enter would press
        // them instead of the update button.
        m_buttons[i]->setAutoDefault(false);
    }
    m_buttons[ButtonUpdate]->setDefault(true);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("pBar"));
    m_progress->setRange(0, 100);
    m_progress->hide();
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    auto* run = new QHBoxLayout;
    run->addStretch(1);
    run->addWidget(m_buttons[ButtonUpdate]);
    run->addWidget(m_buttons[ButtonStop]);
    run->addStretch(1);
    layout->addLayout(run);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    layout->addWidget(antivirus);
    layout->addWidget(m_buttons[ButtonBrowser]);
    layout->addWidget(m_buttons[ButtonCancel]);
    setMinimumWidth(480);

    // The address is read at the click, so the button uses the one given to display_downloading
    // after construction.
    connect(m_buttons[ButtonBrowser], &QPushButton::clicked, this,
        [this] { QDesktopServices::openUrl(m_source); });
    // Only notes the user's wish; the transfer itself is stopped by the connection DownloadFile
    // makes while it runs.
    connect(m_buttons[ButtonStop], &QPushButton::clicked, this, [this] { m_cancelled = true; });
    connect(m_buttons[ButtonCancel], &QPushButton::clicked, this, [this] {
        m_result = false;
        reject();
    });
    connect(m_buttons[ButtonUpdate], &QPushButton::clicked, this, [this] {
        m_buttons[ButtonUpdate]->hide();
        m_buttons[ButtonStop]->show();
        m_progress->setValue(0);
        m_progress->show();
        // Returns when the transfer has ended, and the window then closes whether it succeeded or
        // not.
        m_result = DownloadFile();
        m_progress->hide();
        if (m_result)
            accept();
        else
            reject();
    });
}

// An index outside 0 to 3 gives null.
QPushButton* DownloadWindow::ActionButton(int index) const
{
    return index >= 0 && index < 4 ? m_buttons[index] : nullptr;
}

QString DownloadWindow::Status() const
{
    return m_status->text();
}

// A megabyte is 1048576 bytes here: 1572864 of 3145728 shows as 1.5 / 3.0 MB in an English locale.
// Without a known total only the received part is shown.
QString DownloadWindow::StatusLine(qint64 received, qint64 total, const QLocale& locale)
{
    const QString prefix
        = QStringLiteral("Downloading ...    ") + locale.toString(double(received) / kMegabyte, 'f', 1);
    if (total <= 0)
        return prefix + QStringLiteral(" MB");
    return prefix + QStringLiteral(" / ") + locale.toString(double(total) / kMegabyte, 'f', 1)
        + QStringLiteral(" MB");
}

bool DownloadWindow::display_downloading(const QUrl& source, const QString& localFile)
{
    // The state is set back before the window runs, so the same window can serve another download.
    m_buttons[ButtonStop]->hide();
    m_buttons[ButtonUpdate]->show();
    m_cancelled = false;
    m_result = false;
    m_error.clear();
    m_source = source;
    m_localFile = localFile;
    Zelk::Components::UserDialogs::Current().ExecDialog(this);
    // No error text means the window was closed before a download failed, so a false result still
    // comes with a reason.
    if (!m_result && m_error.isEmpty())
        m_error = QStringLiteral("%1: cancelled").arg(source.toString());
    return m_result;
}

bool DownloadWindow::DownloadFile()
{
    HttpDownload download;
    download.SetTimeout(kTimeoutMs);
    download.SetSizeLimit(m_sizeLimit);
    const QLocale locale;
    connect(&download, &HttpDownload::progress, this, [&](qint64 received, qint64 total) {
        m_status->setText(StatusLine(received, total, locale));
        // Rounded to whole percent: 2 of 3 MB gives 67. Without a total, the range 0 to 0 turns
        // the bar into a busy indicator.
        if (total > 0)
            m_progress->setValue(int(std::lround(double(received) / double(total) * 100.0)));
        else
            m_progress->setRange(0, 0);
    });
    const QMetaObject::Connection stop
        = connect(m_buttons[ButtonStop], &QPushButton::clicked, &download, &HttpDownload::Stop);
    const bool ok = download.Run(m_source, m_localFile);
    disconnect(stop);
    // Either source of the stop counts, and it decides below whether a warning appears.
    m_cancelled = m_cancelled || download.Stopped();
    m_error = download.Error();
    if (ok)
        return true;
    Zelk::Utils::Log("DownloadWindow: %s", qPrintable(m_error));
    m_status->setText(m_error);
    // A user who stopped the download knows why it ended, so only other failures raise the
    // warning.
    if (!m_cancelled)
        Zelk::Components::UserDialogs::Current().ShowWarning(this, m_buttons[ButtonUpdate]->text(), m_error);
    return false;
}

bool DownloadWindow::Fetch(const QUrl& address, QByteArray& body, QString& error, qint64 sizeLimit)
{
    return FetchWhole(address, body, error, sizeLimit);
}

bool DownloadWindow::Download(
    QWidget* parent, const QUrl& address, const QString& file, QString& error, const DownloadTexts& texts, qint64 sizeLimit)
{
    DownloadWindow window(texts, parent);
    // Has to be set before the window runs, because DownloadFile passes it on when the update
    // button is pressed.
    window.m_sizeLimit = sizeLimit;
    if (window.display_downloading(address, file))
        return true;
    error = window.Error();
    return false;
}

} // namespace Older
