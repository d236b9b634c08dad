#pragma once

#include <cstdint>

namespace Byx {

struct ProjectRecord;

// The points of the arch diagram a user drags in each view: which handle lies under the pointer and
// what dragging it moves. Coordinates are picture pixels at zoom 1. Dragging one side of the arch
// moves its mirror image about the symmetry axis, so the arch stays symmetric; the lower-arch view
// works on the same points shifted by the distance between the arches.
class ArchHandles {
public:
    // Handle 10 of the arch views: the curvature of the anterior segments.
    static constexpr int16_t kCurvature = 10;
    // A handle is hit closer than this in x and in y.
    static constexpr float kReach = 5.f;

    // The first handle of the view within reach of (x, y), in the views' order; 0 for none.
    static int16_t HitTest(const ProjectRecord& record, int32_t view, float x, float y);
    // Moves what the handle holds to the pointer. lastX is the previous pointer x, taken by the
    // incisor rotations and updated by them. False when the pair moves nothing (the curvature
    // handle outside its rectangle, an unknown handle).
    static bool Drag(ProjectRecord& record, int32_t view, int16_t handle, float x, float y, float& lastX);
};

} // namespace Byx
