// libFuzzer entry for the library archive reader; built with clang when ZELK_FUZZ is on.
#include "ArchiveReaderFuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzArchiveReader(data, size))
        std::abort();
    return 0;
}
