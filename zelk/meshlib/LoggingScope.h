#pragma once

namespace MeshLib {

// Indents the calling thread's log lines by two more spaces while it lives.
class LoggingScope {
public:
    LoggingScope();
    ~LoggingScope();
    LoggingScope(const LoggingScope&) = delete;
    LoggingScope& operator=(const LoggingScope&) = delete;

    // Pops one level; the base level 0 is never removed.
    static void Pop();
};

} // namespace MeshLib
