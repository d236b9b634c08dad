#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Loads the parts of the input (tests/support/FuzzFiles.h) as the files of one folder, the first the
// chosen one, as a series; false when the loader broke a promise: a refusal without its reason, or a
// volume whose layers are not the size it gives or whose slices lie where no scanner puts them.
bool FuzzDicomSeries(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
