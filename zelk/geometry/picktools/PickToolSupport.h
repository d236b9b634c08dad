#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Point.h"
#include "zelk/measurements/Measurement.h"

#include <memory>
#include <string>

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Measurements {
class CustomPlane;
struct MeasurementPoint;
} // namespace Zelk::Measurements

namespace Zelk::Geometry {
class Geometry;
}

// Steps the pick tools share. Names of new measurements and planes are translated in the
// context "QLabel".
namespace Zelk::Geometry::PickToolSupport {

std::wstring Translated(const char* text);
// The hint of the tools that pick a measurement's points, untranslated.
const char* MeasurementPointHint();
// A point of the slice views or the volume rendering, on no object.
Math::GeometryObjectPoint PointWithoutObject(const Math::Point& position);
void Take(Measurements::MeasurementPoint& target, const Math::GeometryObjectPoint& point);
// Whether the scene holds an object of the type a point was picked on.
bool ObjectExists(const Geometry& scene, int type);
// The first measurement of the type whose points are not all picked takes the point; with
// completeToo a complete one is offered the point as well.
bool OfferToUnfinished(
    Geometry& scene, Measurements::Measurement::Type type, const Math::GeometryObjectPoint& point, bool completeToo);

std::shared_ptr<Measurements::CustomPlane> MakePlane(
    const std::wstring& name, const Math::GeometryObjectPoint& first, int mode);
// One undo step for a new plane: the plane's command, then the parameters before the change.
void AppendPlane(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, History::HistorySet& set,
    bool makeCurrent);

} // namespace Zelk::Geometry::PickToolSupport
