#pragma once

#include "zelk/math/Color.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Math {
struct GeometryObjectPoint;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;
class HistoryCommandFaceFlags;

// Region and consultation notes of a scene: creation as one undo step each, the choice of the
// region the brush paints, and the brush. GUI thread.

// A new region note under the smallest free number 0 to 254, with its header and body, dated
// year-month-day, with the given colour (useColour) or else the colour of the note with the largest
// number or, for the first note, the next object colour; it becomes the current region note and the
// pick tool becomes painting. Returns its number; empty, and nothing created, when all numbers are
// taken (0 is a number like any other).
std::optional<std::uint8_t> AddRegionNote(Geometry& scene, const std::wstring& header, const std::wstring& body,
    int year, int month, int day, bool useColour, const Color& colour);
// The same in the consultation-note map; the default colour still comes from the region notes.
std::optional<std::uint8_t> AddConsultationNote(Geometry& scene, const std::wstring& header,
    const std::wstring& body, int year, int month, int day, bool useColour, const Color& colour);
// Makes the region the one the brush paints and switches to painting; one undo step.
void SetCurrentRegionNote(Geometry& scene, int region);

// One stroke of the region-note brush: every dab paints the faces of the object under the point
// that have a corner closer than 1.5 to it; the whole stroke is one undo step when it ends.
class RegionNoteBrush {
public:
    explicit RegionNoteBrush(Geometry& scene);
    ~RegionNoteBrush();
    RegionNoteBrush(const RegionNoteBrush&) = delete;
    RegionNoteBrush& operator=(const RegionNoteBrush&) = delete;

    // False when the current region's note is hidden or no object lies under the point.
    bool AddRegionNotePoint(const Math::GeometryObjectPoint& point);
    // The mouse was released: the stroke becomes one undo step.
    void FinishStroke();
    // Drops the open stroke without an undo step: its objects are going away with the scene.
    void AbandonStroke();
    bool IsStrokeOpen() const { return m_stroke != nullptr; }

private:
    Geometry& m_scene;
    std::unique_ptr<History::HistorySet> m_stroke;
    std::map<GeometryObject*, HistoryCommandFaceFlags*> m_commands; // owned by m_stroke
};

} // namespace Zelk::Geometry
