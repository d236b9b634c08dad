// libFuzzer entry for the analysis definition reader; built with clang when ZELK_FUZZ is on.
#include "DefinitionReaderFuzzTarget.h"

#include "zelk/utils/Log.h"

#include <QCoreApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    // Invalid elements log a line each; a folder that does not exist drops them.
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-fuzz-logs/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzDefinitionReader(data, size))
        std::abort();
    return 0;
}
