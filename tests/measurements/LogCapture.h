#pragma once

#include "support/TempDir.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFile>

#include <string>

// Sends the log to a fresh folder while alive, so a test can read what was written.
class LogCapture {
public:
    LogCapture() { Zelk::Utils::SetLogFilePrefix((m_dir.Path() + QStringLiteral("/test")).toStdWString()); }
    ~LogCapture() { Zelk::Utils::SetLogFilePrefix(std::wstring()); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Read() const
    {
        QFile file(QString::fromStdWString(Zelk::Utils::GetLogFileName()));
        if (!file.open(QIODevice::ReadOnly))
            return std::string();
        return file.readAll().toStdString();
    }

private:
    ZelkTest::TempDir m_dir;
};
