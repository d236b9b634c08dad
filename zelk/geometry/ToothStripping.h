#pragma once

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

class Geometry;

// Stripping of a tooth side and a minimum distance to the neighbour: both change the jaw's arch
// curve and then seat every bracketed tooth again on it (moved from its old to its new frame).
// GUI thread.

// kind 1: the minimum distance from the tooth to its next neighbour (side ignored), only while the
// distance labels are filled; kind 2: the stripping of one side (1 or 2); any other kind seats the
// teeth again without changing the arch. One undo step.
void SetToothDistanceValue(Geometry& scene, int toothType, int kind, int side, float value);
// The stripping path on the arch curves, recorded into set (no undo with none); with commit the set
// goes to the history, the labels are measured again and the views hear of it.
void SetToothStrippingOnArch(
    Geometry& scene, int toothType, int kind, int side, float value, History::HistorySet* set, bool commit);
// Raises the spacing of the tooth farther from the midline in 0.1 mm steps (at most 500) until the
// two teeth (indices 0 to 31) are more than minimum apart. One undo step.
void SetMinimumToothDistanceOnArch(Geometry& scene, int fromIndex, int toIndex, float minimum);
// The minimum-distance path of the distance table: the first labelled pair whose left tooth has
// that type.
void SetMinimumDistance(Geometry& scene, int toothType, float minimum);

} // namespace Zelk::Geometry
