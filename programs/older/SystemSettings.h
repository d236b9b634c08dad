#pragma once

#include <QString>
#include <QStringList>

namespace Older {

// Settings an installation enforces, which the user's own files cannot switch off: "TByx/Byx.ini" in
// the system's configuration folders, "/etc/xdg" first (a root-owned file), then those of
// $XDG_CONFIG_DIRS. It holds the keys of the user's files it enforces: [Sicurezza] "Login" = 1 asks
// for the account at the start, [Opzioni] "Num" is the data-protection password's digest.
class SystemSettings {
public:
    // The files looked at, in order.
    static QStringList Files();
    // The first non-empty value of the key among the trusted files; empty when none sets it. A file
    // that is not trusted is skipped with a log line.
    static QString Read(const QString& section, const QString& key);
    // A file is trusted when it and its folder belong to root and no one else may write them.
    static bool IsTrusted(const QString& file, QString& reason);
};

} // namespace Older
