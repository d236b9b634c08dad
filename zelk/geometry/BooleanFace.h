#pragma once

#include "zelk/math/BoundingBoxD.h"
#include "zelk/math/WorkingFace.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace Zelk::Geometry {

// A face of the mesh boolean's working mesh: the source face with its side edges.
struct BooleanFace {
    WorkingFace working; // indices, normal and flags of the source face; state unused
    bool fromOperandB = false;
    // 0 unclassified; 10 inside the other operand; 11 outside it; 12 lying on its surface facing the
    // same way; 13 lying on it facing the other way. After the operation, 10 marks the kept faces.
    int belonging = 0;
    bool removed = false;
    std::uint32_t edges[3] = { 0, 0, 0 }; // side k runs from vertex k to vertex (k + 1) % 3

    std::uint32_t Vertex(int k) const { return working.face.indices[k]; }
    std::uint32_t& Vertex(int k) { return working.face.indices[k]; }
};

// One operand's place in the working tables and its face box tree.
struct BooleanOperandRange {
    Math::BoundingBoxD boxTree;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstFace = 0;
    std::uint32_t faceCount = 0;
};

// What the boolean learns about a face the other operand crosses or touches.
struct BooleanFaceData {
    std::vector<std::uint32_t> points; // at the end only the isolated inside points
    std::vector<std::uint32_t> insideEdges;
    std::vector<std::uint32_t> borderEdges;
    std::map<std::uint32_t, std::set<std::uint32_t>> insideGraph;
    std::vector<std::uint32_t> borderLoop; // side 0, side 1, side 2, first vertex not repeated
    std::map<std::uint32_t, std::set<std::uint32_t>> areaGraph;
    std::vector<std::vector<std::uint32_t>> areas;
};

} // namespace Zelk::Geometry
