/*
 * Keeps the list of log sinks and sends each line to them in the order they were added, under one
 * mutex shared with adding and removing.
 */
#include "zelk/meshlib/LoggingOutputs.h"

#include "zelk/meshlib/StandardOutput.h"

#include <algorithm>
#include <atomic>

namespace MeshLib {

namespace {

// Trivially destructible, so destructors of other statics can still read it at exit.
std::atomic<bool> g_destroyed{false};
LoggingOutputs* g_instance = nullptr;

} // namespace

LoggingOutputs::LoggingOutputs()
{
    m_outputs.push_back(new StandardOutput);
}

LoggingOutputs::~LoggingOutputs()
{
    // Only the end of the process-wide list stops logging; a separately made list just deletes its
    // own sinks.
    if (this == g_instance)
        g_destroyed = true;
    for (LoggingOutput* output : m_outputs)
        delete output;
    m_outputs.clear();
}

LoggingOutputs& LoggingOutputs::GetInstance()
{
    static LoggingOutputs instance;
    // A static initializer runs once, even when several threads arrive first together.
    static const bool registered = (g_instance = &instance, true);
    (void)registered;
    return instance;
}

bool LoggingOutputs::IsAvailable()
{
    return !g_destroyed;
}

void LoggingOutputs::AddOutput(LoggingOutput* output)
{
    if (!output)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outputs.push_back(output);
}

bool LoggingOutputs::RemoveOutput(LoggingOutput* output)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::find(m_outputs.begin(), m_outputs.end(), output);
    if (it == m_outputs.end())
        return false;
    m_outputs.erase(it);
    return true;
}

void LoggingOutputs::WriteLine(const std::string& line)
{
    // Held during the writes, so lines do not interleave, and a sink must not log from Write,
    // which would lock this mutex again.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (LoggingOutput* output : m_outputs)
        output->Write(line);
}

} // namespace MeshLib
