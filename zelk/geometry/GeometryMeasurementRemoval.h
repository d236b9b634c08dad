#pragma once

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

// Removing a scene's measurements, custom planes and guide lines, and the sections through the
// overjet and overbite measurements (GeometryMeasurementRemoval.cpp). Each operation that changes
// something is one undo step; a removed item is kept by its undo command, which puts it back at its
// old place in its list.
namespace Zelk::Geometry::GeometryMeasurements {

// The selected measurement; nothing when the selected index is outside the list. The selection
// goes back to 0.
void RemoveSelectedMeasurement(Geometry& scene);
// Every visible measurement; the hidden ones stay in their order.
void RemoveVisibleMeasurements(Geometry& scene);
// The selected custom plane, and every visible one. Measurements that refer to a removed plane
// keep its last world plane.
void RemoveSelectedPlane(Geometry& scene);
void RemoveVisiblePlanes(Geometry& scene);
// False for an index outside the list.
bool RemoveGuide(Geometry& scene, int index);
void RemoveVisibleGuides(Geometry& scene);

// The section through point 0 of the selected measurement when it is an overjet or overbite: the
// earlier cuts are undone, the view turns to look across the jaw and the scene is cut by the plane
// x = const through the point where it lies now. Nothing for other kinds or a missing point.
void ShowMeasurementSection(Geometry& scene);
// The same for the n-th overbite (overjet) measurement of the list, counted from 0, which also
// becomes the selected measurement; nothing when there are not that many.
void ShowOverbiteSection(Geometry& scene, int n);
void ShowOverjetSection(Geometry& scene, int n);

} // namespace Zelk::Geometry::GeometryMeasurements
