/*
 * Makes the root and local folders, then starts a server on the root; when the start fails, the
 * server's own error text goes into the assertion result that SetUp checks.
 */
#include "ftp/FtpServerTest.h"

#include <QDir>

namespace ZelkTest {

FtpServerTest::FtpServerTest(const QString& user, const QString& password) : m_user(user), m_password(password) {}

void FtpServerTest::SetUp()
{
    ASSERT_TRUE(m_dir.IsValid());
    QDir().mkpath(Root());
    QDir().mkpath(Local());
    ASSERT_TRUE(StartServer());
}

::testing::AssertionResult FtpServerTest::StartServer()
{
    m_server = std::make_unique<FtpTestServer>(Root(), m_user, m_password);
    if (m_server->Start())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << m_server->Error().toStdString();
}

} // namespace ZelkTest
