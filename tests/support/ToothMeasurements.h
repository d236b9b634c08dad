#pragma once

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/math/Point.h"
#include "zelk/measurements/PointToPointMeasurement.h"

#include <memory>

namespace ZelkTest {

// A complete two-point tooth measurement of that length (mm) in the scene's table, on objects
// that do not move.
inline void Measure(Zelk::Geometry::Geometry& scene, unsigned id, float length)
{
    auto m = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    m->GetPoints()[0].defined = m->GetPoints()[1].defined = true;
    m->GetPoints()[1].point.position = Zelk::Math::Point(length, 0, 0);
    MeasuringOf(scene).GetToothMeasurements()[int(id)] = m;
}

// A complete two-point tooth measurement from a to b.
inline void MeasureBetween(Zelk::Geometry::Geometry& scene, unsigned id, const Zelk::Math::Point& a,
    const Zelk::Math::Point& b)
{
    auto m = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    m->GetPoints()[0].defined = m->GetPoints()[1].defined = true;
    m->GetPoints()[0].point.position = a;
    m->GetPoints()[1].point.position = b;
    MeasuringOf(scene).GetToothMeasurements()[int(id)] = m;
}

} // namespace ZelkTest
