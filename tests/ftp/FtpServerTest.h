#pragma once

#include "ftp/FtpTestServer.h"
#include "support/TempDir.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace ZelkTest {

// A temporary folder holding the server's root and a local folder, with an FTP test server that
// serves the root to one account.
class FtpServerTest : public ::testing::Test {
protected:
    FtpServerTest(const QString& user, const QString& password);

    void SetUp() override;
    // Starts a new server on the root, in place of any earlier one.
    ::testing::AssertionResult StartServer();

    QString Root() const { return m_dir.FilePath(QStringLiteral("root")); }
    QString Local() const { return m_dir.FilePath(QStringLiteral("local")); }

    ZelkTest::TempDir m_dir;
    std::unique_ptr<FtpTestServer> m_server;

private:
    QString m_user;
    QString m_password;
};

} // namespace ZelkTest
