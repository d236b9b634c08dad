#pragma once

#include "zelk/geometry/SceneForward.h"

namespace Zelk::Utils {
class ThreadJob;
}

// The scene as the interfaces it implements, for code that holds the scene only declared.
namespace Zelk::Geometry {

// The undo update counter.
History::HistoryUpdateCounter& UpdateCounterOf(Geometry& scene);
// The named-matrix manager.
NamedMatrices::NamedMatricesManager* NamedMatricesOf(Geometry* scene);
const NamedMatrices::NamedMatricesManager* NamedMatricesOf(const Geometry* scene);
// The scene its objects ask to place themselves.
const GeometryObjectScene* ObjectSceneOf(const Geometry* scene);
// The appliances' scene.
Brackets::BracketScene* BracketsOf(Geometry* scene);
// The contour and measurement parts.
Contours::ContourScene* ContoursOf(Geometry* scene);
const Contours::ContourScene* ContoursOf(const Geometry* scene);
Measurements::MeasurementScene* MeasurementsOf(Geometry* scene);
const Measurements::MeasurementScene* MeasurementsOf(const Geometry* scene);
// The job the scene runs on a worker thread, with the text its progress window shows.
Utils::ThreadJob& JobOf(Geometry& scene);

} // namespace Zelk::Geometry
