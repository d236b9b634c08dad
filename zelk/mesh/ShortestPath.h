#pragma once

#include <deque>
#include <vector>

namespace Zelk::Mesh {

class Mesh;

// Distance between the positions of two vertices.
float PathDistance(const Mesh& mesh, int u, int v);

// A shortest path over the mesh edges from a to b, both included (a to itself gives a, a). Empty
// when either vertex is not valid or b cannot be reached.
std::vector<int> FindShortestPath(const Mesh& mesh, int a, int b);

// One path through the control vertices in order, back to the first when closed. Empty when there
// are no control vertices or any leg has no path.
std::vector<int> ConnectVertices(const Mesh& mesh, const std::vector<int>& controls, bool closed);
std::vector<int> ConnectVertices(const Mesh& mesh, const std::deque<int>& controls, bool closed);

} // namespace Zelk::Mesh
