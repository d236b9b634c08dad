// libFuzzer entry for the string readers; built with clang when ZELK_FUZZ is on.
#include "StringReadersFuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzStringReaders(data, size))
        std::abort();
    return 0;
}
