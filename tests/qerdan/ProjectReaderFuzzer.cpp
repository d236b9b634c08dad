// libFuzzer entry for the project file reader; built with clang when ZELK_FUZZ is on.
#include "ProjectReaderFuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzProjectReader(data, size))
        std::abort();
    return 0;
}
