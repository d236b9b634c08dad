#pragma once

#include <QString>

#include <memory>

class QProcess;

namespace ZelkTest {

// A pyftpdlib server on 127.0.0.1 with a free port, serving a folder of the test to one account.
class FtpTestServer {
public:
    FtpTestServer(const QString& root, const QString& user, const QString& password);
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    // Starts the server and waits (bounded) for its port.
    bool Start();
    void Stop();
    // SIGSTOP / SIGCONT: the server keeps its socket but answers nothing.
    void Freeze();
    void Thaw();
    quint16 Port() const { return m_port; }
    QString Error() const { return m_error; }

private:
    QString m_root;
    QString m_user;
    QString m_password;
    quint16 m_port = 0;
    QString m_error;
    std::unique_ptr<QProcess> m_process;
};

// Path of the system Python, which has the Debian server packages.
QString PythonProgram();

} // namespace ZelkTest
