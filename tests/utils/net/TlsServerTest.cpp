/*
 * Shares one temporary folder of certificates across a suite: setup fills it and records success
 * in a flag, and teardown deletes the folder and resets both.
 */
#include "utils/net/TlsServerTest.h"

#include "support/TempDir.h"
#include "utils/net/PythonServer.h"

namespace ZelkTest {

TempDir* TlsServerTest::s_certs = nullptr;
bool TlsServerTest::s_ready = false;

void TlsServerTest::SetUpTestSuite()
{
    s_certs = new TempDir;
    // The CA file must exist before it can be trusted, so a failed generation skips the trust
    // step.
    s_ready = MakeTestCertificates(s_certs->Path()) && TrustTestCa(s_certs->FilePath(QStringLiteral("ca.pem")));
}

void TlsServerTest::TearDownTestSuite()
{
    delete s_certs;
    s_certs = nullptr;
    s_ready = false;
}

} // namespace ZelkTest
