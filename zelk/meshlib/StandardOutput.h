#pragma once

#include "zelk/meshlib/LoggingOutput.h"

namespace MeshLib {

// Writes each log line to the process's standard output.
class StandardOutput : public LoggingOutput {
public:
    void Write(const std::string& line) override;
};

} // namespace MeshLib
