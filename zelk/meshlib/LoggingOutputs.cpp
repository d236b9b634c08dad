#include "zelk/meshlib/LoggingOutputs.h"

#include "zelk/meshlib/StandardOutput.h"

#include <algorithm>

namespace MeshLib {

LoggingOutputs::LoggingOutputs()
{
    m_outputs.push_back(new StandardOutput);
}

LoggingOutputs::~LoggingOutputs()
{
    for (LoggingOutput* output : m_outputs)
        delete output;
    m_outputs.clear();
}

LoggingOutputs& LoggingOutputs::GetInstance()
{
    static LoggingOutputs instance;
    return instance;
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
    std::lock_guard<std::mutex> lock(m_mutex);
    for (LoggingOutput* output : m_outputs)
        output->Write(line);
}

} // namespace MeshLib
