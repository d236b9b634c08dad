#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"

#include <memory>
#include <string>

namespace Zelk::History {
class HistorySet;
} // namespace Zelk::History

namespace Zelk::Math {
class Plane;
} // namespace Zelk::Math

namespace Zelk::Measurements {
class CustomPlane;
} // namespace Zelk::Measurements

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

// Edits of a scene's custom planes. Each undoable edit records the plane's whole state, into the
// given set or as an undo step of its own, and tells the scene (GeometryCustomPlanesEdits.cpp).
namespace Zelk::Geometry::GeometryCustomPlanes {

enum class ProjectionRole { Measurements, MaxillaTeeth, MandibleTeeth };

// Offers a picked point: the first missing point takes it (a one-point plane only its first); false
// when the plane needs no more points, and with a log line for a third point on the line of the
// first two; then nothing is recorded.
bool AddPoint(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane,
    const Math::GeometryObjectPoint& point, History::HistorySet* set);
// Stores point index 0..2 and shows the plane; no undo. Other indices are ignored.
void SetPoint(Geometry& scene, Measurements::CustomPlane& plane, int index, const Math::GeometryObjectPoint& point);
// The first move of a drag of a defining point: an undo step, then SetPoint (a later move is SetPoint).
void MovePoint(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, int index,
    const Math::GeometryObjectPoint& point);
// Index of the first defining point on a visible object whose screen position (x, y only) lies within
// 0.01 of the cursor; -1 when none or the plane is hidden.
int PickPoint(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, float x, float y,
    const Math::Matrix& view);
// PickPoint for a press: a hit starts an undo step, so the drag that follows is undone as one.
int GrabPoint(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, float x, float y,
    const Math::Matrix& view);
void SetVisible(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, bool visible);
void SetName(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, const std::wstring& name);
// Without a set the change is one undo step of its own and the lists and views are refreshed.
void SetProjectionRole(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, ProjectionRole role,
    bool value, History::HistorySet* set);
// Each plane holds each role exactly when it is the chosen plane of that role (index into the scene's
// list, -1 for none); one undo step for all changes, none when nothing changes.
void SetProjectionPlanes(Geometry& scene, int measurements, int maxillaTeeth, int mandibleTeeth);
// Binds the defining points to new jaw objects after the jaws were replaced; no notification.
void ReassignJawObjects(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, int lowerJawType,
    int upperJawType, History::HistorySet* set);

// The turn of the scene's global matrix alone, rebuilt from its angles so no translation or scale
// enters: the frame of the scene axes that the one-point planes and the plane surfaces follow.
Math::Matrix GetSceneRotation(const Math::Matrix& global);
// Axis 0, 1 or 2 of that frame.
Math::Vector GetSceneAxis(const Math::Matrix& rotation, int axis);
// Where the plane crosses the box of the eight corners (ordered as BoundingBox::GetCorners): the
// corners of the box face that most faces the plane, each moved along that face's normal onto the
// plane.
void GetPlaneQuad(const Math::Point corners[8], const Math::Plane& plane, Math::Point quad[4]);
// Draws the quad from both sides in the current colour.
void DrawQuad(const Math::Point quad[4]);
// The plane's picked points and the lines between them, faintly through the model and solidly where
// nothing hides them, and its surface inside a 160 mm cube about the scene origin; nothing for a
// hidden plane. GUI thread, the view's context current (GeometryCustomPlanePaint.cpp).
void Paint(const Geometry& scene, const Measurements::CustomPlane& plane, bool active);

} // namespace Zelk::Geometry::GeometryCustomPlanes
