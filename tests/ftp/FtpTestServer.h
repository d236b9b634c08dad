#pragma once

#include "utils/net/PythonServer.h"

namespace ZelkTest {

// A pyftpdlib server on 127.0.0.1 with a free port, serving a folder of the test to one account.
class FtpTestServer : public PythonServer {
public:
    // sessionsFile: the server writes there the most sessions it had open at once.
    FtpTestServer(const QString& root, const QString& user, const QString& password,
                  const QString& sessionsFile = QString());
};

} // namespace ZelkTest
