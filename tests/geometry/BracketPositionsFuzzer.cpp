// libFuzzer entry for the bracket-position file reader; built with clang when ZELK_FUZZ is on.
#include "BracketPositionsFuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzBracketPositionsReader(data, size))
        std::abort();
    return 0;
}
