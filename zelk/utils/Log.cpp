#include "zelk/utils/Log.h"
#include "zelk/utils/LogLinePrefix.h"
#include "zelk/utils/ProgramLogPrefix.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <mutex>
#include <type_traits>

namespace Zelk::Utils {

namespace {

constexpr int kMaxMessageLength = 1024;

// The log state must outlive destructors that log at exit, and must not leak when a plug-in library
// holding its own copy is unloaded: the mutexes are constant-initialised and trivially destroyed,
// and the prefix is allocated only by the program that sets one.
static_assert(std::is_trivially_destructible<std::mutex>::value, "the log's mutexes must survive exit");
std::mutex g_logPrefixMutex;
std::wstring* g_logPrefix = nullptr; // guarded by g_logPrefixMutex; never destroyed
std::wstring* g_linePrefix = nullptr; // guarded by g_logPrefixMutex; never destroyed

// Serialises the open-append-close of every line, so lines of different threads never interleave.
std::mutex g_logFileMutex;

std::atomic<LogClock> g_clock { nullptr };

int g_lastError = 0;

// Plug-ins and hubs keep a copy of the log of their own; the program's logs folder reaches them
// through the process's environment.
constexpr char kProgramPrefixVariable[] = "ZELK_LOG_PREFIX";

QDateTime Now()
{
    const LogClock clock = g_clock.load();
    return clock ? clock() : QDateTime::currentDateTime();
}

std::wstring FileNameFor(const QDate& date)
{
    wchar_t name[32];
    std::swprintf(name, sizeof(name) / sizeof(name[0]), L"%04d%02d%02d.log", date.year(), date.month(), date.day());
    return GetLogFilePrefix() + name;
}

} // namespace

void SetLogFilePrefix(const std::wstring& prefix)
{
    std::lock_guard<std::mutex> lock(g_logPrefixMutex);
    if (!g_logPrefix)
        g_logPrefix = new std::wstring;
    *g_logPrefix = prefix;
}

void SetProgramLogFilePrefix(const std::wstring& prefix)
{
    SetLogFilePrefix(prefix);
    qputenv(kProgramPrefixVariable, QFile::encodeName(QString::fromStdWString(prefix)));
}

std::wstring GetLogFilePrefix()
{
    {
        std::lock_guard<std::mutex> lock(g_logPrefixMutex);
        if (g_logPrefix && !g_logPrefix->empty())
            return *g_logPrefix;
    }
    return QFile::decodeName(qgetenv(kProgramPrefixVariable)).toStdWString();
}

std::wstring GetLogFileName() { return FileNameFor(Now().date()); }

void SetLogLinePrefix(const std::wstring& prefix)
{
    std::lock_guard<std::mutex> lock(g_logPrefixMutex);
    if (!g_linePrefix)
        g_linePrefix = new std::wstring;
    *g_linePrefix = prefix;
}

std::wstring GetLogLinePrefix()
{
    {
        std::lock_guard<std::mutex> lock(g_logPrefixMutex);
        if (g_linePrefix && !g_linePrefix->empty())
            return *g_linePrefix;
    }
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    const QString version = QCoreApplication::translate("QLabel", "version");
    const QString text = QString::fromStdWString(settings.GetProductTitle()) + QLatin1Char(' ') + version
        + QStringLiteral(" %1.%2.%3_%4")
              .arg(settings.GetVersionMajor())
              .arg(settings.GetVersionMinor())
              .arg(settings.GetVersionPatch())
              .arg(settings.GetVersionYear());
    return text.toStdWString();
}

void Log(const char* format, ...)
{
    if (!format)
        return;
    char message[kMaxMessageLength + 1] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof(message), format, args);
    va_end(args);

    // A line that cannot be made or written (no memory left: Qt throws) is lost; the program goes on.
    try {
        // One clock reading names the file and stamps the line, so a line never lands in the other day.
        const QDateTime now = Now();
        const QTime time = now.time();
        char clock[16];
        std::snprintf(clock, sizeof(clock), " %02d:%02d:%02d ", time.hour(), time.minute(), time.second());

        // Built in full first and written with one call: the file is UTF-8 with LF line ends.
        QByteArray line = QString::fromStdWString(GetLogLinePrefix()).toUtf8();
        line += clock;
        line += EscapeLogText(QByteArray(message));
        line += '\n';

        // Without a logs folder the line is dropped: it never lands in the folder the program was started from.
        const QString path = QString::fromStdWString(FileNameFor(now.date()));
        if (QDir::isRelativePath(path))
            return;
        std::lock_guard<std::mutex> lock(g_logFileMutex);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        file.write(line);
    } catch (...) {
    }
}

QByteArray EscapeLogText(const QByteArray& text)
{
    QByteArray escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            escaped += c;
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\t') {
            escaped += "\\t";
        } else {
            char code[8];
            std::snprintf(code, sizeof(code), "\\x%02x", byte);
            escaped += code;
        }
    }
    return escaped;
}

void LogLastError() { Log("Last error : %d", g_lastError); }

void SetLogClock(LogClock clock) { g_clock.store(clock); }

} // namespace Zelk::Utils
