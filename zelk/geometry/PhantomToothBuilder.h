#pragma once

#include <string>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

class Geometry;

// Where a phantom tooth's mesh comes from: the tooth's stored model, the stored cuboid, or the
// same tooth of the other side mirrored.
enum class PhantomSource { Model, Cuboid, Mirrored };

// The tooth numbers beside a tooth along its arch (FDI number, + 256 below): first towards 18 or
// 38, second towards 28 or 48; -1 past the arch's end.
int FirstPhantomNeighbour(int toothNumber);
int SecondPhantomNeighbour(int toothNumber);

// Adds the phantom of the tooth (FDI number, + 256 below) to the scene, everything recorded into
// set: the model "<toothNumber>.stl" or "cuboid.stl" of modelFolder imported as that tooth under
// modelName, or, for Mirrored, the other side's tooth mirrored under mirrorName with its bracket
// points. A cuboid is turned along the arch by the neighbours and gets bracket points on its box.
// The tooth's type code must be free. False, with nothing made, when the model cannot be read or
// the mirror tooth is missing; the caller notifies.
bool AddPhantomTooth(Geometry& scene, int toothNumber, PhantomSource source, const std::wstring& modelFolder,
    const std::wstring& modelName, const std::wstring& mirrorName, History::HistorySet* set);

} // namespace Zelk::Geometry
