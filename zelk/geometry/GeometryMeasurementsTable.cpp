// The one place where a tooth-measurement id becomes a measurement: picking, reading and the
// analyses all get the same class and kind for an id.
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/measurements/PointToLineMeasurement.h"
#include "zelk/measurements/PointToPTPMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/ReferencePointMeasurement.h"

#include <memory>

namespace Zelk::Geometry {

namespace {

// The kind set here later decides which projection plane GetPointToPointValue asks the scene for:
// 2 upper, 3 lower.
std::shared_ptr<Measurements::Measurement> MakePointToPoint(int kind)
{
    auto made = std::make_shared<Measurements::PointToPointMeasurement>();
    made->SetKind(kind);
    return made;
}

// Null for the ids the automatic model measurement makes.
std::shared_ptr<Measurements::Measurement> MakeToothMeasurement(unsigned id)
{
    // Each arch length is measured against the line of another tooth measurement of its jaw: 53
    // refers to 49, and 52 to 50.
    constexpr unsigned kUpperArchLength = 53;
    constexpr unsigned kLowerArchLength = 52;
    constexpr unsigned kUpperPremolarWidth = 49;
    constexpr unsigned kLowerPremolarWidth = 50;
    if (id == kUpperArchLength)
        return std::make_shared<Measurements::PointToPTPMeasurement>(kUpperPremolarWidth);
    if (id == kLowerArchLength)
        return std::make_shared<Measurements::PointToPTPMeasurement>(kLowerPremolarWidth);
    const int kind = GeometryMeasurements::GetToothMeasurementKind(id);
    if (id == 111 || id == 112 || id == 115 || id == 116)
        return std::make_shared<Measurements::PointToLineMeasurement>(kind);
    if (id == 126 || id == 127) {
        auto point = std::make_shared<Measurements::ReferencePointMeasurement>();
        point->SetKind(kind);
        return point;
    }
    // Null keeps these ids out of the table, so GetToothMeasurement does not store an empty entry
    // for them.
    if (id == 128 || id == 129)
        return nullptr;
    // Every id not handled above ends here, including those that belong to neither jaw; 80, for
    // example, becomes a point-to-point measurement of kind 0.
    return MakePointToPoint(kind);
}

} // namespace

int GeometryMeasurements::GetToothMeasurementKind(unsigned id)
{
    // These two must be tested first: the jaw ranges below contain them and would give 3 for 52
    // and 2 for 53.
    if (id == 52 || id == 53)
        return 0;
    if (id >= 108 && id <= 119)
        return 3;
    // The range is split in the middle: 121 gives 2 and 124 gives 3.
    if (id >= 120 && id <= 125)
        return id <= 122 ? 2 : 3;
    if (id == 126 || id == 127)
        return id == 126 ? 2 : 3;
    if (GeometryMeasurements::IsMaxillaToothMeasurement(id))
        return 2;
    return GeometryMeasurements::IsMandibleToothMeasurement(id) ? 3 : 0;
}

// Looks the id up and creates the measurement on a miss. The scene's table shares ownership, so
// the returned pointer must not be deleted and is good only while something still holds the
// measurement.
Measurements::Measurement* GeometryMeasurements::GetToothMeasurement(Geometry& scene, unsigned id)
{
    const int key = static_cast<int>(id);
    Geometry::ToothMeasurementMap& table = scene.GetToothMeasurements();
    auto found = table.find(key);
    if (found != table.end())
        return found->second.get();
    std::shared_ptr<Measurements::Measurement> made = MakeToothMeasurement(id);
    if (!made)
        return nullptr;
    // The raw pointer is taken before the move, which leaves made empty.
    Measurements::Measurement* result = made.get();
    table.emplace(key, std::move(made));
    return result;
}

Measurements::Measurement* Geometry::GetToothMeasurement(unsigned id)
{
    return GeometryMeasurements::GetToothMeasurement(*this, id);
}

// Looks up without creating, so the result is null until the measurement has been stored in the
// table; const callers can use it without changing the scene.
const Measurements::Measurement* Geometry::FindToothMeasurement(unsigned id) const
{
    const auto found = m_toothMeasurements.find(static_cast<int>(id));
    return found == m_toothMeasurements.end() ? nullptr : found->second.get();
}

} // namespace Zelk::Geometry
