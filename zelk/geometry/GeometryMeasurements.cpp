/*
 * Sorts tooth-measurement ids by jaw using fixed ranges and steps from one tooth to the next along
 * its arch, without reading or changing a scene.
 */
#include "zelk/geometry/GeometryMeasurements.h"

#include "zelk/math/ArchOrder.h"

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
    // This set and the one for the lower jaw do not overlap and together cover 0 to 75, so an id
    // moved between them must be changed in both.
    return In(id, 0, 15) || In(id, 32, 37) || id == 44 || id == 45 || id == 48 || id == 49 || In(id, 53, 64);
}

bool IsMandibleToothMeasurement(std::uint32_t id)
{
    return In(id, 16, 31) || In(id, 38, 43) || id == 46 || id == 47 || In(id, 50, 52) || In(id, 65, 75);
}

std::uint32_t GetFirstArchNeighbour(std::uint32_t id)
{
    // Above toward 18, below toward 38.
    const int index = id < 32 ? static_cast<int>(id) : -1;
    // The direction flips at 16 because the lower ids run the other way; an index of -1 stands for
    // an id that is no tooth.
    const int next = Math::ArchNeighbour(index, index < 16 ? -1 : 1);
    return next < 0 ? kNone : static_cast<std::uint32_t>(next);
}

std::uint32_t GetSecondArchNeighbour(std::uint32_t id)
{
    // Above toward 28, below toward 48.
    const int index = id < 32 ? static_cast<int>(id) : -1;
    const int next = Math::ArchNeighbour(index, index < 16 ? 1 : -1);
    return next < 0 ? kNone : static_cast<std::uint32_t>(next);
}

} // namespace Zelk::Geometry::GeometryMeasurements
