#pragma once

#include <vector>

namespace Zelk::Mesh {

class Mesh;

// The border loop of a mesh: the vertices (from of each half-edge) of the longest loop of its
// border edges, in the border's direction; empty when the mesh has no closed border.
std::vector<int> GetBorderLoop(const Mesh& mesh);

// Joins a vertex list to the ring made from it with quads (list[i], ring[i], ring[i + 1],
// list[i + 1]) with flat 0; a list that follows the border keeps the wall oriented like the surface.
void JoinToRing(Mesh& mesh, const std::vector<int>& list, const std::vector<int>& ring);

// Five rings carrying the run to y = level in equal steps (smoothed on the way), joined to the run
// and to each other. Returns the last ring.
std::vector<int> ExtrudeRunToLevel(Mesh& mesh, const std::vector<int>& run, float level);

// Positions on the border loop L: low is the lowest vertex, dr the highest with x > 0 and dl the
// highest with x <= 0 (position 0 is the first candidate of both, ties keep the first), swapped so
// that the forward walk from dr reaches dl without passing low.
struct BorderEnds {
    int low = 0;
    int dr = 0;
    int dl = 0;
};
BorderEnds FindBorderEnds(const Mesh& mesh, const std::vector<int>& loop);

// Moves dr backwards while the previous vertex's |x| is at least its own and dl forwards while the
// next one's is; each walk stops after one turn of the loop, which a border of equal |x| needs.
void MoveEndsOutwards(const Mesh& mesh, const std::vector<int>& loop, BorderEnds& ends);

// The part of the loop off its top level (|y - top| > 0.001): first is the last on-level position
// before it and last the first on-level position after it, with last > first (positions not
// wrapped). False when the loop is empty, wholly on the level or wholly off it.
bool FindOffLevelPart(const Mesh& mesh, const std::vector<int>& loop, float top, int& first, int& last);

// The loop's vertex positions from first (included), count entries on, wrapping around.
std::vector<int> LoopSlice(const std::vector<int>& loop, int first, int count);

} // namespace Zelk::Mesh
