/*
 * Captures log lines in memory for the lifetime of an object: the constructor sets the logging
 * level and registers a sink, and the destructor undoes both. Level and outputs are shared by the
 * whole library, so nested captures must end in reverse order, as scoped objects do.
 */
#pragma once

#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/LoggingOutput.h"
#include "zelk/meshlib/LoggingOutputs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace MeshLibTest {

// Collects the mesh library's log lines while it lives, optionally at a lower threshold.
class LogCapture {
public:
    // The old level is read in the initialiser, before the body overwrites it. The default of 4
    // lets errors through but not warnings.
    explicit LogCapture(int level = 4) : m_previousLevel(MeshLib::GetLoggingLevel())
    {
        MeshLib::SetLoggingLevel(level);
        m_sink = new Sink(m_lines);
        MeshLib::LoggingOutputs::GetInstance().AddOutput(m_sink);
    }
    ~LogCapture()
    {
        // The sink writes into m_lines, so it must be unregistered before that member is
        // destroyed. It is deleted only if RemoveOutput reports that it was removed.
        if (MeshLib::LoggingOutputs::GetInstance().RemoveOutput(m_sink))
            delete m_sink;
        MeshLib::SetLoggingLevel(m_previousLevel);
    }
    // A copy would unregister and delete the same sink a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Contains(const std::string& text) const
    {
        return std::any_of(m_lines.begin(), m_lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

private:
    class Sink : public MeshLib::LoggingOutput {
    public:
        explicit Sink(std::vector<std::string>& lines) : m_lines(lines) {}
        void Write(const std::string& line) override { m_lines.push_back(line); }

    private:
        std::vector<std::string>& m_lines;
    };

    int m_previousLevel;
    Sink* m_sink;
    std::vector<std::string> m_lines;
};

} // namespace MeshLibTest
