#pragma once

#include <QObject>

namespace Zelk::FTP {

// Process-wide object through which the FTP management dialog can be told that the server is ready.
class FTPManagementObject : public QObject {
    Q_OBJECT
public:
    // Built on first use, destroyed at exit.
    static FTPManagementObject& Instance();

signals:
    void Ready();

private:
    FTPManagementObject() = default;
};

} // namespace Zelk::FTP
