/*
 * Turns floating-point numbers into text with std::to_chars, which ignores the locale.
 */
#include "zelk/meshlib/FileNumbers.h"

#include <charconv>

namespace MeshLib {
namespace FileNumbers {

std::string FormatGeneral(double value, int digits)
{
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
    return std::string(buffer, result.ptr);
}

std::string FormatExact(float value)
{
    char buffer[64];
    // Staying in float matters: 0.1f gives 0.1, but widened to double it would give
    // 0.10000000149011612.
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatExact(double value)
{
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace FileNumbers
} // namespace MeshLib
