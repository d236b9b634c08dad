#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Reads the bytes as an interview template; false only when a promise broke: a refused file
// without a reason, or a read template that saves to a file reading back to other questions.
bool FuzzInterviewTemplate(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
