/*
 * Ties indentation to a scope's lifetime: construction pushes a level and destruction pops one.
 */
#include "zelk/meshlib/LoggingScope.h"

#include "zelk/meshlib/Logging.h"

namespace MeshLib {

LoggingScope::LoggingScope()
{
    Logging::PushIndentation();
}

LoggingScope::~LoggingScope()
{
    Logging::PopIndentation();
}

void LoggingScope::Pop()
{
    Logging::PopIndentation();
}

} // namespace MeshLib
