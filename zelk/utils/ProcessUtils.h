#pragma once

#include <string>
#include <vector>

namespace Zelk::Utils {

// Processes are started from a program and its arguments, each argument passed as it is; no shell
// ever parses them. `hidden` asks for no visible window; Linux programs open none unasked, so it
// changes nothing here.

// Starts the program detached from this one; writes its process id on success.
bool StartProcess(const std::string& application, int* processId, const std::vector<std::string>& arguments,
    bool hidden);

// True when a live process with this id exists; ended processes not yet collected by their parent
// count as gone.
bool IsProcessRunning(int processId);

// Kills the process, then waits, testing every 10 ms, until it is gone. False when it cannot be
// signalled (no such process, not ours, or an id that is not a single process).
bool TerminateProcessById(int processId);

// Runs the program with standard output and standard error both written to outputFile (created or
// truncated) and waits for it; a timeout other than 0 kills it after that many milliseconds.
// True once the process has ended; false when the file cannot be created or the program not started.
bool RunProcessWithOutput(const std::string& application, const std::string& outputFile,
    const std::vector<std::string>& arguments, unsigned timeoutMs, bool hidden);

// The cores this process may run on (its affinity, as taskset or a container sets it), at least 1.
// The machine's count can be far more, and threads beyond these only wait for one another.
unsigned GetUsableCoreCount();

} // namespace Zelk::Utils
