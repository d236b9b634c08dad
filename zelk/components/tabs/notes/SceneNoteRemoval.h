#pragma once

#include <cstdint>

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::Notes {
struct RegionNote;
}
namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// The notes tab's operations on a scene's region and consultation notes (SceneNoteRemoval.cpp).
namespace SceneNoteRemoval {

// The smallest consultation-note key not in use, 0 to 254 (255 never); false, key 0, when all are.
bool GetFreeConsultationNoteKey(const Geometry::Geometry& scene, std::uint8_t& key);
// The consultation note with that key, or null.
Notes::RegionNote* FindConsultationNote(Geometry::Geometry& scene, std::uint8_t key);
// Removes the note of the region as one undo step: the panes of the study's custom view that show
// it show none afterwards. Nothing without such a note.
void RemoveRegionNote(Geometry::Geometry& scene, std::uint8_t region, Studies::Study* study);
// The same for a consultation note.
void RemoveConsultationNote(Geometry::Geometry& scene, std::uint8_t key, Studies::Study* study);

} // namespace SceneNoteRemoval

} // namespace Zelk::Components
