#pragma once

#include "zelk/brackets/NearFaceGrid.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zelk::Brackets {

struct ToothSurface;

// From p along the unit direction dir to the nearest of the listed faces that faces the incoming
// point, the faces tested in list order: distance >= 0 in front of the face, < 0 behind it (only
// without frontOnly). distance comes in as the farthest answer wanted (10000) and is only lowered.
bool SearchNearFaces(const ToothSurface& tooth, const std::uint32_t* faces, std::size_t count, const Math::Point& p,
    const Math::Vector& dir, Math::Point& hit, float& distance, bool frontOnly);

// The same search for many points against one tooth: the near faces are filed once in a grid, and
// each search tests only the faces in the boxes its line crosses, in list order, so the answers are
// those of the search over the whole list.
class NearFaceSearch {
public:
    // Keeps a reference to tooth and to nothing else; the faces are copied into the grid.
    NearFaceSearch(const ToothSurface& tooth, const std::vector<std::uint32_t>& nearFaces);

    // dir need not be of unit length.
    void SetDirection(const Math::Vector& dir);
    // false and 10000 without a face met, a usable mesh or a direction.
    bool Distance(const Math::Point& p, Math::Point& hit, float& distance, bool frontOnly);
    // Tests the whole list instead of the grid's candidates: for a handful of points, for measuring
    // what the grid saves and for checking that both give one answer.
    void SetSearchEveryFace(bool every) { m_searchEveryFace = every; }

private:
    const ToothSurface& m_tooth;
    const bool m_valid;
    const std::vector<std::uint32_t> m_list;
    Math::Vector m_dir;
    NearFaceGrid m_grid;
    std::vector<std::uint32_t> m_candidates;
    bool m_searchEveryFace = false;
    bool m_gridBuilt = false;
};

} // namespace Zelk::Brackets
