#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace MeshLib {

class LoggingOutput;

// The process-wide list of log sinks; owns them. Starts with one StandardOutput.
class LoggingOutputs {
public:
    LoggingOutputs();
    virtual ~LoggingOutputs();
    LoggingOutputs(const LoggingOutputs&) = delete;
    LoggingOutputs& operator=(const LoggingOutputs&) = delete;

    static LoggingOutputs& GetInstance();
    // False once the process-wide list has been destroyed at exit; later lines are dropped.
    static bool IsAvailable();

    // Takes ownership. Meant for tests and tools that want the lines elsewhere too.
    void AddOutput(LoggingOutput* output);
    // Gives ownership back to the caller; false when the sink is not registered.
    bool RemoveOutput(LoggingOutput* output);
    void WriteLine(const std::string& line);

private:
    // Guards m_outputs so that registering a sink never races a writing thread.
    std::mutex m_mutex;
    std::vector<LoggingOutput*> m_outputs;
};

} // namespace MeshLib
