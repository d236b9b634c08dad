#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <memory>
#include <string>

namespace Zelk::History {
class HistorySet;
} // namespace Zelk::History

namespace Zelk::Measurements {
struct GuideLine;
} // namespace Zelk::Measurements

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

// Edits, picking, texts and drawing of a scene's guide lines (GeometryGuideLines.cpp). An undoable
// edit records the whole line first as an undo step of its own; the line's points live on their
// objects, so every use takes their world positions from the objects' present matrices.
namespace Zelk::Geometry::GeometryGuideLines {

using GuideLinePtr = std::shared_ptr<Measurements::GuideLine>;

// The first point, or the second of a line that has only its first; a complete line starts over
// with the point. A second point where the first lies now is refused with a log line: a line
// without length has no direction. Otherwise one undo step, true.
bool AddPoint(Geometry& scene, const GuideLinePtr& line, const Math::GeometryObjectPoint& point);
// Stores point 0 or 1 and shows the line; no undo. Other indices are ignored.
void SetPoint(Geometry& scene, Measurements::GuideLine& line, int index, const Math::GeometryObjectPoint& point);
void SetVisible(Geometry& scene, const GuideLinePtr& line, bool visible);
void SetName(Geometry& scene, const GuideLinePtr& line, const std::wstring& name);
// World position of a defined point 0 or 1.
bool GetDefiningPoint(const Geometry& scene, const Measurements::GuideLine& line, int index, Math::Point& out);
// Index of the defined point on a visible object whose screen position (x, y only) lies within 0.01
// of the cursor, or -1.
int PickPoint(Geometry& scene, const GuideLinePtr& line, float x, float y, const Math::Matrix& view);
// PickPoint for a press: a hit starts an undo step, so the drag that follows is undone as one.
int GrabPoint(Geometry& scene, const GuideLinePtr& line, float x, float y, const Math::Matrix& view);
// A point on the drawn line (its points extended by 50 mm each way) under the cursor, nearer than
// depth: depth and out take it (out on no object). False when the line is hidden, incomplete, on
// hidden objects only, off the cursor or behind depth; then nothing changes.
bool PickOnLine(const Geometry& scene, const Measurements::GuideLine& line, double x, double y, float& depth,
    const Math::Matrix& view, Math::GeometryObjectPoint& out);
// The name, then the line's angle to each shown plane of the reference grid ("\n XY: ", "\n YZ: ",
// "\n ZX: ") with two decimals; 0 for an incomplete line.
std::wstring GetDescription(const Geometry& scene, const Measurements::GuideLine& line);
// Binds the points to new jaw objects after the jaws were replaced; records into set only.
void ReassignJawObjects(Geometry& scene, const GuideLinePtr& line, int lowerJawType, int upperJawType,
    History::HistorySet* set);
// The guide tool: the first incomplete line takes the point; otherwise a new line named "Guide"
// starts with it, as one undo step.
void AddGuideLinePoint(Geometry& scene, const Math::GeometryObjectPoint& point);
// Green, extended 50 mm past both points, faint through the model and solid where seen; nothing for
// a hidden line or one whose points all lie on hidden objects. GUI thread, context current.
void Paint(const Geometry& scene, const Measurements::GuideLine& line);

} // namespace Zelk::Geometry::GeometryGuideLines
