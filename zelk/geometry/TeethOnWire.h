#pragma once

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Math {
class Point;
class Vector;
}

namespace Zelk::Geometry {

class Geometry;

// Teeth on the wire: every used bracket gets a point and a direction on its jaw's wire, walking
// from the midline outwards at set arc distances, and, with the collision check, pushed along the
// wire until its tooth no longer meets the previous one. Geometry::PutOnWire launches it.

// The arrangement itself (job kind 5): computes the places into the scene's treatment state from
// the brackets as they are, changing nothing else, without OpenGL. Any thread while the scene
// stands still.
void ThreadPutOnWire(Geometry& scene);
// Writes the computed places into the brackets. GUI thread.
void ApplyWirePlacements(Geometry& scene);
// Degrees about +z from axis to the wire's direction at p1 + t (p2 - p1), averaged over 1.5 mm on
// each side (p0 the point before p1, p3 the one after p2): above 0 up to 360.
float GetWireTangentAngle(const Math::Point& p0, const Math::Point& p1, const Math::Point& p2,
    const Math::Point& p3, float t, const Math::Vector& axis);
// The brackets-on-wires display on or off, one undo step unless the caller gives a set. The first
// switch-on with an on-wire bracket among the teeth 11 to 17 arranges them with collision checks.
void SetBracketsOnWires(Geometry& scene, bool onWires, History::HistorySet* set);

} // namespace Zelk::Geometry
