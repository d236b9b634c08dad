#pragma once

#include "support/TempDir.h"
#include "zelk/utils/Log.h"

#include <QFile>
#include <QString>

#include <cstddef>
#include <string>

namespace ZelkTest {

// Sends the program's log to a fresh folder while alive, so a test can read what was written.
class LogFileCapture {
public:
    LogFileCapture() { Zelk::Utils::SetLogFilePrefix((m_dir.Path() + QStringLiteral("/test")).toStdWString()); }
    ~LogFileCapture() { Zelk::Utils::SetLogFilePrefix(std::wstring()); }
    LogFileCapture(const LogFileCapture&) = delete;
    LogFileCapture& operator=(const LogFileCapture&) = delete;

    std::string Read() const
    {
        QFile file(QString::fromStdWString(Zelk::Utils::GetLogFileName()));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    // How often the text stands in what was written.
    std::size_t Count(const std::string& text) const
    {
        const std::string all = Read();
        std::size_t n = 0;
        for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
            ++n;
        return n;
    }

private:
    TempDir m_dir;
};

} // namespace ZelkTest
