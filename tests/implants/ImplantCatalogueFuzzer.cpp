// libFuzzer entry for the implants catalogue reader and the implant built from it; built with clang
// when ZELK_FUZZ is on.
#include "ImplantCatalogueFuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzImplantCatalogue(data, size))
        std::abort();
    return 0;
}
