// libFuzzer entry for the laboratory model file reader; built with clang when ZELK_FUZZ is on.
#include "LabModelReaderFuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzLabModelReader(data, size))
        std::abort();
    return 0;
}
