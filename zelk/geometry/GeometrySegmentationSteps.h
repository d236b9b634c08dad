#pragma once

#include "zelk/math/Vector.h"

namespace Zelk::History {
class HistorySet;
} // namespace Zelk::History

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

// Steps of the teeth-segmentation workflow and the small helpers beside them
// (GeometrySegmentationSteps.cpp).
namespace Zelk::Geometry::GeometrySegmentationSteps {

// The contours are taken as they are before clipping: a copy goes to the saved contours, contours
// that are not closed lose their points, the pick tool and contour teeth are cleared and the model
// counts as contoured. Recorded into the set (or one of its own, handed to the history).
void AcceptToothContours(Geometry& scene, History::HistorySet* set);

// Binds the ends of the segment and arch measurements (ids 32 to 75 and 121 to 125) to the teeth
// they run between, keeping where they lie: recorded into the set, or as one undo step of its own.
// For a model with separate teeth; a measurement of another kind, or a missing tooth, is left alone.
void BindSegmentMeasurementsToTeeth(Geometry& scene, History::HistorySet* set = nullptr);

// Raises the cells of a row-major width x height grid inside the ellipse around (x, y) with the
// two half axes towards 1: 1 at the centre, nothing at the rim, never lowering a cell.
void AddEllipticSpot(int x, int y, const Math::Vector& axisA, const Math::Vector& axisB, float* grid, int width,
    int height);

} // namespace Zelk::Geometry::GeometrySegmentationSteps
