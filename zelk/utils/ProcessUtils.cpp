#include "zelk/utils/ProcessUtils.h"

#include "zelk/utils/TimeUtils.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <sched.h>
#include <sys/types.h>
#include <unistd.h>

namespace Zelk::Utils {

namespace {

QStringList ToArguments(const std::vector<std::string>& arguments)
{
    QStringList list;
    list.reserve(static_cast<int>(arguments.size()));
    for (const std::string& argument : arguments)
        list.append(QString::fromStdString(argument));
    return list;
}

// An ended child stays in the process table until its parent collects it; it is no longer running.
bool IsZombie(int processId)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", processId);
    FILE* file = std::fopen(path, "r");
    if (!file)
        return false;
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    if (!read)
        return false;
    // The state follows the command name, which is in parentheses and may itself contain ") ".
    const char* close = std::strrchr(line, ')');
    return close && close[1] == ' ' && close[2] == 'Z';
}

} // namespace

bool StartProcess(const std::string& application, int* processId, const std::vector<std::string>& arguments,
    bool /*hidden*/)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(QString::fromStdString(application), ToArguments(arguments), QString(), &pid))
        return false;
    if (processId)
        *processId = static_cast<int>(pid);
    return true;
}

bool IsProcessRunning(int processId)
{
    // 0 and negative ids name process groups, not processes.
    if (processId <= 0)
        return false;
    if (::kill(processId, 0) != 0 && errno != EPERM)
        return false;
    return !IsZombie(processId);
}

bool TerminateProcessById(int processId)
{
    // An ended process that its parent has not collected yet still accepts signals; it is gone.
    if (processId == ::getpid() || !IsProcessRunning(processId))
        return false;
    if (::kill(processId, SIGKILL) != 0)
        return false;
    while (IsProcessRunning(processId))
        QThread::msleep(10);
    return true;
}

bool RunProcessWithOutput(const std::string& application, const std::string& outputFile,
    const std::vector<std::string>& arguments, unsigned timeoutMs, bool /*hidden*/)
{
    const std::uint32_t start = GetTickCount();
    const QString fileName = QString::fromStdString(outputFile);
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
    }

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(fileName, QIODevice::Append);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QString::fromStdString(application), ToArguments(arguments));
    if (!process.waitForStarted())
        return false;

    while (!process.waitForFinished(10)) {
        if (process.state() == QProcess::NotRunning)
            break;
        // Unsigned difference: correct across the wrap of the tick counter.
        if (timeoutMs != 0 && GetTickCount() - start > timeoutMs) {
            TerminateProcessById(static_cast<int>(process.processId()));
            process.waitForFinished(-1);
            break;
        }
    }
    return true;
}

unsigned GetUsableCoreCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace Zelk::Utils
