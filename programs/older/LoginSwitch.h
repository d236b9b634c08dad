#pragma once

#include <QString>

namespace Older {

// The per-user switch that asks for the account at the arch-diagram program's start: the launcher
// writes it, the program reads it. On when it is the text "1", or when the installation's system-wide
// settings switch it on ([Sicurezza] "Login" = 1), which the user's switch cannot turn off.
class LoginSwitch {
public:
    // The stored text; empty when it was never written.
    static QString Read();
    static bool Write(const QString& value);
    static bool IsOn();
    static bool IsEnforced();
};

} // namespace Older
