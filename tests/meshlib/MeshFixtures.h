#pragma once

#include "zelk/meshlib/Mesh.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace MeshLibTest {

// Adds a polygon from vertex indices; fails the test when the mesh refuses it.
MeshLib::Polygon* AddFace(MeshLib::Mesh& mesh, std::initializer_list<unsigned> indices);

// A closed, consistently oriented tetrahedron (normals outwards).
void BuildTetrahedron(MeshLib::Mesh& mesh);
// A flat ring of quads split into triangles: `segments` around, inner radius 1, outer radius 2.
void BuildAnnulus(MeshLib::Mesh& mesh, unsigned segments);
// A closed sphere without two faces that share only one vertex: two holes touching there.
void BuildBowTie(MeshLib::Mesh& mesh);
// A closed UV sphere with fan caps (no degenerate triangles).
void BuildSphere(MeshLib::Mesh& mesh, double radius, unsigned rings, unsigned segments);

// The welded mesh of the crown that MakeBinaryStl writes.
void BuildCrown(MeshLib::Mesh& mesh);

// The corners of a triangle soup, three per facet.
struct Facet {
    glm::vec3 normal;
    glm::vec3 corners[3];
};
// Binary STL bytes (80-byte header, count, 50-byte records) of a tooth-like closed shape.
std::string MakeBinaryStl(unsigned rings, unsigned segments);
// Reads the facets of binary STL bytes; false when the size does not match the count.
bool ReadBinaryStl(const std::string& bytes, std::vector<Facet>& facets);

} // namespace MeshLibTest
