// Transfers from loopback update sites: HTTPS with the test CA, a plain HTTP site refused, an
// untrusted certificate, a missing file, a body longer than its bound and a server that stops
// answering, with the monitor's states.
#include "programs/suite/Transfer.h"
#include "programs/suite/UpdateOptions.h"
#include "support/TempDir.h"
#include "utils/net/PythonServer.h"
#include "utils/net/TlsServerTest.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using Suite::UpdaterText;

namespace {

// Each test gets three temporary folders: m_files holds what the servers offer, m_record is handed
// to the server script for its records, and m_program stands in for the updater's program folder,
// where UpdateOptions looks for its settings.
class TransferTest : public ZelkTest::TlsServerTest {
protected:
    void SetUp() override
    {
        // The certificates and the server setup come from the base class. A fatal failure here
        // keeps the test body from running, so the tests need not check s_ready again.
        ASSERT_TRUE(s_ready);
        m_files.WriteFile(QStringLiteral("InfoAU.txt"), "[Objects]\r\n00=Main\r\n");
    }

    // Gives null when the server does not start, so callers assert the pointer before they ask for
    // a port. The cert argument picks the server certificate and has no effect when https is
    // false.
    std::unique_ptr<ZelkTest::PythonServer> StartServer(bool https, const QString& cert = QStringLiteral("server"))
    {
        QStringList arguments { QStringLiteral("--record"), m_record.Path(), QStringLiteral("--files"), m_files.Path() };
        arguments += https ? ZelkTest::CertificateArguments(s_certs->Path(), cert) : QStringList { QStringLiteral("--plain") };
        auto server = std::make_unique<ZelkTest::PythonServer>(ZelkTest::NetScript(QStringLiteral("https_server.py")), arguments);
        if (!server->Start())
            return nullptr;
        return server;
    }

    static QUrl Address(bool https, quint16 port, const char* name)
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2/files/%3").arg(https ? "https" : "http").arg(port).arg(QString::fromLatin1(name)));
    }

    ZelkTest::TempDir m_files, m_record, m_program;
};

} // namespace

TEST_F(TransferTest, TheListArrivesOverHttpsWithItsStates)
{
    auto server = StartServer(true);
    ASSERT_TRUE(server);
    Suite::Transfer transfer { Suite::UpdateOptions(m_program.Path()) };
    std::vector<UpdaterText> states;
    // The callback keeps a reference to the vector, which therefore has to stay alive for every
    // Get on this transfer. The second Get below adds its states to the same vector, so the checks
    // on the first and last state come before it.
    transfer.onState = [&](UpdaterText state) { states.push_back(state); };
    QByteArray body;
    QString error;
    ASSERT_TRUE(transfer.Get(Address(true, server->Port(), "InfoAU.txt"), body, error)) << error.toStdString();
    EXPECT_EQ(body, QByteArray("[Objects]\r\n00=Main\r\n"));
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), UpdaterText::StateRequestSent);
    EXPECT_EQ(states.back(), UpdaterText::StateCompleted);
    // A bound the body keeps to.
    transfer.SetSizeLimit(body.size());
    // The limit is inclusive: the list is 20 bytes long and passes with a limit of exactly 20.
    EXPECT_TRUE(transfer.Get(Address(true, server->Port(), "InfoAU.txt"), body, error)) << error.toStdString();
}

TEST_F(TransferTest, FailuresEndWithTheAddressAndAnErrorState)
{
    auto plain = StartServer(false);
    auto untrusted = StartServer(true, QStringLiteral("untrusted"));
    ASSERT_TRUE(plain && untrusted);
    auto trusted = StartServer(true);
    ASSERT_TRUE(trusted);
    struct Case {
        const char* what;
        QUrl address;
        const char* reason;
        qint64 limit;
    };
    // Each case pairs an address with a piece of the expected message and a size limit. Only the
    // last one sets a real limit: 10 bytes against the 20 byte list that the same server delivers
    // without trouble otherwise.
    const Case cases[] = {
        { "missing file", Address(true, trusted->Port(), "none.zip"), "Not Found", -1 },
        { "plain HTTP site", Address(false, plain->Port(), "InfoAU.txt"), "is not an HTTPS address", -1 },
        { "untrusted certificate", Address(true, untrusted->Port(), "InfoAU.txt"), "", -1 },
        { "no scheme", QUrl(QStringLiteral("InfoAU.txt")), "is not an HTTPS address", -1 },
        { "longer than its bound", Address(true, trusted->Port(), "InfoAU.txt"), "longer than the 10 bytes expected", 10 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new transfer for each case, so that neither the size limit nor the callback of one
        // case reaches the next.
        Suite::Transfer transfer { Suite::UpdateOptions(m_program.Path()) };
        transfer.SetSizeLimit(c.limit);
        std::vector<UpdaterText> states;
        transfer.onState = [&](UpdaterText state) { states.push_back(state); };
        QByteArray body;
        QString error;
        EXPECT_FALSE(transfer.Get(c.address, body, error));
        EXPECT_TRUE(error.contains(c.address.toString()) && error.contains(QString::fromLatin1(c.reason))) << error.toStdString();
        // This also covers the body that is too long: the caller gets no part of it.
        EXPECT_TRUE(body.isEmpty());
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.back(), UpdaterText::StateError);
    }
}

TEST_F(TransferTest, AServerThatStallsEndsTheTransfer)
{
    auto server = StartServer(true);
    ASSERT_TRUE(server);
    // The freeze comes after the start, so the address has the port of a running server and the
    // transfer ends by its idle limit, not by a refused connection.
    ASSERT_TRUE(server->Freeze());
    Suite::Transfer transfer { Suite::UpdateOptions(m_program.Path()) };
    transfer.SetIdleLimit(500);
    QByteArray body;
    QString error;
    EXPECT_FALSE(transfer.Get(Address(true, server->Port(), "InfoAU.txt"), body, error));
    EXPECT_TRUE(error.contains(QStringLiteral("no answer"))) << error.toStdString();
    EXPECT_TRUE(server->Thaw());
}
