#pragma once

#include <cstdint>

namespace Zelk::Geometry::GeometryMeasurements {

// Tooth-measurement ids by jaw; ids from 76 on belong to neither.
bool IsMaxillaToothMeasurement(std::uint32_t id);
bool IsMandibleToothMeasurement(std::uint32_t id);

// Neighbours along each jaw's chain 7..0, 8..15 (lower 23..16, 24..31): the first steps towards 7
// (23), the second towards 15 (31). 99999 past a chain end and for ids from 32 on.
std::uint32_t GetFirstArchNeighbour(std::uint32_t id);
std::uint32_t GetSecondArchNeighbour(std::uint32_t id);

} // namespace Zelk::Geometry::GeometryMeasurements
