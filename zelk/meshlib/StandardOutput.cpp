/*
 * Prints each line and flushes it at once through std::endl.
 */
#include "zelk/meshlib/StandardOutput.h"

#include <iostream>

namespace MeshLib {

void StandardOutput::Write(const std::string& line)
{
    std::cout << line << std::endl;
}

} // namespace MeshLib
