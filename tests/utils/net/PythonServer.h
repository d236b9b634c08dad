#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

namespace ZelkTest {

// A Python test server on 127.0.0.1 that prints "PORT <n>" once it listens; stopped (killed) when
// the object goes away. Start waits a bounded time.
class PythonServer {
public:
    PythonServer(const QString& script, const QStringList& arguments);
    ~PythonServer();
    PythonServer(const PythonServer&) = delete;
    PythonServer& operator=(const PythonServer&) = delete;

    bool Start();
    void Stop();
    // SIGSTOP / SIGCONT: the server keeps its socket but answers nothing. Each returns once the
    // server is stopped (or running again); false when that did not come.
    bool Freeze();
    bool Thaw();
    quint16 Port() const { return m_port; }
    QString Error() const { return m_error; }

private:
    QString m_script;
    QStringList m_arguments;
    quint16 m_port = 0;
    QString m_error;
    std::unique_ptr<QProcess> m_process;
};

// Path of the system Python, which has the Debian server packages.
QString PythonProgram();

// Full path of a file beside this one (the server scripts).
QString NetScript(const QString& name);

// Makes a test CA, a server certificate for 127.0.0.1 signed by it and an untrusted self-signed
// one in folder (ca.pem, server.pem/.key, untrusted.pem/.key).
bool MakeTestCertificates(const QString& folder);

// "--cert <folder>/<cert>.pem --key <folder>/<cert>.key", as the TLS server scripts take them.
QStringList CertificateArguments(const QString& folder, const QString& cert);

// Adds the test CA to the default TLS configuration of the process, once.
bool TrustTestCa(const QString& caFile);

} // namespace ZelkTest

#include "utils/net/PrintQString.h"

namespace ZelkTest {

// The loopback HTTPS server (https_server.py) with the certificate <cert>.pem/.key of certFolder;
// requests are recorded in recordDir/requests.log, /files/<name> serves filesDir. Null on failure.
std::unique_ptr<PythonServer> StartHttpsServer(const QString& certFolder, const QString& cert, const QString& recordDir,
                                               const QString& filesDir = QString(),
                                               const QString& versionText = QString());

} // namespace ZelkTest

class QSignalSpy;

namespace ZelkTest {

// Bounded waits on signal spies.
bool WaitForEither(QSignalSpy& first, QSignalSpy& second, int timeoutMs);
bool WaitUntilCount(QSignalSpy& spy, int count, int timeoutMs);

} // namespace ZelkTest
