#pragma once

#include "zelk/meshlib/Mesh.h"

#include <filesystem>
#include <string>
#include <vector>

namespace MeshLibTest {

// A closed unit cube [0,1]^3 of twelve triangles, normals outwards.
void BuildUnitCube(MeshLib::Mesh& mesh);

// Expects the same vertex positions (within the tolerance) and the same polygons, corner indices
// in order.
void ExpectSameMesh(const MeshLib::Mesh& actual, const MeshLib::Mesh& expected, double tolerance = 0.0);

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// One binary STL facet record: normal, three corners, attribute.
std::string StlRecord(const std::vector<float>& twelveFloats, unsigned short attribute = 0);
// 80 zero bytes, the count and the records.
std::string StlFile(unsigned count, const std::string& records);

// The folder of Debian's assimp test models; fails the calling test when it is not installed.
std::filesystem::path AssimpModels();

} // namespace MeshLibTest
