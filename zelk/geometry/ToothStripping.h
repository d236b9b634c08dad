#pragma once

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Geometry {

class Geometry;

// Stripping of a tooth side and a minimum distance to the neighbour: both change the jaw's arch
// curve and then seat every bracketed tooth again on it (moved from its old to its new frame).
// GUI thread.

// What a right click on the tooth distances reaches: kind 1 the distance label of a contact (the
// tooth its distance is kept under), kind 2 a tooth of an arch; kind 0 nothing, with the none type.
struct ToothDistanceHit {
    int toothType;
    int kind = 0;
};
// The distance labels and arches show while the curves are shown, outside the contour tab too
// when asked.
bool AreToothDistancesShown(const Geometry& scene);
// x, y normalised; view as the scene's other picks take it.
ToothDistanceHit PickToothDistance(const Geometry& scene, float x, float y, const Math::Matrix& view);
// kind 1: the distance of the contact that begins at the tooth; kind 2: the stripping of the side
// (1 or 2) on its jaw's arch curve; 0 when there is none.
float GetToothDistanceValue(const Geometry& scene, int toothType, int kind, int side);
// The side a tooth's distal (or mesial) stripping is kept under: distal is 1 in the second and
// fourth quadrants, 2 in the others.
int GetStrippingSide(int toothType, bool distal);

// Both paths act on the 3D (force-vector) arch instead of the arch curves while it is complete.
// kind 1: the minimum distance from the tooth to its next neighbour (side ignored), only while the
// distance labels are filled; kind 2: the stripping of one side (1 or 2); any other kind seats the
// teeth again without changing the arch. One undo step.
void SetToothDistanceValue(Geometry& scene, int toothType, int kind, int side, float value);
// The stripping path on the arch curves, recorded into set (no undo with none); with commit the set
// goes to the history, the labels are measured again and the views hear of it.
void SetToothStrippingOnArch(
    Geometry& scene, int toothType, int kind, int side, float value, History::HistorySet* set, bool commit);
// The stripping path on the 3D arch; its own undo step.
void SetToothStrippingOn3DArch(Geometry& scene, int toothType, int kind, int side, float value);
// Raises the spacing of the tooth farther from the midline in 0.1 mm steps (at most 500) until the
// two teeth (indices 0 to 31) are more than minimum apart. One undo step.
void SetMinimumToothDistanceOnArch(Geometry& scene, int fromIndex, int toIndex, float minimum);
// The same on the 3D arch, where every raise is recorded.
void SetMinimumToothDistanceOn3DArch(Geometry& scene, int fromIndex, int toIndex, float minimum);
// The minimum-distance path of the distance table: the first labelled pair whose left tooth has
// that type.
void SetMinimumDistance(Geometry& scene, int toothType, float minimum);

} // namespace Zelk::Geometry
