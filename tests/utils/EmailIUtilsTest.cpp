/*
 * Sends mail through EmailIUtils to Python SMTP servers on the local host and compares what the
 * server wrote to disk with what was sent. The fixture starts a server with a chosen certificate,
 * and Send turns the asynchronous status signal into a returned string. Success is the text
 * "Message sent"; the failure cases also check that no mail file appeared. The last test needs no
 * server and looks at the composed bytes directly.
 */
#include "zelk/utils/EmailIUtils.h"

#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "utils/net/PythonServer.h"
#include "utils/net/TlsServerTest.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using Zelk::Utils::EmailIUtils;
using ZelkTest::ReadAll;

namespace {

const QString kUser = QStringLiteral("clinic@example.com");
const QString kPassword = QStringLiteral("mail-pass");

// Tests share the certificates through the s_ members of the base class, while each has its own
// folder and server process.
class EmailIUtilsTest : public ZelkTest::TlsServerTest {
protected:
    void StartServer(const QString& cert)
    {
        // A fatal assertion in a helper leaves only the helper, so after a failed start the
        // calling test still runs on.
        ASSERT_TRUE(s_ready);
        m_out = m_dir.FilePath(QStringLiteral("out"));
        QDir().mkpath(m_out);
        m_server = std::make_unique<ZelkTest::PythonServer>(
            ZelkTest::NetScript(QStringLiteral("smtp_server.py")),
            ZelkTest::CertificateArguments(s_certs->Path(), cert)
                + QStringList{QStringLiteral("--out"), m_out, QStringLiteral("--user"), kUser, QStringLiteral("--password"),
                              kPassword});
        ASSERT_TRUE(m_server->Start()) << m_server->Error().toStdString();
    }

    // Sends one mail and waits (bounded) for its status; empty when none came.
    QString Send(EmailIUtils& mailer, const QString& subject, const QString& body, const QStringList& attachments)
    {
        // The spy has to exist before sendMail, since a status emitted during the call would
        // otherwise be missed. In that case the wait is skipped, as it would wait for a further
        // signal.
        QSignalSpy spy(&mailer, &EmailIUtils::status);
        mailer.sendMail(QStringLiteral("clinic@example.com"), QStringLiteral("lab@example.com"), subject, body, attachments);
        if (spy.isEmpty())
            spy.wait(20000);
        // The status comes once; give a stray second one the chance to show.
        QSignalSpy(&mailer, &EmailIUtils::status).wait(200);
        EXPECT_LE(spy.size(), 1);
        // An empty string means that no status came within the 20 seconds, so a test that expects
        // a failure must also check that the status is not empty.
        return spy.isEmpty() ? QString() : spy.first().at(0).toString();
    }

    ZelkTest::TempDir m_dir;
    QString m_out;
    // Declared last, so it is destroyed first, before the folder the server writes into.
    std::unique_ptr<ZelkTest::PythonServer> m_server;
};

TEST_F(EmailIUtilsTest, MailWithAttachmentsArrivesIntact)
{
    StartServer(QStringLiteral("server"));
    // As 31 is odd, the pattern goes through all 256 byte values in every 256 bytes (7, 38, 69,
    // ...), zero, CR and LF among them, so a transfer that is not binary-proof changes the hash.
    QByteArray binary(70000, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 31 + 7) % 256);
    const QString attachment = m_dir.WriteFile(QStringLiteral("scan \"upper\".stl"), binary);
    // Lines holding a single dot end the data phase of SMTP, so these must reach the server in a
    // form that does not cut the mail short.
    const QString second = m_dir.WriteFile(QStringLiteral("notes.txt"), QByteArray(".\n.\n..x\n"));
    // Joins the cases that can damage a body: leading dots, text outside ASCII, a line of 3000
    // characters that has to be folded for transport, and a last line without a line break.
    const QString body = QStringLiteral(".\n.\nLine with a dot:\n.starts here\nZażółć gęślą jaźń\n")
        + QString(3000, QLatin1Char('w')) + QStringLiteral("\nend");

    EmailIUtils mailer(kUser, kPassword, QStringLiteral("127.0.0.1"), m_server->Port(), 10000);
    // The missing file stands between the two real ones: it is left out without failing the mail,
    // and notes.txt becomes attachment 2 rather than 3.
    const QString status = Send(mailer, QStringLiteral("Feedback\r\nBcc: someone@example.com"), body,
                                {attachment, m_dir.FilePath(QStringLiteral("missing.bin")), second});
    ASSERT_EQ(status, QStringLiteral("Message sent"));

    const QString mail = m_out + QStringLiteral("/mail1/");
    EXPECT_EQ(ReadAll(mail + QStringLiteral("envelope.txt")), QByteArray("clinic@example.com\nlab@example.com\n"));
    // The subject's line break is gone, so no header was added through it.
    EXPECT_EQ(ReadAll(mail + QStringLiteral("subject.txt")), QByteArray("FeedbackBcc: someone@example.com"));
    const QByteArray raw = ReadAll(mail + QStringLiteral("raw.eml"));
    EXPECT_FALSE(raw.contains("\nBcc:"));
    // SMTP allows 998 characters in a line before its CRLF. Splitting at LF leaves the CR in the
    // count, so the check is one stricter.
    for (const QByteArray& line : raw.split('\n'))
        EXPECT_LE(line.size(), 998);

    // Line ends travel as CRLF while the body was given with LF, hence the CRs are dropped before
    // comparing.
    EXPECT_EQ(QString::fromUtf8(ReadAll(mail + QStringLiteral("body.txt"))).remove(QLatin1Char('\r')).toStdString(),
              body.toStdString());
    EXPECT_EQ(QCryptographicHash::hash(ReadAll(mail + QStringLiteral("attachment1.bin")), QCryptographicHash::Md5),
              QCryptographicHash::hash(binary, QCryptographicHash::Md5));
    EXPECT_EQ(QString::fromUtf8(ReadAll(mail + QStringLiteral("attachment1.name"))), QStringLiteral("scan \"upper\".stl"));
    EXPECT_EQ(ReadAll(mail + QStringLiteral("attachment2.bin")), QByteArray(".\n.\n..x\n"));
    EXPECT_FALSE(QFile::exists(mail + QStringLiteral("attachment3.bin")));
}

TEST_F(EmailIUtilsTest, UntrustedServerGetsNoCredentials)
{
    StartServer(QStringLiteral("untrusted"));
    EmailIUtils mailer(kUser, kPassword, QStringLiteral("127.0.0.1"), m_server->Port(), 10000);
    const QString status = Send(mailer, QStringLiteral("s"), QStringLiteral("b"), {});
    // Without this check a send that timed out with no status would pass the next line.
    EXPECT_FALSE(status.isEmpty());
    EXPECT_NE(status, QStringLiteral("Message sent"));
    EXPECT_FALSE(QFile::exists(m_out + QStringLiteral("/auth.log")));
    EXPECT_FALSE(QFile::exists(m_out + QStringLiteral("/mail1")));
}

TEST_F(EmailIUtilsTest, RefusedLoginAndAbsentServerReportFailure)
{
    StartServer(QStringLiteral("server"));
    EmailIUtils refused(kUser, QStringLiteral("wrong"), QStringLiteral("127.0.0.1"), m_server->Port(), 10000);
    EXPECT_EQ(Send(refused, QStringLiteral("s"), QStringLiteral("b"), {}), EmailIUtils::tr("Failed to send message"));
    EXPECT_FALSE(QFile::exists(m_out + QStringLiteral("/mail1")));

    const quint16 port = m_server->Port();
    m_server->Stop();
    // The port was answering a moment ago and now has no listener, so this covers a refused
    // connection rather than a refused login.
    EmailIUtils absent(kUser, kPassword, QStringLiteral("127.0.0.1"), port, 3000);
    EXPECT_EQ(Send(absent, QStringLiteral("s"), QStringLiteral("b"), {}), EmailIUtils::tr("Failed to send message"));
}

TEST_F(EmailIUtilsTest, MultiLineRepliesAreReadWhole)
{
    ASSERT_TRUE(s_ready);
    // This script takes other arguments than the one in StartServer, with no user or password, so
    // the server is set up here.
    m_server = std::make_unique<ZelkTest::PythonServer>(
        ZelkTest::NetScript(QStringLiteral("smtp_chunked_server.py")),
        ZelkTest::CertificateArguments(s_certs->Path(), QStringLiteral("server"))
            + QStringList{QStringLiteral("--out"), m_dir.Path()});
    ASSERT_TRUE(m_server->Start()) << m_server->Error().toStdString();
    EmailIUtils mailer(kUser, kPassword, QStringLiteral("127.0.0.1"), m_server->Port(), 10000);
    EXPECT_EQ(Send(mailer, QStringLiteral("s"), QStringLiteral("b"), {}), QStringLiteral("Message sent"));
    QFile chunks(m_dir.FilePath(QStringLiteral("chunks.log")));
    // The log may appear only after the client has its status. This polls for up to 100 * 50 ms =
    // 5 seconds, keeping the event loop running meanwhile.
    for (int i = 0; i < 100 && !chunks.exists(); ++i)
        QSignalSpy(&mailer, &EmailIUtils::status).wait(50);
    ASSERT_TRUE(chunks.open(QIODevice::ReadOnly));
    EXPECT_EQ(chunks.readAll(), QByteArray("waited\nwaited\nwaited\n"));
}

TEST(EmailIUtilsMessageTest, DotStuffingAndLineEnds)
{
    struct Row {
        const char* name;
        QByteArray in;
        QByteArray out;
    };
    // Only a dot that begins a line is doubled; one inside a line stays as it is.
    const Row rows[] = {
        {"dot at the start", ".a\r\n", "..a\r\n"},
        {"two single-dot lines", "x\r\n.\r\n.\r\n", "x\r\n..\r\n..\r\n"},
        {"dot inside a line", "a.b\r\n", "a.b\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EmailIUtils::DotStuff(row.in), row.out);
    }

    QByteArray message;
    ASSERT_TRUE(EmailIUtils::ComposeMessage(QStringLiteral("a@b\n"), QStringLiteral("c@d"), QStringLiteral("s"),
                                            QStringLiteral("one\ntwo\r\nthree"), {}, "BOUNDARY", &message, nullptr));
    EXPECT_TRUE(message.contains("From: a@b\r\n"));
    EXPECT_TRUE(message.contains("one\r\ntwo\r\nthree\r\n"));
    // Turning each LF into CRLF without regard to a CR already there would make "two\r\n" into
    // "two\r\r\n".
    EXPECT_FALSE(message.contains("\r\r"));
    EXPECT_TRUE(message.contains("charset=UTF-8"));
    EXPECT_TRUE(message.endsWith("--BOUNDARY--\r\n"));
    // Without attachments the text part is still inside the multipart frame.
    EXPECT_TRUE(message.contains("--BOUNDARY\r\nContent-Type: text/plain"));
}

} // namespace
