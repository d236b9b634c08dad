#pragma once

#include "utils/net/PrintQString.h"

#include <QObject>
#include <QString>

#include <functional>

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
