#include "zelk/geometry/picktools/PickToolSupport.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandCustomPlane.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/MeasurementPoint.h"

#include <QCoreApplication>

namespace Zelk::Geometry::PickToolSupport {

std::wstring Translated(const char* text)
{
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

const char* MeasurementPointHint() { return QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick measurement point"); }

Math::GeometryObjectPoint PointWithoutObject(const Math::Point& position)
{
    Math::GeometryObjectPoint point;
    point.position = position;
    point.objectType = GeometryObjectTypes::GetNoneType();
    point.elementIndex = 0;
    return point;
}

void Take(Measurements::MeasurementPoint& target, const Math::GeometryObjectPoint& point)
{
    target.point = point;
    target.defined = true;
}

bool ObjectExists(const Geometry& scene, int type)
{
    return scene.GetGeometryObjectOfType(type) != nullptr;
}

bool OfferToUnfinished(
    Geometry& scene, Measurements::Measurement::Type type, const Math::GeometryObjectPoint& point, bool completeToo)
{
    for (const GeometryMeasurements::MeasurementPtr& m : scene.GetMeasurements()) {
        if (!m || m->GetMeasurementType() != type)
            continue;
        if (!completeToo && m->IsComplete())
            continue;
        if (GeometryMeasurements::AddPoint(scene, m, point, nullptr))
            return true;
    }
    return false;
}

std::shared_ptr<Measurements::CustomPlane> MakePlane(
    const std::wstring& name, const Math::GeometryObjectPoint& first, int mode)
{
    auto plane = std::make_shared<Measurements::CustomPlane>();
    plane->name = name;
    plane->mode = mode;
    Take(plane->points[0], first);
    return plane;
}

void AppendPlane(Geometry& scene, const std::shared_ptr<Measurements::CustomPlane>& plane, History::HistorySet& set,
    bool makeCurrent)
{
    scene.GetCustomPlanes().push_back(plane);
    set.AddCommand(new HistoryCommandCustomPlane(&set, History::kAdded, &scene, plane));
    // Recorded into set when it changes; inside the caller's change it is told with the rest.
    if (makeCurrent)
        scene.SetSelectedPlane(static_cast<int>(scene.GetCustomPlanes().size()) - 1, &set);
}

} // namespace Zelk::Geometry::PickToolSupport
