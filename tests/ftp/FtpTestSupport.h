#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace Zelk::FTP {
class FtpClient;
}

namespace ZelkTest {

// Issues one command and waits (at most timeoutMs) for its commandFinished. True when the command
// finished without error; *finished tells whether it finished at all.
bool RunFtpCommand(Zelk::FTP::FtpClient& client, const std::function<int()>& issue, bool* finished = nullptr,
                   int timeoutMs = 20000);

// Processes events until the predicate holds or the time is up; returns the predicate.
bool WaitUntil(const std::function<bool()>& predicate, int timeoutMs);

} // namespace ZelkTest
