#pragma once

#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cstdint>
#include <vector>

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Brackets {

struct ToothSurface;

// The meshes of one jaw (model, teeth, gingiva) taken into a tooth's frame, with a uniform grid over
// their faces for the motion appliance's arm tests. Each mesh comes with the matrix that takes its
// stored positions into the tooth's frame (its world matrix times the inverse of the tooth's), so a
// moved tooth or jaw is measured where it is drawn.
class JawDistanceIndex {
public:
    JawDistanceIndex() = default;

    void AddMesh(const ToothSurface& mesh, const Math::Matrix& toToothFrame);
    // Sorts the faces into cells; call after the last AddMesh.
    void Build();

    std::size_t GetFaceCount() const { return m_faces.size() / 3; }

    // Along the line through p in direction dir, the face nearest to p that faces the incoming point
    // (the tooth seating test): distance >= 0 in front of it, < 0 behind it (only when !frontOnly).
    // The nearest face decides whatever the order of the faces. False without such a face; distance
    // is then 10000.
    bool Distance(const Math::Point& p, const Math::Vector& dir, Math::Point& hit, float& distance, bool frontOnly) const;
    // Distance tests every face instead of walking the grid: for measuring what the grid saves.
    void SetSearchEveryFace(bool every) { m_searchEveryFace = every; }
    // The same answer by testing every face, without the grid.
    bool DistanceByFaceLoop(
        const Math::Point& p, const Math::Vector& dir, Math::Point& hit, float& distance, bool frontOnly) const;

private:
    // Offers face f to the running answer; true when it improved it.
    bool TestFace(std::uint32_t f, const Math::Point& p, const Math::Vector& dir, Math::Point& hit, float& distance,
        bool& found, bool frontOnly) const;
    // Walks the cells the ray from p along w crosses, nearest first, testing faces against the line
    // along dir, until a cell's entry lies beyond the running distance.
    void WalkCells(const Math::Point& p, const Math::Vector& w, const Math::Vector& dir, Math::Point& hit,
        float& distance, bool& found, bool frontOnly) const;

    std::vector<Math::Point> m_vertices;
    std::vector<std::uint32_t> m_faces;
    // The grid: cell c holds m_cellFaces[m_cellStart[c] .. m_cellStart[c + 1]).
    Math::Point m_low;
    float m_cellSize = 1.0f;
    int m_cells[3] = { 0, 0, 0 };
    std::vector<std::uint32_t> m_cellStart;
    std::vector<std::uint32_t> m_cellFaces;
    bool m_searchEveryFace = false;
};

} // namespace Zelk::Brackets
