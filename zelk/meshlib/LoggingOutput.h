#pragma once

#include <string>

namespace MeshLib {

// A destination of the mesh library's log lines.
class LoggingOutput {
public:
    virtual ~LoggingOutput();
    // Receives one finished line without a line end; runs on the logging thread.
    virtual void Write(const std::string& line) = 0;
};

} // namespace MeshLib
