#pragma once

#include "zelk/mesh/HalfEdge.h"

#include <vector>

namespace Zelk::Mesh {

// Chains the half-edges into closed loops (each edge's to is the next edge's from). Where two
// edges leave one vertex the first in list order continues the chain; a chain that never closes
// is dropped.
std::vector<std::vector<HalfEdge>> BorderLoops(const std::vector<HalfEdge>& edges);

// The loop with the most edges, the first of equally long ones; empty for no loops.
std::vector<HalfEdge> LongestLoop(const std::vector<std::vector<HalfEdge>>& loops);

// The entries of the closed vertex list from a to b, wrapping past the end (a to a gives the whole
// loop with a at both ends). The last occurrence of a repeated vertex counts; empty when either is
// missing.
std::vector<int> LoopRun(const std::vector<int>& loop, int a, int b);

} // namespace Zelk::Mesh
