// libFuzzer entry for the string readers; built with clang when ZELK_FUZZ is on.
#include "StringReadersFuzzTarget.h"

#include "zelk/utils/Log.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Failed reads log a line each; a folder that does not exist drops them.
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-fuzz-logs/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzStringReaders(data, size))
        std::abort();
    return 0;
}
