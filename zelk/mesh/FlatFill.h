#pragma once

#include "zelk/math/GenericPoint.h"
#include "zelk/math/Vector.h"

#include <vector>

namespace Zelk::Mesh {

class Mesh;

enum class FlatFillStatus {
    Completed,
    // The step limit was reached; the loop is left partly filled. The caller shows
    // kFlatFillTitle / kFlatFillStuckMessage to the user on the GUI thread.
    Interrupted,
};

constexpr const char* kFlatFillTitle = "Flat fill";
constexpr const char* kFlatFillStuckMessage =
    "Flat fill probably got stuck and had to be interrupted. Check model for geometry problems.";
// Bounds the run when refinement keeps replacing ears without shortening the loop.
constexpr int kFlatFillStepLimit = 2500000;

// Covers the hole inside the closed vertex loop with flat triangles by ear clipping on a copy of
// the loop turned into the x-y plane. The triangles run against the loop's direction, so a loop
// that follows the border edges around a hole gets faces oriented like their neighbours. With
// refine, ears whose closing diagonal is at least lengthFactor mean edge lengths are cut with a
// quad and a new midpoint vertex instead. The loop is edited (clipped entries removed). Runs on any
// thread; shows nothing.
FlatFillStatus FlatFill(Mesh& mesh, std::vector<int>& loop, bool refine, float lengthFactor, int stepLimit = kFlatFillStepLimit);

// FlatFill on a copy of the run [first, last).
FlatFillStatus FlatFillRange(Mesh& mesh, std::vector<int>::const_iterator first, std::vector<int>::const_iterator last, bool refine, float lengthFactor);

// Unit normal about which the loop turns counter-clockwise; (0, 0, 0) when all its vertices are
// coincident or collinear.
Math::Vector LoopNormal(const Mesh& mesh, const std::vector<int>& loop);

// Whether loop position i is a convex corner of the counter-clockwise outline that no other loop
// vertex blocks.
bool IsEar(const Mesh& mesh, int i, const std::vector<int>& loop, const std::vector<Math::GenericPoint<2, float>>& outline);

// False when a listed vertex other than u, v, w lies more than 0.001 outside the edge u -> v of
// the counter-clockwise triangle u, v, w.
bool IsInsideEdgePlane(const Mesh& mesh, int u, int v, int w, const std::vector<int>& vertices);

} // namespace Zelk::Mesh
