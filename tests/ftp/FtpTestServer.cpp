/*
 * Turns the test's settings into the command line of ftp_server.py and hands both to the
 * PythonServer base. Optional settings add their switch only when set, so a server built with the
 * defaults gets just root, user and password.
 */
#include "ftp/FtpTestServer.h"

#include "support/TempDir.h"

namespace ZelkTest {

namespace {

QStringList ServerArguments(const QString& root, const QString& user, const QString& password,
                            const QString& sessionsFile, const FtpHold& hold, const FtpTls& tls)
{
    QStringList arguments = {QStringLiteral("--root"), root, QStringLiteral("--user"), user,
                             QStringLiteral("--password"), password};
    if (!sessionsFile.isEmpty())
        arguments << QStringLiteral("--sessions") << sessionsFile;
    // The switch takes three values in this order; an empty word leaves out the seconds and the
    // mark too.
    if (!hold.word.isEmpty())
        arguments << QStringLiteral("--hold") << hold.word << QString::number(hold.seconds) << hold.mark;
    if (!tls.certFolder.isEmpty())
        arguments << CertificateArguments(tls.certFolder, tls.cert);
    // 0.5 becomes the two arguments --slow-data and 0.5; zero, the default, adds nothing.
    if (tls.slowDataSeconds > 0)
        arguments << QStringLiteral("--slow-data") << QString::number(tls.slowDataSeconds);
    return arguments;
}

} // namespace

FtpTestServer::FtpTestServer(const QString& root, const QString& user, const QString& password,
                             const QString& sessionsFile, const FtpHold& hold, const FtpTls& tls)
    : PythonServer(ZelkTest::DataFile(QStringLiteral("../ftp/ftp_server.py")),
                   ServerArguments(root, user, password, sessionsFile, hold, tls))
{
}

} // namespace ZelkTest
