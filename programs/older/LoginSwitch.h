#pragma once

#include <QString>

namespace Older {

// The per-user switch that asks for the account at the arch-diagram program's start: the launcher
// writes it, the program reads it. On only when it is the text "1".
class LoginSwitch {
public:
    // The stored text; empty when it was never written.
    static QString Read();
    static bool Write(const QString& value);
    static bool IsOn() { return Read() == QLatin1String("1"); }
};

} // namespace Older
