#pragma once

#include <cstdint>

namespace Zelk::History {
class HistorySet;
} // namespace Zelk::History

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

// The painted note regions on the scene's meshes (RegionPaint.cpp).
namespace Zelk::Geometry::RegionPaint {

// Every face painted into the region loses its paint, each object's faces recorded by one command
// of set. True when a face was unpainted.
bool UnpaintRegion(Geometry& scene, std::uint8_t region, History::HistorySet& set);
// Unpaints a region that has a note, keeping the note: one undo step, and notifications, only when
// something was painted. Regions without a note are left alone.
void ClearRegion(Geometry& scene, std::uint8_t region);

} // namespace Zelk::Geometry::RegionPaint
