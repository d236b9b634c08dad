#pragma once

#include "zelk/math/GeometryObjectPoint.h"

#include <QString>

namespace Zelk::Brackets {
class ToothBracket;
} // namespace Zelk::Brackets
namespace Zelk::History {
class HistorySet;
} // namespace Zelk::History

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

// Picks into the tooth measurements and tooth contours, and the PAR-index contact segments derived
// from the tooth widths (GeometryToothMeasurementPicks.cpp).
namespace Zelk::Geometry::GeometryMeasurements {

// Tool 15: the active tooth measurement takes the point, made on first use; the PAR segments follow
// in the same undo step. With the brackets tab's tooth-measurement toggle on, a tooth width's point
// also goes to the tooth's bracket record. A width's point off its cut crown (on a neighbour or the
// gum) is refused.
bool AddToothMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point);
// Why a tooth width's point was refused, in the program's language, naming the tooth by its number:
// it lies on another object than the tooth's crown (in the IPA tab's alignment mode, for its
// bracket). Empty when it is not refused for that. The box says which point to take next and from
// which view, so the click after it takes the point the round is waiting for.
QString RefusedToothPointMessage(Geometry& scene, const Math::GeometryObjectPoint& point);
// A tooth measurement's click that met no surface of the model: the tooth, the point to take next
// and its view. Empty when no tooth measurement takes the clicks.
QString MissedToothPointMessage(Geometry& scene);
// After a taken point: the alignment mode's round for the chosen tooth is complete but its bracket
// could not be seated (no library, no contact for its back, or the cut across the crown shorter than
// its distance to the edge, said with both lengths), in the program's language naming the tooth by
// its number. Empty otherwise.
QString UnseatedBracketMessage(Geometry& scene);
// A used bracket left unseated because the cut across its crown runs out before the distance to
// the edge asked (mm), naming the tooth, both lengths and what to do, with the views to click its
// gingival edge from; empty otherwise.
QString BracketBeyondCutMessage(const Brackets::ToothBracket& bracket, float distance);
// The contact segment under segmentId between the nearest end points of two complete tooth widths.
// A segment is brought up to date when a width was measured again; records into set.
void CalculateParIndexSegmentFromTeethMeasurements(
    Geometry& scene, int firstId, int secondId, int segmentId, History::HistorySet* set);
// All 22 contact segments, while the setting "CreateParIndexSegments" is on.
void CalculateParIndexSegments(Geometry& scene, History::HistorySet* set);
// Tool 23: the point joins the contour of the active contour tooth, started when the tooth has none;
// a point on the other jaw is refused.
bool AddToothContourPoint(Geometry& scene, const Math::GeometryObjectPoint& point);

} // namespace Zelk::Geometry::GeometryMeasurements
