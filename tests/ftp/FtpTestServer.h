#pragma once

#include "utils/net/PythonServer.h"

namespace ZelkTest {

// The first listing, download or rename on a server path holding word is held for seconds (other
// sessions go on meanwhile); the server writes the file mark when it starts holding.
struct FtpHold {
    QString word;
    double seconds = 0;
    QString mark;
};

// TLS required on the control and data connections, with <certFolder>/<cert>.pem/.key
// (MakeTestCertificates); plain FTP when certFolder is empty. slowDataSeconds: a TLS data connection
// reads nothing for that long once its client hello is answered.
struct FtpTls {
    QString certFolder;
    QString cert = QStringLiteral("server");
    double slowDataSeconds = 0;
};

// A pyftpdlib server on 127.0.0.1 with a free port, serving a folder of the test to one account.
class FtpTestServer : public PythonServer {
public:
    // sessionsFile: the server writes there the most sessions it had open at once.
    FtpTestServer(const QString& root, const QString& user, const QString& password,
                  const QString& sessionsFile = QString(), const FtpHold& hold = FtpHold(),
                  const FtpTls& tls = FtpTls());
};

} // namespace ZelkTest
