// libFuzzer entry for the analysis definition reader; built with clang when ZELK_FUZZ is on.
#include "DefinitionReaderFuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzDefinitionReader(data, size))
        std::abort();
    return 0;
}
