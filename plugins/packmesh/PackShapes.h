#pragma once

#include "PackMesh.h"

#include <functional>

namespace Zelk::PackMeshes {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// The surface point at ring parameter t (0 first pole, 1 second pole) and angle a (radians).
using RingSurface = std::function<Vec3(float t, float a)>;

// A closed body of rings between two poles with exactly pointCount points and faceCount faces: as many
// rings of the given segments as both counts allow, the rest repeats points and faces already there
// (the stand-in shapes only have to keep the catalogue's counts and extents).
void BuildRingBody(PackMesh& mesh, int pointCount, int faceCount, int segments, const RingSurface& surface);

// An ellipsoid about centre with the half axes, its poles on the x axis.
RingSurface Ellipsoid(Vec3 centre, Vec3 halfAxes);

// An axis-aligned box from low to high as eight corners and twelve faces, padded to the counts.
void BuildBox(PackMesh& mesh, Vec3 low, Vec3 high, int pointCount, int faceCount);

// count points around the ellipse x = x0 with half axes ry, rz, starting at angle 0.
void AddOutline(std::vector<float>& points, int count, float x0, float ry, float rz);

} // namespace Zelk::PackMeshes
