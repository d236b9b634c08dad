#pragma once

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// The occlusion and collision maps of a scene, written into the objects' vertex colours: the work
// of the scene's occlusion and collision jobs, on the job thread, without notification
// (ContactMaps.cpp).
namespace ContactMaps {

// Every vertex of the study model's objects coloured by its signed distance to the opposing jaw
// (the alpha keeps the distance), with the scene's histogram. While the scene's colliding objects
// name moved objects, only their distances are renewed; the others keep those of the last map.
void ThreadCalculateOcclusion(Geometry& scene);
// The corners of every face of a tooth that crosses a face of another tooth red, the rest white;
// the number of crossing triangles.
int ThreadCalculateCollisions(Geometry& scene);
// The vertices and the face area of an object in the nine distance bands of its last occlusion
// map: below 0, 0.2 mm wide bands from 0 to 1.4 mm, then 1.4 mm and more (a face by the mean of
// its corners).
void GetOcclusionBands(const GeometryObject& object, unsigned counts[9], float areas[9]);

// Where an object of the scene is drawn: indirect corrections, the scene's global matrix, then
// trial (when given) and the object's own matrix.
Math::Matrix GetWorldMatrix(const Geometry& scene, const GeometryObject& object, const Math::Matrix* trial);

} // namespace ContactMaps

} // namespace Zelk::Geometry
