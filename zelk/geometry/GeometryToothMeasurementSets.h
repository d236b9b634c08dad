#pragma once

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

// Tooth measurements the scene derives from its tooth records instead of from picks
// (GeometryToothMeasurementSets.cpp, GeometryModellMeasurements.cpp). None records undo.
namespace Zelk::Geometry::GeometryMeasurements {

// The twelve segments of the Lundstrom analysis (ids 136 to 147) between the contact points of
// neighbouring teeth, taken from the teeth's reference points; a segment whose teeth are missing is
// left as it was.
void AddLundstromMeasurements(Geometry& scene);
// The distances and angles of the Modell analysis (ids 128 to 134) from the records of 16, 13,
// 26, 23, 36 and 46 and the points of their meshes; empty measurements when teeth are missing.
void AddModellMeasurements(Geometry& scene);
// For every tooth with a finished contour and a bracket record with both width points, the width
// between them under id tooth + 76. Those ids are also the tooth heights of the bracket records, so
// a measurement already complete under an id is never replaced here: whoever measured it first
// keeps it.
void CreateToothWidthMeasurementsFromContours(Geometry& scene);

} // namespace Zelk::Geometry::GeometryMeasurements
