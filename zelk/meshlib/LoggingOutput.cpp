/*
 * Defines the virtual destructor that lets sinks be deleted through this base.
 */
#include "zelk/meshlib/LoggingOutput.h"

namespace MeshLib {

LoggingOutput::~LoggingOutput() = default;

} // namespace MeshLib
