#pragma once

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// Measurements the scene derives from the measurement points picked on its teeth for their
// brackets (BracketPointMeasurements.cpp).
namespace BracketPointMeasurements {

// The height of every tooth whose bracket has all its measurement points: the distance of
// measurement points 0 and 1, under the tooth-measurement ids 76 to 107. The points lie on the
// tooth when the scene has separate teeth, so that the height follows the tooth, else on its jaw.
// An incomplete bracket leaves the old entry. Always true.
bool CreateToothHeightMeasurements(Geometry& scene);
// "11-41", hidden, between measurement point 0 of the two central incisors 11 and 41, appended to
// the scene's measurements; only with the setting "DoFrontMeasurement" and both brackets complete.
void CreateFrontMeasurement(Geometry& scene);
// The largest distance a bracket measurement point of the tooth moves between two matrices (three
// points for incisors and canines, four otherwise), and the cosine between the planes through its
// long axis and measurement point 0 under them (0 without a long axis). Both 0 for a missing tooth
// or bracket.
void GetToothMovementBetween(const Geometry& scene, const int& type, const Math::Matrix& from,
    const Math::Matrix& to, float& maxDisplacement, float& axisCosine);
// Moves the tooth's mesh, width measurement and bracket points by m and makes its matrices the
// identity, so the tooth stays where it is shown; no undo.
void BakeToothMatrixIntoPoints(Geometry& scene, GeometryObject* tooth, const Math::Matrix& m);

} // namespace BracketPointMeasurements

} // namespace Zelk::Geometry
