#pragma once

#include "zelk/geometry/ContactTests.h"
#include "zelk/math/Matrix.h"

#include <map>
#include <vector>

namespace Zelk::Geometry {

// One worker's trial of the best-occlusion search: the trial transform, its score once scored
// (lower is better) and the world positions and distances of the moved objects' vertices, one list
// per member of the target. Only its worker writes it while the worker runs.
struct BestOcclusionStep {
    bool done = false;
    float score = 0.0f;
    float rotateX = 0.0f;
    float rotateY = 0.0f;
    float rotateZ = 0.0f;
    float translateX = 0.0f;
    float translateY = 0.0f;
    float translateZ = 0.0f;
    Math::Matrix trial;
    std::vector<std::vector<ContactVertex>> memberVertices;
    // Type code of a member to the index of its list.
    std::map<int, int> memberIndex;
    int targetId = 0;
    bool targetIsGroup = false;
};

} // namespace Zelk::Geometry
