// The older programs' download window against a loopback HTTPS server with the test CA: the user
// presses Update and sees the status line in the locale; error answers, cut transfers and Stop leave
// no file (and the file that was there untouched); an untrusted certificate fails with its reason.
#include "programs/older/DownloadWindow.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"
#include "support/UrlRecorder.h"
#include "utils/net/PythonServer.h"
#include "utils/net/TlsServerTest.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Older::DownloadWindow;

// The values run 7, 38, 69 and so on, and repeat only after 251 bytes. As 251 is prime, a lost or
// doubled block of a power-of-two size shifts the pattern and shows up in a comparison.
QByteArray PackageBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + 7) % 251);
    return bytes;
}

// Each test gets its own server, which serves m_files, and downloads into the separate m_target,
// so that folder's content shows exactly what the window left behind.
class DownloadWindowTest : public ZelkTest::TlsServerTest {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so Address never meets a null
        // m_server.
        ASSERT_TRUE(s_ready);
        m_server = ZelkTest::StartHttpsServer(
            s_certs->Path(), QStringLiteral("server"), m_record.Path(), m_files.Path());
        ASSERT_TRUE(m_server);
    }
    // Some tests change the default locale, which is shared by the whole process.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    QUrl Address(const QString& name) const
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1/files/%2").arg(m_server->Port()).arg(name));
    }
    QString Target() const { return m_target.FilePath(QStringLiteral("update.zip")); }
    // Hidden entries are listed too, so a partial file left under a hidden name would be noticed.
    QStringList TargetFolder() const
    {
        return QDir(m_target.Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }
    // The user's way through the window: it shows, and Update is pressed.
    void PressUpdate(const std::function<void(DownloadWindow&)>& during = {})
    {
        // Nothing is pressed yet: this only stores the steps for when the window is run, so
        // PressUpdate has to come before the download call. The callback is copied because the
        // parameter is gone by then.
        m_dialogs.beforeAccept = [this, during](QDialog* dialog) {
            auto* window = static_cast<DownloadWindow*>(dialog);
            // A failed assertion leaves only this lambda, and the test itself goes on.
            ASSERT_TRUE(ZelkTest::ShowActive(window));
            EXPECT_FALSE(window->ActionButton(DownloadWindow::ButtonStop)->isVisible());
            // Runs before the click, because the click returns only when the transfer is over.
            // That is also why the status and progress read after it are the final ones.
            if (during)
                during(*window);
            QTest::mouseClick(window->ActionButton(DownloadWindow::ButtonUpdate), Qt::LeftButton);
            m_lastStatus = window->Status();
            m_lastProgress = window->Progress()->value();
        };
    }

    // Members are destroyed in reverse order, so the server goes before the folders it works on
    // are removed.
    ZelkTest::TempDir m_files, m_record, m_target;
    std::unique_ptr<ZelkTest::PythonServer> m_server;
    FakeUserDialogs m_dialogs;
    QString m_lastStatus;
    int m_lastProgress = -1;
};

TEST(DownloadStatusLineTest, MegabytesInTheLocale)
{
    struct Case {
        qint64 received, total;
        QLocale::Language language;
        QLocale::Country country;
        const char* line;
    };
    // A megabyte is 1048576 bytes here, so 2621440 bytes are 2.5 MB, and 1610612736 bytes are 1536
    // MB, written with the locale's group separator. A total of 0 or -1 means the size is unknown,
    // and then only the received part is shown.
    const Case cases[] = {
        { 2621440, 2621440, QLocale::English, QLocale::UnitedStates, "Downloading ...    2.5 / 2.5 MB" },
        { 2621440, 2621440, QLocale::Italian, QLocale::Italy, "Downloading ...    2,5 / 2,5 MB" },
        { 1048576, 2621440, QLocale::German, QLocale::Germany, "Downloading ...    1,0 / 2,5 MB" },
        { 1610612736, 2147483648, QLocale::English, QLocale::UnitedStates,
            "Downloading ...    1,536.0 / 2,048.0 MB" },
        { 0, 0, QLocale::English, QLocale::UnitedStates, "Downloading ...    0.0 MB" },
        { 1572864, -1, QLocale::English, QLocale::UnitedStates, "Downloading ...    1.5 MB" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DownloadWindow::StatusLine(c.received, c.total, QLocale(c.language, c.country)),
            QString::fromLatin1(c.line));
}

TEST_F(DownloadWindowTest, AWholePackageIsSavedWithItsStatusInTheUsersLocale)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Exactly 2.5 MB, so the last status line has no rounding in it.
    const QByteArray package = PackageBytes(2621440);
    m_files.WriteFile(QStringLiteral("update.zip"), package);
    PressUpdate();
    DownloadWindow window;
    EXPECT_TRUE(window.display_downloading(Address(QStringLiteral("update.zip")), Target()))
        << qPrintable(window.Error());
    EXPECT_EQ(m_lastStatus, QStringLiteral("Downloading ...    2,5 / 2,5 MB"));
    EXPECT_EQ(m_lastProgress, 100);
    EXPECT_FALSE(window.isVisible());
    QFile saved(Target());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), package);
    EXPECT_TRUE(m_dialogs.warnings.isEmpty());
}

TEST_F(DownloadWindowTest, ErrorAnswersAndCutTransfersLeaveTheEarlierFile)
{
    const QByteArray package = PackageBytes(300000);
    struct Case {
        const char* what;
        const char* side; // side file of the served package, empty: none
        const char* sideText;
        const char* name;
    };
    // A side file beside the package tells the server how to answer for it. The first row needs
    // none, as it asks for a name that is not served.
    const Case cases[] = {
        { "not found", "", "", "missing.zip" },
        { "server error", "update.zip.status", "500", "update.zip" },
        { "redirect without a target", "update.zip.status", "302", "update.zip" },
        { "cut after 100000 bytes", "update.zip.cut", "100000", "update.zip" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the side file of the row before, which would otherwise still change the answer:
        // the 302 would hide the cut transfer. The folder goes with it and has to be made again
        // before anything is written.
        QDir(m_files.Path()).removeRecursively();
        QDir().mkpath(m_files.Path());
        m_files.WriteFile(QStringLiteral("update.zip"), package);
        if (*c.side)
            m_files.WriteFile(QString::fromLatin1(c.side), QByteArray(c.sideText));
        // Written anew for each row, so every failure starts with an earlier file to keep.
        m_target.WriteFile(QStringLiteral("update.zip"), QByteArray("the earlier download"));
        m_dialogs.warnings.clear();
        PressUpdate();
        QString error;
        // Download reports a failure in two ways: the reason in error and one warning to the user.
        EXPECT_FALSE(
            DownloadWindow::Download(nullptr, Address(QString::fromLatin1(c.name)), Target(), error));
        EXPECT_TRUE(error.contains(QStringLiteral("127.0.0.1"))) << qPrintable(error);
        EXPECT_EQ(m_dialogs.warnings.size(), 1);
        // Exactly one entry: the earlier file is still there and no partial file lies beside it.
        EXPECT_EQ(TargetFolder(), QStringList { QStringLiteral("update.zip") });
        QFile earlier(Target());
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), QByteArray("the earlier download"));
    }
}

TEST_F(DownloadWindowTest, StopEndsTheTransferWithoutAFile)
{
    m_files.WriteFile(QStringLiteral("update.zip"), PackageBytes(400000));
    // Holds the transfer after 65536 of the 400000 bytes, so it cannot finish before Stop is
    // pressed.
    m_files.WriteFile(QStringLiteral("update.zip.stall"), QByteArray("65536"));
    // The click on Update does not return during the transfer, so only a timer can press Stop
    // meanwhile. It is declared out here because it has to outlive the callback that starts it.
    QTimer watch;
    bool stopped = false;
    PressUpdate([&](DownloadWindow& window) {
        // Stop as soon as the first bytes are in, as a user would once the line moves.
        QObject::connect(&watch, &QTimer::timeout, &window, [&] {
            QPushButton* stop = window.ActionButton(DownloadWindow::ButtonStop);
            if (!stopped && stop->isVisible() && !window.Status().isEmpty()) {
                // Set before the click, so that a further tick during its handling does not press
                // Stop again.
                stopped = true;
                QTest::mouseClick(stop, Qt::LeftButton);
            }
        });
        watch.start(10);
    });
    DownloadWindow window;
    EXPECT_FALSE(window.display_downloading(Address(QStringLiteral("update.zip")), Target()));
    watch.stop();
    // Without this, a transfer that failed for another reason before Stop was pressed would
    // satisfy the check for false above.
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(window.Error().contains(QStringLiteral("stopped"))) << qPrintable(window.Error());
    EXPECT_TRUE(TargetFolder().isEmpty()) << qPrintable(TargetFolder().join(QLatin1Char(' ')));
    // Stopping is the user's own choice, so no warning follows.
    EXPECT_TRUE(m_dialogs.warnings.isEmpty());
}

TEST_F(DownloadWindowTest, CancelAndTheBrowserButton)
{
    m_files.WriteFile(QStringLiteral("update.zip"), PackageBytes(1000));
    UrlRecorder browser(QStringLiteral("https"));
    // Sets its own steps instead of calling PressUpdate, because Update must not be pressed here.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* window = static_cast<DownloadWindow*>(dialog);
        ASSERT_TRUE(ZelkTest::ShowActive(window));
        QTest::mouseClick(window->ActionButton(DownloadWindow::ButtonBrowser), Qt::LeftButton);
        // The browser button leaves the window open, and only Cancel ends it.
        EXPECT_TRUE(window->isVisible());
        QTest::mouseClick(window->ActionButton(DownloadWindow::ButtonCancel), Qt::LeftButton);
    };
    DownloadWindow window;
    EXPECT_FALSE(window.display_downloading(Address(QStringLiteral("update.zip")), Target()));
    EXPECT_EQ(browser.opened, QList<QUrl> { Address(QStringLiteral("update.zip")) });
    EXPECT_TRUE(TargetFolder().isEmpty());
}

TEST_F(DownloadWindowTest, AnUntrustedCertificateFailsWithItsReason)
{
    // A second server beside the one from SetUp, serving the same files with another certificate.
    // The package is there to be fetched, so the certificate is what must make the download fail.
    auto untrusted = ZelkTest::StartHttpsServer(
        s_certs->Path(), QStringLiteral("untrusted"), m_record.Path(), m_files.Path());
    ASSERT_TRUE(untrusted);
    m_files.WriteFile(QStringLiteral("update.zip"), PackageBytes(1000));
    PressUpdate();
    QString error;
    // The address is built here because Address uses the port of m_server, whose certificate is
    // accepted.
    EXPECT_FALSE(DownloadWindow::Download(nullptr,
        QUrl(QStringLiteral("https://127.0.0.1:%1/files/update.zip").arg(untrusted->Port())), Target(),
        error));
    // Only the presence of a reason is checked, not its wording.
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(TargetFolder().isEmpty());
}

} // namespace
