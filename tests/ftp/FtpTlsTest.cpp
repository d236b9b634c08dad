// The client's TLS-required mode against pyftpdlib servers that require TLS on both connections,
// that have a certificate nobody trusts, or that know only plain FTP.
#include "zelk/ftp/FtpClient.h"
#include "zelk/ftp/Uploader.h"

#include "ftp/FtpTestServer.h"
#include "ftp/FtpTestSupport.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "zelk/utils/Log.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using Zelk::FTP::FtpClient;
using ZelkTest::RunFtpCommand;

namespace {

const QString kTlsUser = QStringLiteral("share");
const QString kTlsPassword = QStringLiteral("Tls_Secret_42");

class FtpTlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ZelkTest::MakeTestCertificates(Certs()));
        QDir().mkpath(Root());
    }

    QString Certs() const { return m_dir.FilePath(QStringLiteral("certs")); }
    QString Root() const { return m_dir.FilePath(QStringLiteral("root")); }
    QString Ca() const { return Certs() + QStringLiteral("/ca.pem"); }

    // A server on the root: TLS with the certificate cert, or plain when cert is empty.
    ::testing::AssertionResult Start(const QString& cert, double slowDataSeconds = 0)
    {
        ZelkTest::FtpTls tls;
        if (!cert.isEmpty()) {
            tls.certFolder = Certs();
            tls.cert = cert;
            tls.slowDataSeconds = slowDataSeconds;
        }
        m_server = std::make_unique<ZelkTest::FtpTestServer>(Root(), kTlsUser, kTlsPassword, QString(), ZelkTest::FtpHold(), tls);
        if (m_server->Start())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << m_server->Error().toStdString();
    }

    bool ConnectAndLogin(FtpClient& client)
    {
        // Generous: a handshake with the test server's Python TLS is slow on a loaded machine, and
        // no case here waits for a time-out.
        client.SetTimeouts(30000, 30000);
        return RunFtpCommand(client, [&] { return client.connectToHost(QStringLiteral("127.0.0.1"), m_server->Port()); })
            && RunFtpCommand(client, [&] { return client.login(kTlsUser, kTlsPassword); });
    }

    ZelkTest::TempDir m_dir;
    std::unique_ptr<ZelkTest::FtpTestServer> m_server;
};

// Bigger than a read of the server, small enough to lie whole in the sockets' buffers: the client
// has written it all before the server reads any.
QByteArray UploadPayload()
{
    QByteArray payload;
    for (int i = 0; i < 300000; ++i)
        payload.append(static_cast<char>((i * 13) % 256));
    return payload;
}

TEST_F(FtpTlsTest, RequiredTlsCarriesCommandsAndDataWithTheTrustedCertificate)
{
    ASSERT_TRUE(Start(QStringLiteral("server")));
    m_dir.WriteFile(QStringLiteral("root/old.bin"), QByteArray("served over TLS"));
    FtpClient client;
    client.SetSecurity(FtpClient::Security::TlsRequired, Ca());
    ASSERT_TRUE(ConnectAndLogin(client)) << client.errorString().toStdString();

    const QByteArray payload = UploadPayload();
    QBuffer upload;
    upload.setData(payload);
    ASSERT_TRUE(RunFtpCommand(client, [&] { return client.put(&upload, QStringLiteral("ABCDE")); }))
        << client.errorString().toStdString();
    QFile stored(Root() + QStringLiteral("/ABCDE"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), payload);

    QBuffer download;
    download.open(QIODevice::ReadWrite);
    ASSERT_TRUE(RunFtpCommand(client, [&] { return client.get(QStringLiteral("old.bin"), &download); }))
        << client.errorString().toStdString();
    EXPECT_EQ(download.data(), QByteArray("served over TLS"));
    EXPECT_TRUE(RunFtpCommand(client, [&] { return client.close(); }));
}

TEST_F(FtpTlsTest, UploadsEndOnlyOnceAServerSlowToReadHasEveryByte)
{
    // The server's session ticket on the data connection then comes after the client wrote its
    // last byte, as on a loaded machine; the bytes still queued must reach the server all the same.
    ASSERT_TRUE(Start(QStringLiteral("server"), 0.5));
    FtpClient client;
    client.SetSecurity(FtpClient::Security::TlsRequired, Ca());
    ASSERT_TRUE(ConnectAndLogin(client)) << client.errorString().toStdString();
    const QByteArray payload = UploadPayload();
    // Twice on the session: the second upload shows its control connection came through the first.
    for (const QString& name : {QStringLiteral("QRSTU"), QStringLiteral("VWXYZ")}) {
        SCOPED_TRACE(name.toStdString());
        QBuffer upload;
        upload.setData(payload);
        ASSERT_TRUE(RunFtpCommand(client, [&] { return client.put(&upload, name); }))
            << client.errorString().toStdString();
        const QByteArray stored = ZelkTest::ReadAll(Root() + QLatin1Char('/') + name);
        EXPECT_EQ(stored.size(), payload.size());
        EXPECT_TRUE(stored == payload);
    }
}

TEST_F(FtpTlsTest, RequiredTlsRefusesUntrustedAndPlainServers)
{
    struct Case {
        const char* what;
        QString cert;
        QString told; // the start of the reason, empty: any
    };
    const Case cases[] = {
        // Named by the server, with the system's reason in Qt's words rather than curl's.
        {"a certificate not signed by the trusted CA", QStringLiteral("untrusted"),
            QStringLiteral("The certificate of the server 127.0.0.1 is not trusted by this system (The certificate is self-signed, and untrusted)")},
        {"a server without TLS", QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Start(c.cert));
        FtpClient client;
        client.SetSecurity(FtpClient::Security::TlsRequired, Ca());
        QBuffer upload;
        upload.setData(QByteArray("patient data"));
        const bool sent = ConnectAndLogin(client)
            && RunFtpCommand(client, [&] { return client.put(&upload, QStringLiteral("FGHIJ")); });
        EXPECT_FALSE(sent);
        EXPECT_FALSE(client.errorString().isEmpty());
        if (!c.told.isEmpty()) {
            EXPECT_EQ(client.errorString(), c.told);
        }
        EXPECT_FALSE(QFile::exists(Root() + QStringLiteral("/FGHIJ")));
    }
}

TEST_F(FtpTlsTest, PlainClientStaysPlainAndTheUploaderCanRequireTls)
{
    // The planning program's default: plain FTP against a plain server.
    ASSERT_TRUE(Start(QString()));
    FtpClient plain;
    EXPECT_EQ(plain.security(), FtpClient::Security::Plain);
    ASSERT_TRUE(ConnectAndLogin(plain)) << plain.errorString().toStdString();
    // Allowed to go without TLS, the client still logs in to a server that has none, and says so in
    // the log; to a server that offers TLS (here: requires it) it goes over TLS and says nothing.
    ZelkTest::TempDir logs;
    Zelk::Utils::SetLogFilePrefix((logs.Path() + QStringLiteral("/ftp")).toStdWString());
    const auto log = [] { return ZelkTest::ReadAll(QString::fromStdWString(Zelk::Utils::GetLogFileName())); };
    FtpClient ifOffered;
    ifOffered.SetSecurity(FtpClient::Security::TlsIfOffered, Ca());
    EXPECT_TRUE(ConnectAndLogin(ifOffered)) << ifOffered.errorString().toStdString();
    EXPECT_TRUE(log().contains("127.0.0.1 offers no TLS; the user name and password went in the clear")) << log().toStdString();
    EXPECT_FALSE(log().contains(kTlsPassword.toUtf8()));
    ASSERT_TRUE(Start(QStringLiteral("server")));
    QFile::remove(QString::fromStdWString(Zelk::Utils::GetLogFileName()));
    FtpClient overTls;
    overTls.SetSecurity(FtpClient::Security::TlsIfOffered, Ca());
    EXPECT_TRUE(ConnectAndLogin(overTls)) << overTls.errorString().toStdString();
    EXPECT_FALSE(log().contains("in the clear")) << log().toStdString();
    Zelk::Utils::SetLogFilePrefix(std::wstring());

    const QString local = m_dir.WriteFile(QStringLiteral("local/KLMNP"), QByteArray(8192, 'p'));
    Zelk::FTP::Uploader uploader(QStringLiteral("127.0.0.1"), kTlsUser, kTlsPassword, local, QStringLiteral("KLMNP"));
    uploader.SetPort(m_server->Port());
    uploader.SetSecurity(FtpClient::Security::TlsRequired, Ca());
    uploader.start();
    ASSERT_TRUE(uploader.wait(30000));
    ASSERT_TRUE(uploader.IsSucceeded()) << uploader.GetErrorText().toStdString();
    QFile stored(Root() + QStringLiteral("/KLMNP"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray(8192, 'p'));
}

} // namespace
