#pragma once

#include "zelk/meshlib/PointerSet.h"

#include <cstdint>

namespace MeshLib {

class Mesh;
class Polygon;
class Vertex;

// Removes, pass after pass, every vertex used by fewer than two polygons (with its polygons)
// until a pass removes nothing.
void CleanEdges(Mesh* mesh);
// Removes every connected component with fewer vertices than the minimum.
void RemoveSmallObjects(Mesh* mesh, std::uint64_t minimumSize);
// Removes every vertex that no polygon uses.
void RemoveUnusedVertices(Mesh* mesh);
// The ends of the edges used by one polygon only (polygons read as their first three corners)
// and their neighbours.
PointerSet<Vertex> GetBorderVertices(Mesh* mesh);
// Sets the native (original) flag of every vertex and polygon.
void MarkAllNative(Mesh* mesh);
// Adds each polygon to the target by position, keeping only its flat flag; polygons that the
// target refuses are skipped.
void CopyPolygons(const PointerSet<Polygon>& polygons, Mesh* target);

} // namespace MeshLib
