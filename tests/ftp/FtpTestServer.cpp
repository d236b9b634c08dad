#include "ftp/FtpTestServer.h"

#include "support/TempDir.h"

namespace ZelkTest {

FtpTestServer::FtpTestServer(const QString& root, const QString& user, const QString& password)
    : PythonServer(ZelkTest::DataFile(QStringLiteral("../ftp/ftp_server.py")),
                   {QStringLiteral("--root"), root, QStringLiteral("--user"), user, QStringLiteral("--password"),
                    password})
{
}

} // namespace ZelkTest
