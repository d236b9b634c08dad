#pragma once

#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <map>
#include <optional>

namespace ZelkTest {

// A program's start as the desktop's menu makes it: a home and a configuration folder of the
// test's own, and the working folder an empty one (the menu starts programs in the home folder).
// The variables, the program log's folder and the working folder come back when it goes.
class StartingFolder {
public:
    StartingFolder()
        : m_previous(QDir::currentPath())
    {
        for (const char* name : { "HOME", "XDG_CONFIG_HOME", "ZELK_LOG_PREFIX" })
            m_saved[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
        QDir().mkpath(Working());
        QDir().mkpath(Home());
        qputenv("HOME", QFile::encodeName(Home()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config()));
        qunsetenv("ZELK_LOG_PREFIX");
        QDir::setCurrent(Working());
    }
    ~StartingFolder()
    {
        QDir::setCurrent(m_previous);
        for (const auto& [name, value] : m_saved) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }
    StartingFolder(const StartingFolder&) = delete;
    StartingFolder& operator=(const StartingFolder&) = delete;

    QString Home() const { return m_dir.FilePath(QStringLiteral("home")); }
    QString Config() const { return m_dir.FilePath(QStringLiteral("home/.config")); }
    QString Working() const { return m_dir.FilePath(QStringLiteral("started")); }
    // What the program left in the folder it was started from.
    QStringList WorkingEntries() const
    {
        return QDir(Working()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    TempDir m_dir;
    QString m_previous;
    std::map<QByteArray, std::optional<QByteArray>> m_saved;
};

} // namespace ZelkTest
