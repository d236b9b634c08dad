// libFuzzer entry for the tooth-palette reader; built with clang when ZELK_FUZZ is on.
#include "ToothPaletteFuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzToothPalette(data, size))
        std::abort();
    return 0;
}
