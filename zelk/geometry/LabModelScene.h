#pragma once

#include <string>

namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Geometry {

class Geometry;
struct LabModel;

// Builds the scene's objects from a read laboratory model: one GeometryObject per model object,
// adopted by the scene, with its mesh arrays and face marks, type code, name, colour, visibility (also
// saved), jaw flag, the inverse of the scene's global matrix as its matrix, normals, limits and local
// axes, and the pivot of pivot mode 0 the file gives. The scene takes the file's name, model state,
// X-ray placements and modification counter, the laboratory's brackets and motion appliances, and,
// when the file's digest matched, the scene's state digest as its reference.
void AddLabModelToScene(const LabModel& model, Geometry& scene);

// The region notes (under the numbers the faces carry), pictures, attached files, texts and IPA
// value of the model join the scene without undo; AddLabModelToScene ends with it.
void AddLabModelRecordsToScene(const LabModel& model, Geometry& scene);

// The study-model objects (type codes below 0x20000) that source owns move into target, whose own
// study-model objects are released; comparison objects stay. Without undo.
void ReplaceSceneModelObjects(Geometry& target, Geometry& source);

// Reads the file into a temporary scene and only then replaces target's model objects with it, as one
// undo step; a file that fails to read leaves target as it was.
bool ReplaceSceneModelFromFile(const std::wstring& path, Geometry& target, Utils::Progress* progress);

} // namespace Zelk::Geometry
