#include "zelk/geometry/GeometryMeasurements.h"

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

constexpr std::uint32_t kNone = 99999;

bool In(std::uint32_t id, std::uint32_t first, std::uint32_t last)
{
    return id >= first && id <= last;
}

} // namespace

bool IsMaxillaToothMeasurement(std::uint32_t id)
{
    return In(id, 0, 15) || In(id, 32, 37) || id == 44 || id == 45 || id == 48 || id == 49 || In(id, 53, 64);
}

bool IsMandibleToothMeasurement(std::uint32_t id)
{
    return In(id, 16, 31) || In(id, 38, 43) || id == 46 || id == 47 || In(id, 50, 52) || In(id, 65, 75);
}

std::uint32_t GetFirstArchNeighbour(std::uint32_t id)
{
    if (id >= 32)
        return kNone;
    const std::uint32_t base = id & 16u;
    const std::uint32_t position = id - base;
    if (position <= 6)
        return id + 1;
    if (position == 7)
        return kNone;
    if (position == 8)
        return base;
    return id - 1;
}

std::uint32_t GetSecondArchNeighbour(std::uint32_t id)
{
    if (id >= 32)
        return kNone;
    const std::uint32_t base = id & 16u;
    const std::uint32_t position = id - base;
    if (position == 0)
        return base + 8;
    if (position <= 7)
        return id - 1;
    if (position <= 14)
        return id + 1;
    return kNone;
}

} // namespace Zelk::Geometry::GeometryMeasurements
