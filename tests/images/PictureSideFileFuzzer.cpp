// libFuzzer entry for the picture side-file reader; built with clang when ZELK_FUZZ is on.
#include "PictureSideFileFuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzPictureSideFile(data, size))
        std::abort();
    return 0;
}
