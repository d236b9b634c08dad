#pragma once
// The desktop's recent files as GLib reads and writes them (tests/data/desktop/glib-bookmarks.py,
// through GLib's own bookmark file, which GTK's file chooser and the file managers use).
#include "support/TempDir.h"

#include <QProcess>
#include <QStringList>

namespace ZelkTest {

// GLib's answer on a list ("describe", "dates", "write-other", "read-other" and their arguments), or
// the reason there is none.
inline QString GlibBookmarks(const QStringList& arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        QStringList { DataDir() + QStringLiteral("/desktop/glib-bookmarks.py") } + arguments);
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return QStringLiteral("glib-bookmarks.py failed: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}

} // namespace ZelkTest
