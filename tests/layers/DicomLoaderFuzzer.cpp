// libFuzzer entry for the DICOM reader with its pixel decoders; built with clang when ZELK_FUZZ is on.
#include "zelk/layers/DicomLoader.h"
#include "zelk/utils/Log.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Failed reads log a line each; a folder that does not exist drops them.
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-fuzz-logs/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Zelk::Layers::DicomLoader header;
    header.LoadBuffer(data, size, true);
    Zelk::Layers::DicomLoader whole;
    whole.LoadBuffer(data, size, false);
    return 0;
}
