#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Zelk::History {
class HistoryCommand;
class HistorySet;
} // namespace Zelk::History

namespace Zelk::Measurements {
class Measurement;
struct MeasurementPoint;
} // namespace Zelk::Measurements

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

// Edits of a scene's measurements (GeometryMeasurementEdits.cpp, GeometryMeasurementOcclusion.cpp).
// An undoable edit records the measurement's whole record first, into the given set or as an undo
// step of its own; point-to-line measurements record nothing. After a change the scene hears
// modified, components changed and, for point-to-PTP measurements, geometry changed, for the others
// repaint. Point indices outside the kind's points are ignored.
namespace Zelk::Geometry::GeometryMeasurements {

using MeasurementPtr = std::shared_ptr<Measurements::Measurement>;

// World position of a picked point; false for a missing point and for point-to-PTP measurements,
// whose one point only counts against its reference line.
bool GetPointPosition(const Geometry& scene, const Measurements::Measurement& measurement, int index, Math::Point& out);
// The stored position on its object of a picked point of a point-to-point measurement.
bool GetObjectPoint(const Measurements::Measurement& measurement, int index, Math::Point& out);

// Into the caller's set when one is given, so several edits of one action are one undo step.
void SetVisible(Geometry& scene, const MeasurementPtr& measurement, bool visible, History::HistorySet* set = nullptr);
// Nothing for the same text.
void SetName(Geometry& scene, const MeasurementPtr& measurement, const std::wstring& name);
// Marks the measurement as not measurable: every point is cleared. A skipped point-to-point
// measurement refreshes the lists and views only when it is part of a caller's set. Skipping a
// plane-to-plane measurement is for good and records no undo step.
void Skip(Geometry& scene, const MeasurementPtr& measurement, History::HistorySet* set);
// Every point counts as not picked again; the positions stay.
void ResetPoints(Geometry& scene, const MeasurementPtr& measurement, History::HistorySet* set);
// Stores a point and shows the measurement; no undo. An occlusion measurement takes the point as its
// start and searches the opposite point again.
void SetPoint(Geometry& scene, const MeasurementPtr& measurement, int index, const Math::GeometryObjectPoint& point);
// The first move of a drag of a point: an undo step, then SetPoint (a later move is SetPoint).
void MovePoint(Geometry& scene, const MeasurementPtr& measurement, int index, const Math::GeometryObjectPoint& point);
// The first of count points that is defined, on a shown object and drawn within 0.01 of (x, y) in
// the view's screen coordinates; -1 when none is. Measurements, custom planes and guide lines pick
// their points by it.
int FindPointNear(const Geometry& scene, const Measurements::MeasurementPoint* points, std::size_t count, float x,
    float y, const Math::Matrix& view);
// Index of the first picked point on a visible object whose screen position (x, y only) lies within
// 0.01 of the cursor; -1 when none or the measurement is hidden.
int PickPoint(Geometry& scene, const MeasurementPtr& measurement, float x, float y, const Math::Matrix& view);
// PickPoint for a press: a hit starts an undo step, so the drag that follows is undone as one.
int GrabPoint(Geometry& scene, const MeasurementPtr& measurement, float x, float y, const Math::Matrix& view);
// Offers a picked point: the next missing point takes it, a complete measurement starts over with
// it, a one-point measurement replaces its point, a polyline appends it. The first point of an
// overjet or overbite also cuts the scene across the jaw through the point's world position and
// turns the view to the section, in the same undo step. Without a set the change is an undo step of
// its own. False when the kind takes no point this way (a point-to-line measurement with its first
// and third point but not its second, a point-to-plane measurement that has its point, a
// plane-to-plane measurement) and, with a log line, for an angle point on the vertex.
bool AddPoint(Geometry& scene, const MeasurementPtr& measurement, const Math::GeometryObjectPoint& point,
    History::HistorySet* set);
// AddPoint for a measurement that is only worked with, never shown to the user as an edit: no undo.
bool AddPointNoHistory(Geometry& scene, const MeasurementPtr& measurement, const Math::GeometryObjectPoint& point);
// Binds the points to new jaw objects after the jaws were replaced; no notification.
void ReassignJawObjects(Geometry& scene, const MeasurementPtr& measurement, int lowerJawType, int upperJawType,
    History::HistorySet* set);
// Puts the two points of a point-to-point or the line points of a point-to-line measurement on the
// given objects (the element index cleared); no notification.
void SetObjectTypes(Geometry& scene, const MeasurementPtr& measurement, int type0, int type1, History::HistorySet* set);

// For an occlusion measurement (point-to-point of kind 4): point index becomes the start and the
// second point is where a vertical ray from it towards the other jaw meets the nearest opposing
// object; not picked when nothing is met.
void UpdateOcclusionMeasurement(Geometry& scene, Measurements::Measurement& measurement, int index);

// Appends a measurement to the scene's list and selects it, as one undo step with the selection.
void AddMeasurement(Geometry& scene, const MeasurementPtr& measurement, History::HistorySet* set);
// The undo command of the measurement's class that keeps it while it is out of the list; made while
// the measurement is still in the list, so undo puts it back at that place.
History::HistoryCommand* MakeRemovalCommand(Geometry& scene, History::HistorySet* set, const MeasurementPtr& measurement);
// Takes the measurement at index out of the list, as one undo step with the selection; false for an
// index outside the list.
bool RemoveMeasurement(Geometry& scene, int index, History::HistorySet* set);
// The pick tool of point-to-point measurements: the first measurement of the list still missing a
// point takes the picked point; otherwise a new one named "Point to point" starts with it.
// Always true: the point is taken.
bool AddPointToPointMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point);
// The pick tools of segment and segment area measurements: the first measurement of the class whose
// point input is still open takes the picked point; otherwise a new one named "Segment" or
// "Segment Area" (kind 1) starts with it.
bool AddSegmentMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point, bool area);

// Draws a measurement in the colours of the settings, brighter when it is the active one; hidden
// measurements and those whose picked points all lie on hidden objects draw nothing
// (GeometryMeasurementPaint.cpp). GUI thread, context current.
void Paint(const Geometry& scene, const Measurements::Measurement& measurement, bool active);

// The text of the lists: "(PROJECTED) " before projected point-to-point and segment measurements,
// then the description; an angle adds its angle on each shown plane of the reference grid.
std::wstring GetFullName(const Geometry& scene, const Measurements::Measurement& measurement);
// The value with two decimals, the unit, ". " and the name ("(PROJECTED)" first for a projected
// angle); for a reference point its name and three lines
// of coordinates with their offsets.
std::wstring GetDescription(const Geometry& scene, const Measurements::Measurement& measurement);

} // namespace Zelk::Geometry::GeometryMeasurements
