/*
 * Downloads pictures from a local HTTPS server and checks which addresses yield an image and what
 * reaches the log when one does not. Each test first fills a temporary folder, then starts the
 * server on it under a certificate name, and builds its addresses from the port the server
 * reports.
 */
#include "zelk/utils/ImageDownloader.h"

#include "zelk/utils/Log.h"

#include "support/TempDir.h"
#include "utils/net/PythonServer.h"
#include "utils/net/TlsServerTest.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using Zelk::Utils::DownloadImage;

namespace {

using ImageDownloaderTest = ZelkTest::TlsServerTest;

TEST_F(ImageDownloaderTest, DecodesPicturesAndRefusesTheRest)
{
    ASSERT_TRUE(s_ready);
    ZelkTest::TempDir dir;
    const QString files = dir.FilePath(QStringLiteral("files"));
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    // QImage::save creates no folders, so this write into files/ has to come before the two saves.
    dir.WriteFile(QStringLiteral("files/page.html"), "<html><body>not a picture</body></html>");
    ASSERT_TRUE(picture.save(files + QStringLiteral("/pic.png")));
    ASSERT_TRUE(picture.save(files + QStringLiteral("/pic.jpg")));
    auto server = ZelkTest::StartHttpsServer(s_certs->Path(), QStringLiteral("server"), dir.Path(), files);
    ASSERT_TRUE(server);
    const QString base = QStringLiteral("https://127.0.0.1:%1/files/").arg(server->Port());

    struct Row {
        const char* name;
        QString url;
        bool ok;
    };
    const Row rows[] = {
        {"png", base + QStringLiteral("pic.png"), true},
        {"jpeg", base + QStringLiteral("pic.jpg"), true},
        {"web page", base + QStringLiteral("page.html"), false},
        {"missing picture", base + QStringLiteral("none.png"), false},
        {"local file", QStringLiteral("file://") + files + QStringLiteral("/pic.png"), false},
        {"ftp address", QStringLiteral("ftp://127.0.0.1/pic.png"), false},
        {"not an address", QStringLiteral("::::"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QImage image;
        EXPECT_EQ(DownloadImage(row.url, &image), row.ok);
        if (row.ok) {
            EXPECT_EQ(image.size(), QSize(8, 4));
            // JPEG is lossy, so the green of 200 may come back as anything from 192 to 208.
            EXPECT_NEAR(QColor(image.pixel(3, 2)).green(), 200, 8);
        }
    }
}

TEST_F(ImageDownloaderTest, UntrustedServerFailsAndIsLogged)
{
    ASSERT_TRUE(s_ready);
    ZelkTest::TempDir dir;
    const QString files = dir.FilePath(QStringLiteral("files"));
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    dir.WriteFile(QStringLiteral("files/.keep"), "");
    ASSERT_TRUE(picture.save(files + QStringLiteral("/pic.png")));
    // The picture itself is sound and present; what differs from the test above is the certificate
    // name the server is started with.
    auto server = ZelkTest::StartHttpsServer(s_certs->Path(), QStringLiteral("untrusted"), dir.Path(), files);
    ASSERT_TRUE(server);

    const std::wstring previousPrefix = Zelk::Utils::GetLogFilePrefix();
    Zelk::Utils::SetLogFilePrefix((dir.FilePath(QStringLiteral("log-")).toStdWString()));
    QImage image;
    EXPECT_FALSE(DownloadImage(QStringLiteral("https://127.0.0.1:%1/files/pic.png").arg(server->Port()), &image));
    // The name is read while the temporary prefix is still set, because it is built from the
    // prefix in force. The old prefix goes back before the next assertion, which would leave the
    // test early on failure and keep the log pointed at a deleted folder.
    QFile log(QString::fromStdWString(Zelk::Utils::GetLogFileName()));
    Zelk::Utils::SetLogFilePrefix(previousPrefix);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_EQ(text.count("Image download errors: "), 1);
}

} // namespace
