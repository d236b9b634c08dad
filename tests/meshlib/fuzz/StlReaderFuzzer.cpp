// libFuzzer entry for one mesh file reader; built with clang when ZELK_FUZZ is on.
#include "meshlib/fuzz/MeshReadersFuzzTarget.h"

#include "zelk/meshlib/Logging.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Refused files log errors; keep the run quiet.
    MeshLib::SetLoggingLevel(5);
    if (!MeshLibTest::FuzzStlReader(data, size))
        std::abort();
    return 0;
}
