#pragma once

namespace Zelk::Measurements {
class ReferencePointMeasurement;
}

namespace Zelk::Geometry {

class Geometry;

// A reference point in the frame of the scene's reference planes, in millimetres: where it is now
// and how far its object's placement has moved it, each as transverse (from the mid-sagittal plane,
// positive towards left), vertical (from the Frankfort horizontal plane, positive towards coronal)
// and sagittal (from the frontal plane, positive towards anterior). All zero for a point not placed.
struct PlaneCoordinates {
    float transverse = 0;
    float vertical = 0;
    float sagittal = 0;
    float transverseChange = 0;
    float verticalChange = 0;
    float sagittalChange = 0;
};

// The object's matrix follows the scene's articulator state at the time of the call.
PlaneCoordinates GetPlaneCoordinates(const Geometry& scene, const Measurements::ReferencePointMeasurement& point);

} // namespace Zelk::Geometry
